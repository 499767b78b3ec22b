// The Egypt world's frame cost on the null render target during its busiest stage, the last one:
// the wide framing shows the most of the long scene, the dog god throws fireballs, the river god
// glows, and the whole world's water, scenery and stages are loaded. Compare with BM_BoatSceneFrame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "gameplay/cannons/ZhuanTiePaoScript.h"
#include "gameplay/ship/Ship.h"
#include "worlds/aiji/AiJiLeave10.h"

namespace {

engine::EngineOptions Options() {
  engine::EngineOptions o;
  o.dataDir = (std::filesystem::temp_directory_path() / "boat-aiji-bench").string();
  return o;
}

void BM_AiJiLastStageFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine e(Options());
  if (!e.Scenes().LoadSceneNow("game2_aiji")) {
    state.SkipWithError("the game2_aiji scene did not load");
    return;
  }
  e.RunFrames(240);  // the boat has driven in and been handed over
  game::Ship* ship = engine::FindObjectOfType<game::Ship>();
  auto* stage = engine::FindObjectOfType<game::AiJiLeave10>();
  if (!ship || !stage) {
    state.SkipWithError("no boat or no last stage");
    return;
  }
  // Put the boat just before the last stage's trigger and sail in.
  engine::Transform* trigger = stage->GetGameObject()->GetTransform()->Find("Trigger");
  const float x = trigger ? trigger->Position().x - 4 : 300;
  ship->ShipBody->SetPosition({x, ship->GetTransform()->Position().y});
  ship->GetTransform()->SetPosition({x, ship->GetTransform()->Position().y, 0});
  for (int i = 0; i < 40 && ship->IsUserControl(); ++i) {
    float sx = engine::Camera::Main()->WorldToScreenPoint(ship->GetTransform()->Position()).x;
    engine::Input::InjectTap({sx + 300, 300}, 0, 30);
    e.RunFrames(30);
  }
  e.RunFrames(360);  // braked at the mark, armed, framed wide, the gods at work
  auto* cannon = engine::FindObjectOfType<game::ZhuanTiePaoScript>();
  if (!cannon || cannon->GetGunState() != game::AimedCannon::GunState::Idel) {
    state.SkipWithError("the last stage did not start");
    return;
  }
  for (auto _ : state) e.Step();
}
BENCHMARK(BM_AiJiLastStageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
