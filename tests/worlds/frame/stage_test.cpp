// The stage base every world's stages stand on: arming, ending once, the hand-back or the finale,
// removal, goals once — on a stage and a tool made in code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "gameplay/touch/BoatTool.h"
#include "support/EngineTest.h"
#include "worlds/frame/Stage.h"

namespace game {
namespace {

// Drives the stage base through a fake stage and a fake tool, with time stepped by hand. The
// fixture wires one tool, one hint and one retag target into the stage. The timing tests then set
// a Timing, call StartLeave and EndLeave, and step to either side of a delay to see when its
// effect lands. The tool logs arm and disarm in order, so a test checks both their count and their
// sequence. Goals need no start and go straight to Once.
class FakeTool : public engine::Behaviour, public BoatTool {
  ENGINE_COMPONENT(FakeTool, engine::Behaviour)
 public:
  std::vector<std::string> calls;

 protected:
  void OnArm() override { calls.push_back("arm"); }
  void OnDisarm() override { calls.push_back("disarm"); }
};
ENGINE_REGISTER_COMPONENT(FakeTool)

class FakeStage : public Stage {
  ENGINE_COMPONENT(FakeStage, Stage)
 public:
  FakeTool* tool = nullptr;
  int armedCalls = 0;
  int finaleCalls = 0;
  void Configure(const Timing& t) { timing = t; }
  void UseFinale() { finale = [this] { ++finaleCalls; }; }
  using Stage::Once;

 protected:
  BoatTool* Tool() const override { return tool; }
  void OnArmed() override { ++armedCalls; }
};
ENGINE_REGISTER_COMPONENT(FakeStage)

class StageTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Log::SetEnabled(true);
    tool_ = engine::GameObject::Create("Tool")->AddComponent<FakeTool>();
    stage_ = engine::GameObject::Create("Stage")->AddComponent<FakeStage>();
    stage_->tool = tool_;
    hint_ = engine::GameObject::Create("Hint");
    // Hidden beforehand, so a hint found active later was shown by StartLeave.
    hint_->SetActive(false);
    stage_->FingerClick = engine::Ref<engine::GameObject>(hint_);
    target_ = engine::GameObject::Create("Target");
    stage_->TagChanges.push_back(engine::Ref<engine::GameObject>(target_));
    Step();
  }
  FakeTool* tool_ = nullptr;
  FakeStage* stage_ = nullptr;
  engine::GameObject* hint_ = nullptr;
  engine::GameObject* target_ = nullptr;
};

// The checks at 0.9 s and 1.1 s bracket the 1 s delay. The last 1.5 s are longer than that delay,
// so an arming scheduled by the second StartLeave would show up as a second call.
TEST_F(StageTest, BeginShowsTheHintRetagsAndArmsAfterTheWorldsDelay) {
  Stage::Timing t;
  t.retag = true;
  t.armAfter = 1;
  stage_->Configure(t);
  stage_->StartLeave();
  EXPECT_TRUE(hint_->ActiveSelf());
  EXPECT_EQ(target_->Tag(), "DiaoXiang");
  StepSeconds(0.9);
  EXPECT_TRUE(tool_->calls.empty());
  StepSeconds(0.2);
  EXPECT_EQ(tool_->calls, (std::vector<std::string>{"arm"}));
  EXPECT_EQ(stage_->armedCalls, 1);
  stage_->StartLeave();  // a second take-over changes nothing
  StepSeconds(1.5);
  EXPECT_EQ(tool_->calls.size(), 1u);
}

// Arming is due at 0.5 s but the end comes at once, and 1 s of stepping passes the due time. The
// end disarms even a tool that was never armed, hence the lone "disarm".
TEST_F(StageTest, AStageEndedBeforeItsDelayedArmingStaysDisarmed) {
  Stage::Timing t;
  t.armAfter = 0.5f;
  stage_->Configure(t);
  stage_->StartLeave();
  stage_->EndLeave();
  StepSeconds(1);
  EXPECT_EQ(tool_->calls, (std::vector<std::string>{"disarm"}));
  EXPECT_EQ(stage_->armedCalls, 0);
}

TEST_F(StageTest, EndRunsOnceHidesTheHintAndStartsTheFinaleInsteadOfHandingBack) {
  Stage::Timing t;
  t.handBackAfter = 2;
  t.removeAfter = 5;
  stage_->Configure(t);
  stage_->UseFinale();
  stage_->StartLeave();
  stage_->EndLeave();
  stage_->EndLeave();
  EXPECT_FALSE(hint_->ActiveSelf());
  EXPECT_EQ(tool_->calls, (std::vector<std::string>{"arm", "disarm"}));
  StepSeconds(1.9);
  EXPECT_EQ(stage_->finaleCalls, 0);
  StepSeconds(0.2);
  EXPECT_EQ(stage_->finaleCalls, 1);
  // Taken about 2.1 s after the end; 3 s more reach 5.1 s, just past removeAfter. The Ref turns
  // false when the object goes, whereas stage_ may not be followed after that.
  engine::Ref<FakeStage> alive(stage_);
  StepSeconds(3);
  EXPECT_FALSE(alive) << "the stage object goes 5 s after its end";
}

TEST_F(StageTest, NegativeDelaysLeaveTheCameraAndTheHandBackToTheWorld) {
  Stage::Timing t;
  t.cameraAfter = -1;
  t.handBackAfter = -1;
  stage_->Configure(t);
  // The finale and the unset ship and followPlayerHelp act as tripwires: a hand-back or camera
  // move tried despite the -1 would raise the count or leave a log line.
  stage_->UseFinale();
  stage_->StartLeave();
  stage_->EndLeave();
  StepSeconds(3);
  EXPECT_EQ(stage_->finaleCalls, 0) << "the world hands over itself";
  EXPECT_FALSE(log_->Contains("ship is not set")) << "no hand-back was tried";
  EXPECT_FALSE(log_->Contains("followPlayerHelp is not set")) << "nor a camera move";
  EXPECT_TRUE(stage_->Ended());
}

TEST_F(StageTest, EachGoalArrivesOncePerStage) {
  EXPECT_TRUE(stage_->Once("BreakTW1"));
  EXPECT_FALSE(stage_->Once("BreakTW1"));
  EXPECT_TRUE(stage_->Once("BreakTW2"));
  EXPECT_TRUE(log_->Contains("BreakTW1 again"));
}

}  // namespace
}  // namespace game
