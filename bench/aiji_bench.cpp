// The Egypt world's frame cost on the null render target during its busiest stage, the last one:
// the wide framing shows the most of the long scene, the dog god throws fireballs, the river god
// glows, and the whole world's water, scenery and stages are loaded. Compare with BM_BoatSceneFrame.
#include <benchmark/benchmark.h>

#include "WorldBench.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "gameplay/cannons/ZhuanTiePaoScript.h"
#include "worlds/aiji/AiJiLeave10.h"

namespace {

void BM_AiJiLastStageFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine e(bench::Options("boat-aiji-bench"));
  game::Ship* ship = bench::LoadWorld(state, e, "game2_aiji");
  if (!ship) return;
  auto* stage = engine::FindObjectOfType<game::AiJiLeave10>();
  if (!stage) {
    state.SkipWithError("no last stage");
    return;
  }
  // Put the boat just before the last stage's trigger and sail in.
  bench::SailFrom(e, ship, bench::BeforeTrigger(stage, 300));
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
