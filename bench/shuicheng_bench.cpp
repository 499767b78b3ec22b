// The water city's frame cost on the null render target during its busiest stage, the seventh: two
// iron cannons lob octopus shells at the boat, the claw flies out on its 12-segment chain to a lock
// and the platforms' wreckage falls, with the whole world's water, scenery and stages loaded.
#include <benchmark/benchmark.h>

#include "WorldBench.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/UIEventListener.h"
#include "worlds/shuicheng/FeiQiShuiChengLeave7.h"
#include "worlds/shuicheng/ZhuaShouScript.h"

namespace {

void BM_ShuiChengBusiestStageFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine e(bench::Options("boat-shuicheng-bench"));
  game::Ship* ship = bench::LoadWorld(state, e, "game1_feiqishuicheng");
  if (!ship) return;
  auto* stage = engine::FindObjectOfType<game::FeiQiShuiChengLeave7>();
  auto* arm = engine::FindObjectOfType<game::ZhuaShouScript>();
  if (!stage || !arm) {
    state.SkipWithError("no arm or seventh stage");
    return;
  }
  bench::SailFrom(e, ship, bench::BeforeTrigger(stage, 270));
  e.RunFrames(420);  // braked at the mark, both cannons started and firing
  if (!stage->Started()) {
    state.SkipWithError("the seventh stage did not start");
    return;
  }
  // The claw goes out to the first platform's lock.
  if (auto* l = stage->Lock1 ? stage->Lock1->GetComponent<engine::UIEventListener>() : nullptr) l->onClick.Invoke(stage->Lock1.Get());
  e.RunFrames(60);
  for (auto _ : state) e.Step();
}
BENCHMARK(BM_ShuiChengBusiestStageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
