// Aimed-cannon costs on the null render target, per physics step: twenty pooled shells in flight
// (each relaunched when it falls below the water) and two hanging vines of thirty hinged segments
// whose lines follow them every frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/SceneObjectPool.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "gameplay/cannons/PaoDanScript.h"
#include "gameplay/vines/TengWanItemScript.h"
#include "gameplay/vines/TengWanScript.h"

namespace {

// Hangs two vines, launches twenty shells past them and times the frames of one physics step at a
// time. MakeVine builds each chain from the top down, and the shells come from the shared object
// pool. Ten untimed frames get everything moving first. After each step, with the timer paused,
// shells that fell low are launched again, so the number in play stays at twenty.
engine::EngineOptions Options() {
  engine::EngineOptions o;
  o.dataDir = (std::filesystem::temp_directory_path() / "boat-cannon-bench").string();
  return o;
}

void MakeVine(float x, int segments) {
  engine::GameObject* branch = engine::GameObject::Create("Branch");
  branch->GetTransform()->SetPosition({x, 20, 0});
  auto* anchor = branch->AddComponent<engine::Rigidbody2D>();
  // A static body stays put under gravity, so the whole chain has something to hang from.
  anchor->SetBodyType(engine::RigidbodyType2D::Static);
  engine::GameObject* vineGo = engine::GameObject::Create("Vine");
  // The vine stays inactive until the loop below has filled Chains, so its script does not start
  // on a half-built list.
  vineGo->SetActive(false);
  auto* vine = vineGo->AddComponent<game::TengWanScript>();
  engine::Rigidbody2D* above = anchor;
  for (int i = 1; i <= segments; ++i) {
    engine::GameObject* seg = engine::GameObject::Create("Segment" + std::to_string(i));
    seg->SetTag("TengWan");
    // Each segment sits 0.4 lower and 0.05 further right than the one before: for the vine at x =
    // 6, segment 30 starts at (7.5, 8).
    seg->GetTransform()->SetPosition({x + 0.05f * i, 20 - 0.4f * i, 0});
    auto* body = seg->AddComponent<engine::Rigidbody2D>();
    body->SetMass(0.2f);
    auto* c = seg->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(0.2f);
    c->SetIsTrigger(true);
    auto* hinge = seg->AddComponent<engine::HingeJoint2D>();
    hinge->SetConnectedBody(above);
    // The joint sits at the top of the segment's circle, 0.2 above its centre, which is half the
    // drop between neighbours.
    hinge->SetAnchor({0, 0.2f});
    // Ties the segment's event to the vine by method name and passes the segment's number. Numbers
    // count from 1 at the top, while the same segment is at i - 1 in Chains.
    seg->AddComponent<game::TengWanItemScript>()->m_event.AddPersistentCall(vine, "BreakTengWan", engine::ArgValue(i));
    vine->Chains.emplace_back(seg->GetTransform());
    above = body;
  }
  vineGo->SetActive(true);
}

void BM_TwentyShellsAndTwoVinesPerPhysicsStep(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine e(Options());
  game::App::EnsureInstance();
  engine::Log::SetEnabled(false);
  game::SceneObjectPool::ClearInstance();
  engine::GameObject* cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->GetTransform()->SetPosition({10, 9, -14});
  cam->AddComponent<engine::Camera>();
  MakeVine(6, 30);
  MakeVine(14, 30);

  std::vector<game::PaoDanScript*> shells;
  // The index spreads the shells out: shell 0 starts at x = -2 with speed 18 to the right, shell
  // 19 at x = -0.1 with 21.8. A relaunch uses the same index and so repeats the same start.
  auto launch = [](game::PaoDanScript* s, int i) {
    s->GetTransform()->SetPosition({-2.0f + 0.1f * i, 7, 0});
    s->Launch({18.0f + 0.2f * i, 8, 0}, 5);  // a long, high arc
  };
  for (int i = 0; i < 20; ++i) {
    engine::GameObject* go = game::SceneObjectPool::Instance().Spawn("paodan");
    if (!go) {
      state.SkipWithError("no \"paodan\" template");
      return;
    }
    auto* shell = go->GetComponent<game::PaoDanScript>();
    launch(shell, i);
    shells.push_back(shell);
  }
  e.RunFrames(10);
  int steps = 0;
  for (auto _ : state) {
    // Waits for fixedTime to move, as a single frame may pass without a physics step.
    const double t = e.Time().fixedTime;
    while (e.Time().fixedTime == t) e.Step();
    ++steps;
    state.PauseTiming();
    for (int i = 0; i < 20; ++i)
      if (shells[i]->GetTransform()->Position().y < -5) launch(shells[i], i);
    state.ResumeTiming();
  }
  state.SetLabel("20 shells + 2 x 30 vine segments, frames of one physics step");
}
BENCHMARK(BM_TwentyShellsAndTwoVinesPerPhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
