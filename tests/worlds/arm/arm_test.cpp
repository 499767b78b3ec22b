// The robot arm on the arm fixture, driven through its own calls: aim geometry, refused aims, free
// taps, the reel-in, the time-out for a claw that never reaches the water floor, and when the boat is
// handed back.
#include <gtest/gtest.h>

#include "core/MgrAudio.h"
#include "core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/rope/SegmentHelp.h"
#include "gameplay/ship/JiXieChuanScript.h"
#include "support/GameTest.h"
#include "worlds/shuicheng/FeiQiShuiChengManager.h"
#include "worlds/shuicheng/MuSuoScirpt.h"
#include "worlds/shuicheng/ShuiXiaHelp.h"
#include "worlds/shuicheng/ZhuaShou.h"
#include "worlds/shuicheng/ZhuaShouScript.h"

namespace game {
namespace {

using State = ZhuaShouScript::RobotArmState;

TEST(ArmGeometry, TheAimAngleIsTheClampedBearingAndTheTurnTakesItsTimeAtThirtyDegreesASecond) {
  const engine::Vector2 o{0, 0};
  // Angles run clockwise from straight up and are held between 20 and 120. For {5, -2} the bearing
  // is 90 + atan(2/5) = 111.8, inside the range; for {5, -5} it is 135 and is cut to 120.
  struct Case { engine::Vector2 point; float angle; } cases[] = {
      {{0.01f, 5}, 20},     // above, just right: bearing near 0
      {{5, 0}, 90},         // level
      {{5, -2}, 111.8f},    // a little below
      {{5, -5}, 120},       // more than 30 degrees below
      {{-5, 0}, 120},       // left: bearing 270, held at the lower limit
  };
  for (const Case& c : cases) EXPECT_NEAR(ZhuaShouScript::AimAngle(c.point, o), c.angle, 0.1f) << c.point.x << "," << c.point.y;
  // An arm rotation of 340 corresponds to an aim angle of 20, so turning to 120 covers 100
  // degrees, which at 30 degrees a second would take 3.33 s.
  EXPECT_FLOAT_EQ(ZhuaShouScript::TurnSeconds(120, 340), 2) << "3.33 s is held at 2";
  // Three degrees would take only 0.1 s, so this shows the lower limit of 0.2 s. The 10 degree
  // turn below lies between both limits and is not changed.
  EXPECT_FLOAT_EQ(ZhuaShouScript::TurnSeconds(23, 340), 0.2f) << "a 3 degree turn";
  EXPECT_NEAR(ZhuaShouScript::TurnSeconds(30, 340), 1.0f / 3, 1e-5f);
  EXPECT_FLOAT_EQ(ZhuaShou::HoldSeconds(1), 7);
  // The rope lock test below passes 2 to AimAtRopeLock and times this 3.5 s hold.
  EXPECT_FLOAT_EQ(ZhuaShou::HoldSeconds(2), 3.5f);
  EXPECT_FLOAT_EQ(ZhuaShou::HoldSeconds(5), 0);
}

class ArmTest : public game::test::GameTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(LoadScene("arm_test"));
    ship_ = engine::FindObjectOfType<JiXieChuanScript>();
    arm_ = engine::FindObjectOfType<ZhuaShouScript>();
    lock_ = engine::FindObjectOfType<MuSuoScirpt>();
    floor_ = engine::FindObjectOfType<ShuiXiaHelp>();
    // A fatal failure in SetUp makes the framework skip the test body, so the tests can use these
    // pointers without checking them again.
    ASSERT_TRUE(ship_ && arm_ && lock_ && floor_);
    claw_ = arm_->zhuaShou.Get();
    StepSeconds(1);
    // As a stage does on arrival: the boat is the stage's until the arm hands it back.
    ship_->SetUserControl(false);
    ship_->SetCarState(Ship::CarState::Brake);
  }
  // Read anew on each call because the arm rides on the boat, which bobs; a position kept from
  // earlier would drift away from the real pivot.
  engine::Vector3 Pivot() const { return arm_->ZhuaShou_YuanXin->GetTransform()->Position(); }
  // A finger put down on the screen point of a world point, through the touch hub.
  void TapWorld(engine::Vector3 w) {
    engine::Input::InjectTap(ScreenOf(w), 0, 2);
    Step(4);
  }

  JiXieChuanScript* ship_ = nullptr;
  ZhuaShouScript* arm_ = nullptr;
  MuSuoScirpt* lock_ = nullptr;
  ShuiXiaHelp* floor_ = nullptr;
  ZhuaShou* claw_ = nullptr;
};

TEST_F(ArmTest, FreeTapsAreIgnoredTooCloseOverUiOrOverNothingAndOtherwiseTurnAndFire) {
  // The free taps below come after this call; the aims at a lock or marker in later tests are made
  // without it.
  arm_->StratZhua();
  const engine::Vector3 p = Pivot();
  engine::GameObject* tapArea = engine::GameObject::Find("TapArea");
  ASSERT_NE(tapArea, nullptr);
  struct Case { const char* what; engine::Vector3 at; bool removeTapArea; bool fires; } cases[] = {
      {"closer than 3 units right of the pivot", p + engine::Vector3{2.5f, -1, 0}, false, false},
      {"left of the arm", p + engine::Vector3{-4, 0, 0}, false, false},
      {"over the padlock, tagged UI", lock_->GetTransform()->Position(), false, false},
      {"over nothing at all", p + engine::Vector3{6, 5, 0}, true, false},
  };
  for (const Case& c : cases) {
    // Switching the area off leaves nothing under the last tap. This case has to stay last, since
    // the area is only restored after the loop.
    if (c.removeTapArea) tapArea->SetActive(false);
    TapWorld(c.at);
    EXPECT_EQ(arm_->GetState(), State::Idle) << c.what;
  }
  tapArea->SetActive(true);
  Step();
  // Five right and 1.2 down gives an aim angle of about 90 + 13.5 = 103.5, well inside the limits,
  // so the comparison tests the bearing and not a clamp.
  const engine::Vector3 water = p + engine::Vector3{5, -1.2f, 0};
  TapWorld(water);
  ASSERT_EQ(arm_->GetState(), State::Zhuan);
  EXPECT_NEAR(arm_->AimPoint().x, water.x, 0.05f);
  EXPECT_NEAR(arm_->angle, ZhuaShouScript::AimAngle(engine::Vector2(water), engine::Vector2(p)), 1.5f) << "the boat bobs a little";
  TapWorld(water + engine::Vector3{3, 0, 0});
  EXPECT_NEAR(arm_->AimPoint().x, water.x, 0.05f) << "a second tap while turning is refused";
  // A turn takes at most 2 s, so 2.1 s is enough from whatever angle the arm starts.
  ASSERT_TRUE(StepUntil([&] { return arm_->GetState() == State::Fire; }, 2.1));
  EXPECT_TRUE(claw_->Flying());
  EXPECT_FLOAT_EQ(claw_->Power, 8) << "a near aim still flies at 8 units a second";
  EXPECT_NEAR(claw_->FlightVelocity().Magnitude(), 8, 1e-3f);
  ASSERT_TRUE(StepUntil([&] { return !claw_->Flying(); }, 2)) << "it stops near the aim point and falls";
  // The claw is moved by code in flight; it must be a dynamic body again afterwards or it would
  // hang in the air and never reach the floor.
  EXPECT_FALSE(claw_->m_rigidbody2D->IsKinematic());
  ASSERT_TRUE(StepUntil([&] { return arm_->Retracting(); }, 4)) << "the floor under the water reels it in";
  ASSERT_TRUE(StepUntil([&] { return arm_->GetState() == State::Idle; }, 6));
  EXPECT_FALSE(ship_->IsUserControl()) << "a shot that did not end the stage keeps the boat";
  EXPECT_EQ(ship_->GetCarState(), Ship::CarState::Brake);
}

TEST_F(ArmTest, AClawThatNeverReachesTheFloorIsReeledInAfterTheTimeOut) {
  // With the floor's collider off, the touch that normally starts the reel-in cannot happen, which
  // leaves the time-out as the trigger.
  floor_->GetGameObject()->GetComponent<engine::Collider2D>()->SetEnabled(false);
  arm_->StratZhua();
  TapWorld(Pivot() + engine::Vector3{6, -1.5f, 0});
  ASSERT_TRUE(StepUntil([&] { return arm_->GetState() == State::Fire && !claw_->Flying(); }, 4));
  // Together with the 0.6 s limit below, this pins the reel-in to within about 0.3 s either side
  // of RetractTimeout.
  StepSeconds(arm_->RetractTimeout - 0.3);
  EXPECT_FALSE(arm_->Retracting()) << "not before the time-out";
  ASSERT_TRUE(StepUntil([&] { return arm_->Retracting(); }, 0.6)) << "reeled in after the time-out";
  EXPECT_TRUE(log_->Contains("did not reach the water"));
  ASSERT_TRUE(StepUntil([&] { return arm_->GetState() == State::Idle; }, 6));
  EXPECT_LT(claw_->GetTransform()->LocalPosition().Magnitude(), 0.05f) << "the claw is home";
}

TEST_F(ArmTest, ALockTapAimsOnceAndTheReelLetsTheLockGoAThirdOfTheWayHome) {
  int bounces = 0;
  arm_->AimAtTarget(lock_->gameObjectTargetPos.Get(), lock_, [&] { ++bounces; });
  EXPECT_EQ(bounces, 1);
  EXPECT_EQ(arm_->GetState(), State::ZhuanTarget);
  EXPECT_EQ(arm_->feiQiShuiChengManager->muSuoScirpt.Get(), lock_);
  EXPECT_EQ(lock_->GetGameObject()->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 171) << "drawn on top";
  // The arm is still turning, so both calls must be refused before any side effect: the callback
  // is not run again and the tap makes no click sound.
  arm_->AimAtTarget(lock_->gameObjectTargetPos.Get(), lock_, [&] { ++bounces; });
  arm_->TapLock(lock_);
  EXPECT_EQ(bounces, 1) << "an aim while turning is refused, onStart and all";
  EXPECT_FALSE(App::GetMgrAudio()->IsPlaying("click_reflect"));

  ASSERT_TRUE(StepUntil([&] { return claw_->hingeJoint2D1->Enabled(); }, 6)) << "grabbed";
  ASSERT_TRUE(StepUntil([&] { return arm_->Retracting(); }, 6));
  // The chain is reeled in from the arm end; the lock is let go when segment N/3 comes in.
  const int n = static_cast<int>(arm_->SegmentHelps.size());
  // Segments come in from the last index down, and n / 3 is integer division. With 12 segments the
  // lock is let go at index 4, after indexes 11 to 5 have come in: 12 - 1 - 4 = 7 segment times.
  const double letGo = (n - 1 - n / 3) * ZhuaShouScript::kSegmentReelSeconds;
  StepSeconds(letGo - 0.1);
  EXPECT_TRUE(claw_->hingeJoint2D1->Enabled()) << "still holding";
  StepSeconds(0.2);
  EXPECT_FALSE(claw_->hingeJoint2D1->Enabled()) << "let go a third of the way home";
  EXPECT_FALSE(claw_->hingeJoint2D2->Enabled());
  ASSERT_TRUE(StepUntil([&] { return arm_->GetState() == State::Idle; }, 6));
  // Each segment must be back at its own start position; leftover offsets would add up from one
  // shot to the next and bend the resting chain.
  for (auto& seg : arm_->SegmentHelps)
    EXPECT_LT(engine::Vector3::Distance(seg->GetTransform()->LocalPosition(), seg->StartLocalPosition), 1e-3f) << seg->Name();
  EXPECT_TRUE(ship_->IsUserControl()) << "the lock's Brake_Leave ended the stage";
}

TEST_F(ArmTest, ARopeLockIsHeldForItsHoldTimeNeverTornLooseAndTheClawComesHomeQuickly) {
  lock_->LaSuo = true;
  arm_->feiQiShuiChengManager->muSuoScirpt = lock_;  // the stage names the rope lock itself
  arm_->AimAtRopeLock(lock_->gameObjectTargetPos.Get(), 2, lock_);
  ASSERT_EQ(arm_->GetState(), State::ZhuanLaSuo);
  ASSERT_TRUE(StepUntil([&] { return claw_->hingeJoint2D1->Enabled(); }, 8)) << "holding the rope lock";
  EXPECT_EQ(arm_->GetState(), State::FireLaSuo);
  EXPECT_EQ(claw_->GetTransform()->Parent(), nullptr) << "the claw let go of the arm";
  EXPECT_EQ(claw_->m_rigidbody2D->Constraints(), engine::RigidbodyConstraints2D::FreezeAll);
  // The waits follow the 3.5 s hold: at 1 s the lock is still joined, at 3.4 s the claw still
  // holds, and at 3.9 s both the hold and the 0.35 s jaw delay, 3.85 s together, are over.
  StepSeconds(1);
  EXPECT_TRUE(lock_->hingeJoint2D->Enabled()) << "a rope lock is never torn loose";
  EXPECT_TRUE(arm_->WaitEnd) << "but its event is raised";
  StepSeconds(2.4);
  EXPECT_EQ(claw_->GetTransform()->Parent(), nullptr) << "held 3.5 s";
  EXPECT_TRUE(claw_->hingeJoint2D1->Enabled());
  StepSeconds(0.5);
  EXPECT_EQ(claw_->GetTransform()->Parent(), claw_->obj_parent->GetTransform()) << "0.35 s after the jaws open it goes home";
  EXPECT_FALSE(claw_->hingeJoint2D1->Enabled());
  EXPECT_FALSE(arm_->Retracting()) << "the quick reel has no running mark";
  // The limit of 0.6 s, against 6 s in the other tests, is what checks that this reel is the quick
  // one.
  ASSERT_TRUE(StepUntil([&] { return arm_->GetState() == State::Idle; }, 0.6));
  EXPECT_TRUE(ship_->IsUserControl());
}

// A marker on the wrong side is refused only after the start callback has run and the lock has
// been raised in the drawing order, whereas a null target is refused before either.
TEST_F(ArmTest, AMarkerLeftOfThePivotStillRunsTheStartButTheArmStaysIdle) {
  engine::GameObject* marker = engine::GameObject::Create("LeftMarker");
  marker->GetTransform()->SetPosition(Pivot() + engine::Vector3{-3, 1, 0});
  int started = 0;
  arm_->AimAtTarget(marker, lock_, [&] { ++started; });
  EXPECT_EQ(started, 1);
  EXPECT_EQ(lock_->GetGameObject()->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 171);
  EXPECT_EQ(arm_->GetState(), State::Idle);
  arm_->AimAtTarget(nullptr, lock_, [&] { ++started; });
  EXPECT_EQ(started, 1) << "no target: nothing runs";
  EXPECT_EQ(arm_->GetState(), State::Idle);
}

TEST_F(ArmTest, TheBoatIsHandedBackOnlyForAStageThatIsOverAndAtOnceWhenTheArmIsAlreadyIdle) {
  // Idle already: SetWaitEnd hands the boat back at once, after its onSet.
  bool allEndSeenFirst = false;
  // The callback records whether the boat was still held when it ran. That order lets a caller
  // change the arm's flags before the hand-back acts on them.
  arm_->SetWaitEnd(true, [&] { allEndSeenFirst = !ship_->IsUserControl(); });
  EXPECT_TRUE(allEndSeenFirst) << "onSet runs first";
  EXPECT_TRUE(ship_->IsUserControl());
  EXPECT_EQ(ship_->GetCarState(), Ship::CarState::Inertia);
  EXPECT_FALSE(arm_->WaitEnd);

  // During a shot: the boat comes back when the claw is home, not before.
  ship_->SetUserControl(false);
  arm_->AimAtTarget(lock_->gameObjectTargetPos.Get(), lock_);
  ASSERT_TRUE(StepUntil([&] { return arm_->GetState() == State::FireTarget; }, 2.1));
  // Set in the middle of a shot, the flag only waits; the return to Idle hands the boat back and
  // clears it.
  arm_->SetWaitEnd(true);
  EXPECT_FALSE(ship_->IsUserControl()) << "a shot is out";
  EXPECT_TRUE(arm_->WaitEnd);
  int back = 0;
  arm_->onZhuZiBack.Add([&] { ++back; });
  ASSERT_TRUE(StepUntil([&] { return arm_->GetState() == State::Idle; }, 15));
  EXPECT_EQ(back, 1);
  EXPECT_TRUE(ship_->IsUserControl());
  EXPECT_FALSE(arm_->WaitEnd);

  // Setting the state to Idle again, or a return without WaitEnd, gives nothing more.
  ship_->SetUserControl(false);
  // WaitEnd was cleared by the earlier hand-back, so entering Idle again must leave the boat with
  // the stage.
  arm_->SetState(State::Idle);
  EXPECT_FALSE(ship_->IsUserControl());
}

TEST_F(ArmTest, WithAllEndTheHandBackLooksForTheFinaleInsteadOfFreeingTheBoat) {
  // AllEnd has to be set before SetWaitEnd, because the arm is idle and the hand-back runs inside
  // that call. This scene has no finale to find, hence the log line.
  arm_->AllEnd = true;
  arm_->SetWaitEnd(true);
  EXPECT_FALSE(ship_->IsUserControl()) << "the finale keeps the boat";
  EXPECT_TRUE(log_->Contains("no StartLeave"));
}

}  // namespace
}  // namespace game
