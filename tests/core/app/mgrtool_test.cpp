/*
 * Checks the scheduling in MgrTool: delayed calls on game time and real time, end-of-frame actions
 * and interval timers tied to an owner. The tests move time themselves with Step and StepSeconds
 * in frames of 1/60 s, so they can name the frame in which an action must run. Several of them
 * also check what ResetAll or the death of an owner drops.
 */
#include <gtest/gtest.h>

#include "core/App.h"
#include "core/MgrTool.h"
#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;

class MgrToolTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    tool_ = App::GetMgrTool();
    ASSERT_NE(tool_, nullptr);
    // Building the root can switch logging off, depending on the build model, so it is switched on
    // afterwards.
    engine::Log::SetEnabled(true);
  }
  MgrTool* tool_ = nullptr;
};

TEST_F(MgrToolTest, DelayCallOnBothClocksWithTheGameClockStopped) {
  int game = 0, real = 0;
  engine::Time::SetTimeScale(0);
  tool_->DelayCall(1, [&] { ++game; }, false);
  tool_->DelayCall(1, [&] { ++real; }, true);
  // 0.98 s and then 1.03 s in total bracket the 1 s delay with a frame or more to spare on each
  // side.
  StepSeconds(0.98);
  EXPECT_EQ(real, 0);
  StepSeconds(0.05);
  EXPECT_EQ(real, 1) << "real time runs on";
  StepSeconds(5);
  EXPECT_EQ(game, 0) << "game time stands still";
  engine::Time::SetTimeScale(1);
  StepSeconds(1.02);
  EXPECT_EQ(game, 1);
}

TEST_F(MgrToolTest, AZeroDelayNeverRunsInsideTheCall) {
  for (bool realtime : {false, true}) {
    int n = 0;
    tool_->DelayCall(0, [&] { ++n; }, realtime);
    // Checked before any step: the action must wait for the next frame even with a delay of 0.
    EXPECT_EQ(n, 0);
    Step();
    EXPECT_EQ(n, 1);
  }
  tool_->DelayCall(0, nullptr, false);  // a missing action is allowed
  Step();
}

TEST_F(MgrToolTest, ResetDropsPendingActionsButNotARoutineOnItsOwnComponent) {
  int dropped = 0, kept = 0, end = 0;
  tool_->DelayCall(5, [&] { ++dropped; }, false);
  tool_->CallAtEndOfFrame([&] { ++end; });
  auto* owner = GameObject::Create("Tower")->AddComponent<engine::Behaviour>();
  // This routine runs on the tower's component and not on the tool, so ResetAll does not reach it.
  // After 3 + 3 = 6 s its 5 s have passed and it runs, while the tool's own 5 s call is gone.
  owner->StartRoutine(MgrTool::DelayCallRoutine(5, [&] { ++kept; }, false));
  StepSeconds(3);
  EXPECT_EQ(end, 1);
  tool_->CallAtEndOfFrame([&] { ++end; });
  tool_->ResetAll();
  StepSeconds(3);
  EXPECT_EQ(dropped, 0);
  EXPECT_EQ(end, 1);
  EXPECT_EQ(kept, 1);

  // The same routine ends with its component's object.
  owner->StartRoutine(MgrTool::DelayCallRoutine(1, [&] { ++kept; }, false));
  engine::Destroy(owner->GetGameObject());
  StepSeconds(2);
  EXPECT_EQ(kept, 1);
}

TEST_F(MgrToolTest, EndOfFrameActionRunsInTheSameFrame) {
  int64_t ranIn = -1;
  tool_->CallAtEndOfFrame([&] { ranIn = E().FrameCount(); });
  int64_t scheduledIn = E().FrameCount();
  Step();
  EXPECT_EQ(ranIn, scheduledIn + 1);
}

TEST_F(MgrToolTest, IntervalTimerStrictComparisonAndDroppedOvershoot) {
  auto* owner = GameObject::Create("Owner");
  std::vector<float> got;
  std::vector<int64_t> frames;
  tool_->AddIntervalTimer(owner, [&](float v) { got.push_back(v); frames.push_back(E().FrameCount()); }, 1.0f, 1.0f);
  int64_t start = E().FrameCount();
  // The same float sums the timer does: it fires on the first tick that sees more than 1 s.
  float elapsed = 0;
  int ticks = 0;
  while (!(elapsed > 1.0f)) { elapsed += static_cast<float>(1.0 / 60.0); ++ticks; }
  // A tick tests the sum before adding to it, so the frame after the one that passes 1 s is the
  // one that fires. A sum of exactly 1 would not fire.
  Step(ticks + 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_FLOAT_EQ(got[0], 1.0f);
  EXPECT_EQ(frames[0], start + ticks + 1);
  // The firing frame adds nothing and the overshoot is dropped: the next one is as far again.
  Step(ticks);
  EXPECT_EQ(got.size(), 1u);
  Step(1);
  EXPECT_EQ(got.size(), 2u);
}

TEST_F(MgrToolTest, AHitchCountsWholeForIntervalTimersAsForRealTimeDelays) {
  auto* clock = dynamic_cast<engine::VirtualClock*>(&E().GetClock());
  ASSERT_NE(clock, nullptr);
  auto* owner = GameObject::Create("Owner");
  int fired = 0, delayed = 0;
  tool_->AddIntervalTimer(owner, [&] { ++fired; }, 1.0f, 1.0f);
  tool_->DelayCall(1.0f, [&] { ++delayed; }, true);
  Step();
  clock->Advance(5.0);  // a 5 s hitch; the frame's capped duration is only 1/3 s
  // The first step takes in the 5 s and the second lets the timer see them. It also brings
  // realDeltaTime back to 1/60 s.
  Step(2);
  EXPECT_EQ(delayed, 1);
  EXPECT_EQ(fired, 1) << "one firing for the hitch: the overshoot is dropped";
  EXPECT_NEAR(E().Time().realDeltaTime, 1.0 / 60.0, 1e-9);
}

TEST_F(MgrToolTest, ATimerWhoseOwnerDiedIsRemovedWithoutFiring) {
  auto* owner = GameObject::Create("Owner");
  int fired = 0;
  tool_->AddIntervalTimer(owner, [&] { ++fired; }, 0.1f, 0.2f);
  EXPECT_EQ(tool_->Timers().size(), 1u);
  // The owner dies at once, but its timer stays listed until the next tick finds it dead.
  engine::DestroyImmediate(owner);
  Step();
  EXPECT_EQ(tool_->Timers().size(), 0u);
  EXPECT_EQ(fired, 0);
}

TEST_F(MgrToolTest, TimerIntervalsAreDrawnWithinTheirRange) {
  auto* owner = GameObject::Create("Owner");
  // Fifty draws make a value outside the range likely to show; no step follows, so none of these
  // timers fires.
  for (int i = 0; i < 50; ++i) tool_->AddIntervalTimer(owner, [] {}, 0.5f, 0.75f);
  for (auto& t : tool_->Timers()) {
    EXPECT_GE(t.interval, 0.5f);
    EXPECT_LE(t.interval, 0.75f);
  }
  tool_->ResetAll();
  EXPECT_TRUE(tool_->Timers().empty());
}

}  // namespace
}  // namespace game
