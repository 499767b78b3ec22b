// The rainforest's frame cost on the null render target during its busiest stages, with the whole
// world's water, jungle and stages loaded: the last stage framed wide (the most of the long scene in
// view) with its crow statue sending birds, and stage 5 with two statues at work. Compare with
// BM_BoatSceneFrame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "gameplay/cannons/HuoDanPaoScript.h"
#include "gameplay/ship/Ship.h"
#include "worlds/frame/Stage.h"

namespace {

engine::EngineOptions Options() {
  engine::EngineOptions o;
  o.dataDir = (std::filesystem::temp_directory_path() / "boat-redaiyulin-bench").string();
  return o;
}

// Loads the world, puts the boat before the stage's trigger and sails it in; false when the stage
// did not start and arm.
bool ReachStage(benchmark::State& state, engine::Engine& e, const char* stageName, float before) {
  if (!e.Scenes().LoadSceneNow("game4_redaiyulin")) {
    state.SkipWithError("the game4_redaiyulin scene did not load");
    return false;
  }
  e.RunFrames(240);  // the boat has driven in and been handed over
  game::Ship* ship = engine::FindObjectOfType<game::Ship>();
  engine::GameObject* go = engine::GameObject::Find(stageName);
  game::Stage* stage = go ? go->GetComponent<game::Stage>() : nullptr;
  if (!ship || !stage) {
    state.SkipWithError("no boat or no such stage");
    return false;
  }
  const float x = go->GetTransform()->Position().x - before;
  ship->ShipBody->SetPosition({x, ship->GetTransform()->Position().y});
  ship->GetTransform()->SetPosition({x, ship->GetTransform()->Position().y, 0});
  for (int i = 0; i < 60 && !stage->Started(); ++i) {
    float sx = engine::Camera::Main()->WorldToScreenPoint(ship->GetTransform()->Position()).x;
    engine::Input::InjectTap({sx + 300, 300}, 0, 30);
    e.RunFrames(30);
  }
  e.RunFrames(360);  // braked at the mark, armed, framed, the statues awake and spitting
  auto* cannon = engine::FindObjectOfType<game::HuoDanPaoScript>();
  if (!stage->Started() || !cannon || cannon->GetGunState() != game::AimedCannon::GunState::Idel) {
    state.SkipWithError("the stage did not start");
    return false;
  }
  return true;
}

void BM_ReDaiYuLinLastStageFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine e(Options());
  if (!ReachStage(state, e, "ReDaiYuLinLeave8", 30)) return;  // before the wide framing's trigger
  for (auto _ : state) e.Step();
}
BENCHMARK(BM_ReDaiYuLinLastStageFrame)->Unit(benchmark::kMicrosecond);

void BM_ReDaiYuLinTwoStatuesFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine e(Options());
  if (!ReachStage(state, e, "ReDaiYuLinLeave5", 10)) return;
  for (auto _ : state) e.Step();
}
BENCHMARK(BM_ReDaiYuLinTwoStatuesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
