// Light-beam and tower costs on the null render target, per physics step: the laser's beam carried
// up a staircase of 8 mirrors to a receiver (every frame a chain of 9 ray casts), while four towers
// attack (two seabed towers jamming an electromagnetic gun, two cave towers blocking a second laser).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/SceneObjectPool.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "gameplay/beams/BaoShiJieShouScript.h"
#include "gameplay/beams/BaoShiScript.h"
#include "gameplay/beams/LineRendererTool.h"
#include "gameplay/emgun/DianCiPaoScript.h"
#include "gameplay/laser/JiGuangPaoScript.h"
#include "gameplay/ship/DianCiPaoShipScript.h"
#include "gameplay/ship/JiGuangShipScript.h"
#include "worlds/towers/FangYuTaScript.h"
#include "worlds/towers/MoFaTaScript.h"

namespace {

// Builds its whole scene in code, proves that the beam gets through, then times the frames that
// make up one physics step. Mirror and Laser make the parts, and the bench joins them with a
// receiver, two boats, a gun and four towers before any frame runs. The firing states are set
// after the first two frames, and ten more let the beam settle before the check. Between timed
// steps the towers are set firing again with the timer paused, so each measurement starts under
// the same load.
engine::EngineOptions Options() {
  engine::EngineOptions o;
  o.dataDir = (std::filesystem::temp_directory_path() / "boat-beam-bench").string();
  return o;
}

// Makes a mirror with everything its script points to: a start and an end object, and a line whose
// tool follows these two in that order. The 45 degree turn makes the flat 3 by 0.2 box the '/'
// that the staircase relies on; another angle would send the beam past the next mirror.
game::BaoShiScript* Mirror(engine::Vector3 at) {
  engine::GameObject* go = engine::GameObject::Create("Mirror");
  go->SetTag("BaoShi");
  go->GetTransform()->SetPosition(at);
  go->GetTransform()->SetEulerAngles({0, 0, 45});
  go->AddComponent<engine::BoxCollider2D>()->SetSize({3, 0.2f});
  auto* m = go->AddComponent<game::BaoShiScript>();
  m->baoShiType = game::GemKind::JingZi;
  engine::GameObject* in = engine::GameObject::Create("In");
  engine::GameObject* out = engine::GameObject::Create("Out");
  engine::GameObject* lineGo = engine::GameObject::Create("Line");
  m->lineRenderer = lineGo->AddComponent<engine::LineRenderer>();
  auto* tool = lineGo->AddComponent<game::LineRendererTool>();
  tool->Chains = {engine::Ref<engine::Transform>(in->GetTransform()), engine::Ref<engine::Transform>(out->GetTransform())};
  m->lineRendererTool = tool;
  m->StartObj = in;
  m->EndObj = out;
  return m;
}

// Both lasers are copies of one template, placed at the given spot. Null means the template is not
// there, and the bench is then skipped.
game::JiGuangPaoScript* Laser(engine::Vector3 at) {
  engine::GameObject* tpl = engine::Engine::Current().Resources().LoadTemplate("Prefabs/JiGuangPao");
  if (!tpl) return nullptr;
  engine::GameObject* go = engine::Instantiate(tpl);
  go->GetTransform()->SetPosition(at);
  return go->GetComponent<game::JiGuangPaoScript>();
}

void BM_BeamThroughEightMirrorsAndFourTowersPerPhysicsStep(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine e(Options());
  game::App::EnsureInstance();
  engine::Log::SetEnabled(false);
  game::SceneObjectPool::ClearInstance();
  engine::GameObject* cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->GetTransform()->SetPosition({8, 10, -14});
  cam->AddComponent<engine::Camera>();

  game::JiGuangPaoScript* laser = Laser({0, 0, 0});
  // The second laser stands at x = -10, away from the staircase between x = 0 and 16. The cave
  // towers are tied to this one, so their blocking leaves the measured beam alone.
  game::JiGuangPaoScript* blocked = Laser({-10, 0, 0});
  if (!laser || !blocked) {
    state.SkipWithError("no \"Prefabs/JiGuangPao\" template");
    return;
  }
  // Up a staircase: each '/' mirror turns an upward beam right and a rightward beam up.
  std::vector<game::BaoShiScript*> mirrors;
  // The integer divisions make the steps: i = 0 to 3 give (0, 5), (4, 5), (4, 9) and (8, 9), and i
  // = 7 gives (16, 17). Mirrors with an even i turn the beam right and odd ones turn it up, so the
  // last sends it up x = 16 to the receiver at y = 24.
  for (int i = 0; i < 8; ++i) mirrors.push_back(Mirror({4.0f * ((i + 1) / 2), 5.0f + 4.0f * (i / 2), 0}));
  engine::GameObject* end = engine::GameObject::Create("Receiver");
  end->SetTag("BaoShi");
  end->GetTransform()->SetPosition({16, 24, 0});
  end->AddComponent<engine::BoxCollider2D>()->SetSize({4, 1.5f});
  auto* receiver = end->AddComponent<game::BaoShiJieShouScript>();
  receiver->Speed = 0;  // lit for good, never shatters

  auto* seabedBoat = engine::GameObject::Create("Seabed boat")->AddComponent<game::DianCiPaoShipScript>();
  auto* emgun = engine::GameObject::Create("Gun")->AddComponent<game::DianCiPaoScript>();
  auto* caveBoat = engine::GameObject::Create("Cave boat")->AddComponent<game::JiGuangShipScript>();
  std::vector<game::FangYuTaScript*> seabed;
  std::vector<game::MoFaTaScript*> cave;
  // Each pass adds one tower of either kind. Towers of a kind share their target: the seabed pair
  // one boat and gun, the cave pair one boat and the second laser.
  for (int i = 0; i < 2; ++i) {
    auto* t = engine::GameObject::Create("Seabed tower")->AddComponent<game::FangYuTaScript>();
    t->dianCiPaoShipScript = seabedBoat;
    t->dianCiPaoScript = emgun;
    seabed.push_back(t);
    auto* m = engine::GameObject::Create("Cave tower")->AddComponent<game::MoFaTaScript>();
    m->jiGuangShipScript = caveBoat;
    m->jiGuangPaoScript = blocked;
    m->move = true;
    cave.push_back(m);
  }
  // The pointer rests at the bottom-left corner, left of the guns: the firing laser keeps its aim.
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, {1, 1});
  e.RunFrames(2);
  laser->SetState(game::JiGuangPaoScript::State::Fire);
  // The staircase begins at (0, 5), straight above this laser, so the beam has to start out
  // pointing up.
  laser->GetTransform()->SetEulerAngles({0, 0, 0});
  for (auto* t : seabed) t->SetPaoState(game::PaoState::fire);
  for (auto* m : cave) m->SetPaoState(game::PaoState::fire);
  e.RunFrames(10);
  // A broken chain would still give a timing, only for less work, so the bench stops here unless
  // the receiver is lit. The count of lit mirrors helps to find where the beam was lost.
  if (receiver->GetActive() != game::BeamTargetState::Active) {
    int lit = 0;
    for (auto* m : mirrors) lit += m->GetActive() == game::BeamTargetState::Active;
    const std::string why = "the beam reached " + std::to_string(lit) + " of 8 mirrors, not the receiver";
    state.SkipWithError(why.c_str());
    return;
  }
  for (auto _ : state) {
    // A frame need not contain a physics step, so frames are run until fixedTime changes. One
    // iteration is therefore at least one frame and includes the frames that led up to the step.
    const double t = e.Time().fixedTime;
    while (e.Time().fixedTime == t) e.Step();
    state.PauseTiming();
    // Keep all four attacking: each goes back to waiting after 4 s.
    for (auto* tw : seabed)
      if (tw->GetPaoState() == game::PaoState::idel) tw->SetPaoState(game::PaoState::fire);
    for (auto* m : cave)
      if (m->GetPaoState() == game::PaoState::idel) m->SetPaoState(game::PaoState::fire);
    state.ResumeTiming();
  }
  state.SetLabel("beam over 8 mirrors + 4 towers attacking, frames of one physics step");
}
BENCHMARK(BM_BeamThroughEightMirrorsAndFourTowersPerPhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
