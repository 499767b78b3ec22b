// The rainforest's frame cost on the null render target during its busiest stages, with the whole
// world's water, jungle and stages loaded: the last stage framed wide (the most of the long scene in
// view) with its crow statue sending birds, and stage 5 with two statues at work. Compare with
// BM_BoatSceneFrame.
#include <benchmark/benchmark.h>

#include "WorldBench.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "gameplay/cannons/HuoDanPaoScript.h"
#include "worlds/frame/Stage.h"

namespace {

// Loads the world, puts the boat before the stage's trigger and sails it in; false when the stage
// did not start and arm.
bool ReachStage(benchmark::State& state, engine::Engine& e, const char* stageName, float before) {
  game::Ship* ship = bench::LoadWorld(state, e, "game4_redaiyulin");
  if (!ship) return false;
  engine::GameObject* go = engine::GameObject::Find(stageName);
  game::Stage* stage = go ? go->GetComponent<game::Stage>() : nullptr;
  if (!stage) {
    state.SkipWithError("no such stage");
    return false;
  }
  bench::SailFrom(e, ship, go->GetTransform()->Position().x - before, [stage] { return stage->Started(); }, 60);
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
  engine::Engine e(bench::Options("boat-redaiyulin-bench"));
  if (!ReachStage(state, e, "ReDaiYuLinLeave8", 30)) return;  // before the wide framing's trigger
  for (auto _ : state) e.Step();
}
BENCHMARK(BM_ReDaiYuLinLastStageFrame)->Unit(benchmark::kMicrosecond);

void BM_ReDaiYuLinTwoStatuesFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine e(bench::Options("boat-redaiyulin-bench"));
  if (!ReachStage(state, e, "ReDaiYuLinLeave5", 10)) return;
  for (auto _ : state) e.Step();
}
BENCHMARK(BM_ReDaiYuLinTwoStatuesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
