// The water-city stages on the world scene: each stage's goal from its lock's grab, one end and one
// hand-back per stage (given by the arm when the claw is home), the removal 10 s later, and every
// fault of the text as a case: the last stage reaches the finale whether the arm rests or works, a
// torn lock is never grabbed twice, the boat arrives at or past its mark, the slipway's slide settles,
// the ends and breaks run once, the cannons die with their stage, and the world's sound loops.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ShuiChengFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/SpriteRenderer.h"
#include "worlds/finale/FeiQiShuiChengLeave10.h"
#include "worlds/shuicheng/ChiLunScript.h"
#include "worlds/shuicheng/FeiQiShuiChengLeave1.h"
#include "worlds/shuicheng/FeiQiShuiChengLeave2.h"
#include "worlds/shuicheng/FeiQiShuiChengLeave3.h"
#include "worlds/shuicheng/FeiQiShuiChengLeave4.h"
#include "worlds/shuicheng/FeiQiShuiChengLeave5.h"
#include "worlds/shuicheng/FeiQiShuiChengLeave6.h"
#include "worlds/shuicheng/FeiQiShuiChengLeave7.h"
#include "worlds/shuicheng/FeiQiShuiChengLeave8.h"
#include "worlds/shuicheng/FeiQiShuiChengLeave9.h"
#include "worlds/shuicheng/MuSuoScirpt.h"
#include "worlds/shuicheng/ZhaoHuanScript.h"

namespace game::test {
namespace {

using engine::GameObject;

// Drives the stages of the water-city scene, which SetUp loads anew for each test, either through
// real lock taps or by calling a stage's goal methods directly. A tapped lock sends the arm out,
// the grab raises the stage's goal, and the boat returns to user control once the claw is home.
// Arm, boat and virtual clock are shared by the stages within a test, and a lock tapped while the
// arm works is refused, so most steps wait for an idle arm first. Before a goal is repeated, user
// control is cleared so that a second hand-back would show.
TEST_F(ShuiChengTest, TheWorldLoopsTheSeaAndItsMusicFromTheStart) {
  for (const char* name : {"amb_sea_lv6", "bgm_level"}) {
    engine::AudioSource* s = App::GetMgrAudio()->GetSource(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_TRUE(s->IsPlaying()) << name;
    EXPECT_TRUE(s->Loop()) << name;
  }
}

TEST_F(ShuiChengTest, TheFirstStageTakesTapsASecondAfterItStartsAndItsLockEndsIt) {
  auto* stage = StageAtMark<FeiQiShuiChengLeave1>();
  // The Ref turns false when the stage object is destroyed, so it can still be asked at the end,
  // when the raw pointer may no longer be used.
  engine::Ref<FeiQiShuiChengLeave1> alive(stage);
  stage->StartLeave();
  EXPECT_TRUE(stage->FingerClick->ActiveSelf()) << "the hint shows at once";
  // The two steps straddle the one-second mark: nothing listens at 0.9 s, everything does at 1.1
  // s.
  StepGame(0.9);
  EXPECT_FALSE(Taps(stage->Lock.Get())) << "no tap before a second";
  EXPECT_EQ(stage->tiePaoScript->GetPaoState(), PaoState::none);
  StepGame(0.2);
  EXPECT_EQ(stage->tiePaoScript->GetPaoState(), PaoState::idel) << "the cannon starts with the taps";
  ASSERT_TRUE(Tap(stage->Lock.Get()));
  EXPECT_EQ(arm_->GetState(), ArmState::ZhuanTarget);
  EXPECT_TRUE(Dead(stage->tiePaoScript)) << "the lock's grab silences the cannon";
  EXPECT_FALSE(stage->FingerClick->ActiveSelf()) << "and hides the hint";
  // Two separate waits keep the goal apart from the hand-back: the stage ends while the claw is
  // still out, and control must still be withheld at that moment.
  ASSERT_TRUE(StepUntil([&] { return stage->Ended(); }, 8)) << "the lock's event ends the stage";
  EXPECT_EQ(stage->MuTiao3->Constraints(), engine::RigidbodyConstraints2D::None) << "the planks are free";
  EXPECT_FALSE(ship_->IsUserControl()) << "not before the claw is home";
  ASSERT_TRUE(StepUntil([&] { return ship_->IsUserControl(); }, 12)) << "the arm hands the boat back";
  EXPECT_TRUE(ArmIdle());
  EXPECT_EQ(ship_->GetCarState(), CarState::Inertia);
  StepGame(11);
  EXPECT_FALSE(alive) << "the stage object goes 10 s after its end";
}

// One lock grab ends each of these stages; the stage's cannons are dead afterwards.
struct LockCase {
  // The finders are functions, not pointers, so each stage is looked up only when its case runs.
  // The list of cannons may be empty, as for stage 5, and `removed` says whether the stage object
  // must be gone or must remain 11 s after the hand-back.
  const char* name;
  std::function<Stage*()> find;
  std::function<GameObject*(Stage*)> lock;
  std::vector<std::function<TiePaoScript*(Stage*)>> cannons;
  bool removed;
};

// Returns the base pointer so that its address fits the `find` member. The case's lambdas cast
// back to the derived stage, which holds only while a case uses the same type in Find and in its
// casts.
template <class T> Stage* Find() { return engine::FindObjectOfType<T>(); }

// All cases run in one loaded scene, one after another, so each must leave the arm at home for the
// next. GrabAndReturn sees to that by waiting for the claw.
TEST_F(ShuiChengTest, EachLockStageEndsOnceFromItsLockAndTheArmHandsTheBoatBackWhenTheClawIsHome) {
  const std::vector<LockCase> cases = {
      {"stage 2, the pinned lock", Find<FeiQiShuiChengLeave2>,
       [](Stage* s) { return static_cast<FeiQiShuiChengLeave2*>(s)->Lock2.Get(); },
       {[](Stage* s) { return static_cast<FeiQiShuiChengLeave2*>(s)->tiePaoScript.Get(); }}, true},
      {"stage 3, the right lock", Find<FeiQiShuiChengLeave3>,
       [](Stage* s) { return static_cast<FeiQiShuiChengLeave3*>(s)->Lock2.Get(); },
       {[](Stage* s) { return static_cast<FeiQiShuiChengLeave3*>(s)->tiePaoScript.Get(); }}, true},
      {"stage 5, the sluice", Find<FeiQiShuiChengLeave5>,
       [](Stage* s) { return static_cast<FeiQiShuiChengLeave5*>(s)->Lock1.Get(); }, {}, false},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.name);
    Stage* stage = c.find();
    ASSERT_NE(stage, nullptr);
    engine::Ref<Stage> alive(stage);
    BoatAt(stage->GetTransform()->Find("Mark")->Position().x);
    stage->StartLeave();
    Step();
    ASSERT_TRUE(GrabAndReturn(c.lock(stage)));
    EXPECT_TRUE(stage->Ended());
    EXPECT_TRUE(ship_->IsUserControl()) << "handed back as the claw came home";
    // The cannons are read before the long step below, since a removed stage may no longer be
    // dereferenced after it.
    for (auto& cannon : c.cannons) EXPECT_EQ(cannon(stage)->GetPaoState(), PaoState::death);
    // The boat sails into the next stage, which takes it: no second hand-back may come.
    ship_->SetUserControl(false);
    // Eleven seconds cover both the removal due at ten and any late hand-back that a second end
    // would bring.
    StepGame(11);
    EXPECT_FALSE(ship_->IsUserControl());
    // Compared for equality, so the case fails both when stages 2 or 3 linger and when stage 5
    // disappears.
    EXPECT_EQ(!alive, c.removed) << "removed 10 s after the end (stage 5 stays)";
  }
}

// Covers both ways a goal could come twice: a second tap on the same lock, and the lock's event
// raised again without a tap.
TEST_F(ShuiChengTest, ATornLockIsNeverGrabbedAgainAndAGoalThatComesTwiceEndsTheStageOnce) {
  auto* stage = StageAtMark<FeiQiShuiChengLeave2>();
  stage->StartLeave();
  Step();
  GameObject* lock2 = stage->Lock2.Get();
  ASSERT_TRUE(Tap(lock2));
  EXPECT_FALSE(Taps(lock2)) << "the lock stopped listening once the arm took its aim";
  EXPECT_FALSE(stage->hingeJoint2D->Enabled()) << "its pin let go at the tap";
  ASSERT_TRUE(StepUntil([&] { return ArmIdle(); }, 20));
  EXPECT_TRUE(ship_->IsUserControl());
  // Control was just given back, so it is taken away again; otherwise a second hand-back would
  // change nothing that could be seen.
  ship_->SetUserControl(false);
  EXPECT_FALSE(Tap(lock2)) << "a second tap does nothing";
  EXPECT_FALSE(Tap(stage->Lock1.Get())) << "the stage's other taps went with its end";
  // Its event once more, as a second grab would raise it: the stage has ended.
  lock2->GetComponent<MuSuoScirpt>()->Brake_Leave.Invoke();
  StepGame(1);
  EXPECT_FALSE(ship_->IsUserControl()) << "no second hand-back";
  // The log line shows that the repeated event did reach the stage and was turned away there, so
  // the absent hand-back is not merely an event with nobody listening.
  EXPECT_TRUE(log_->Contains("BreakAll again"));
}

TEST_F(ShuiChengTest, ABusyArmRefusesALockTapAndTheLockKeepsListening) {
  auto* stage = StageAtMark<FeiQiShuiChengLeave3>();
  stage->StartLeave();
  Step();
  ASSERT_TRUE(Tap(stage->Lock1.Get()));
  ASSERT_NE(arm_->GetState(), ArmState::Idle);
  // Tap returns true because a handler was there to call, not because the arm accepted the job.
  // The refusal shows only in the next line, where the lock still listens, unlike a lock that was
  // taken.
  EXPECT_TRUE(Tap(stage->Lock2.Get())) << "tapped while the arm works";
  EXPECT_TRUE(Taps(stage->Lock2.Get())) << "refused, so it still takes a tap later";
  // The arm has to rest before Lock2 is tried again. GrabAndReturn cannot tell a refused tap from
  // an accepted one while the arm is busy: it would just wait for the earlier grab to finish and
  // report success.
  ASSERT_TRUE(StepUntil([&] { return ArmIdle(); }, 20));
  EXPECT_FALSE(stage->Ended()) << "the first lock only tips the top plank";
  EXPECT_EQ(stage->Pao->Layer(), FeiQiShuiChengLeave3::kTargetedCannonLayer);
  ASSERT_TRUE(GrabAndReturn(stage->Lock2.Get()));
  EXPECT_TRUE(stage->Ended());
  EXPECT_TRUE(ship_->IsUserControl());
}

// Calls SetPaoLayer directly in place of the props' events, so the arm never leaves its rest. The
// first call clears `first` and frees the plank's rotation; the second ends the stage.
TEST_F(ShuiChengTest, StageFoursFirstPropOnlyTipsThePlankAndItsSecondBringsItDownOnce) {
  auto* stage = StageAtMark<FeiQiShuiChengLeave4>();
  stage->StartLeave();
  stage->SetPaoLayer();
  EXPECT_FALSE(stage->first);
  EXPECT_FALSE(stage->MuTiao1->FreezeRotation()) << "the plank may turn";
  EXPECT_FALSE(stage->Ended());
  // 0.25 s and then 0.35 s in total lie on either side of the 0.3 s delay, so a crack that came
  // too early would fail as well as one that came too late.
  StepGame(0.25);
  EXPECT_FALSE(App::GetMgrAudio()->IsPlaying("wood_crach1"));
  StepGame(0.1);
  EXPECT_TRUE(App::GetMgrAudio()->IsPlaying("wood_crach1")) << "the crack 0.3 s later";
  stage->SetPaoLayer();
  EXPECT_TRUE(stage->Ended());
  EXPECT_EQ(stage->MuTiao1->Constraints(), engine::RigidbodyConstraints2D::None);
  EXPECT_TRUE(ship_->IsUserControl()) << "the arm rests: the boat is handed back at once";
  ship_->SetUserControl(false);
  // After the end, both the prop's goal and BreakAll itself are repeated, since either could hand
  // the boat back a second time.
  stage->SetPaoLayer();
  stage->BreakAll();
  Step();
  EXPECT_FALSE(ship_->IsUserControl()) << "later calls end nothing again";
  EXPECT_TRUE(Dead(stage->tiePaoScript));
}

// A stage ended by its goal without any lock's extras still switches every cannon of it off.
TEST_F(ShuiChengTest, EveryCannonDiesWithItsStageHoweverTheStageEnded) {
  // `start` begins the stage, ends it and returns its cannons, so the loop below needs to know
  // nothing about how each stage is finished.
  struct Case {
    const char* name;
    std::function<std::vector<TiePaoScript*>()> start;
  };
  const std::vector<Case> cases = {
      {"stage 2 by BreakAll", [] {
         auto* s = engine::FindObjectOfType<FeiQiShuiChengLeave2>();
         s->StartLeave();
         s->BreakAll();
         return std::vector<TiePaoScript*>{s->tiePaoScript.Get()};
       }},
      {"stage 3 by BreakAll", [] {
         auto* s = engine::FindObjectOfType<FeiQiShuiChengLeave3>();
         s->StartLeave();
         s->BreakAll();
         return std::vector<TiePaoScript*>{s->tiePaoScript.Get()};
       }},
      {"stage 6 by its right frame", [] {
         auto* s = engine::FindObjectOfType<FeiQiShuiChengLeave6>();
         s->StartLeave();
         s->BreakMuJia_Right();
         return std::vector<TiePaoScript*>{s->tiePaoScript.Get()};
       }},
      {"stage 7 by its gate", [this] {
         // This case captures the fixture because it lets 2.1 s pass between the gate's break and
         // the check of its two cannons; the other cases are checked with no time in between.
         auto* s = engine::FindObjectOfType<FeiQiShuiChengLeave7>();
         s->StartLeave();
         s->Zhua3Break();
         StepGame(2.1);
         return std::vector<TiePaoScript*>{s->tiePaoScript1.Get(), s->tiePaoScript2.Get()};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (TiePaoScript* cannon : c.start()) {
      ASSERT_NE(cannon, nullptr);
      EXPECT_EQ(cannon->GetPaoState(), PaoState::death);
    }
    // Ten seconds give shells already fired time to go and a cannon still at work time to fire
    // again. The search spans the whole scene, so a shell from any stage would fail it.
    StepGame(10);
    EXPECT_EQ(engine::FindObjectOfType<TiePaoPaoDanScript>(), nullptr) << "no shell flies after the end";
  }
}

TEST_F(ShuiChengTest, TheBoatArrivesAtOrPastItsSecondMarkEvenFromBeyondIt) {
  // Arrival is a signed test with a margin of 0.3 before the mark: for a mark at 10, 9.69 is still
  // short and 9.7 has arrived. 14 counts as arrived too, which a test of mere closeness would
  // deny, while -3 does not.
  struct Case { float boatX, markX; bool arrived; } cases[] = {
      {9.69f, 10, false}, {9.7f, 10, true}, {10, 10, true}, {14, 10, true}, {-3, 10, false}};
  for (const Case& c : cases) EXPECT_EQ(FeiQiShuiChengStage::HasArrived(c.boatX, c.markX), c.arrived) << c.boatX;

  // Stage 6: the claw home after the left frame, the boat starts beyond its second mark.
  auto* stage = StageAtMark<FeiQiShuiChengLeave6>();
  stage->StartLeave();
  Step();
  ASSERT_TRUE(Tap(stage->Lock1.Get()));
  // Stops while the claw is on its way back but not yet home, which leaves time to move the boat
  // beyond the mark before the stage reacts to the claw's return.
  ASSERT_TRUE(StepUntil([&] { return arm_->Retracting(); }, 12));
  BoatAt(stage->targetPos->GetTransform()->Position().x + 3);
  ship_->SetCarState(CarState::Brake);
  ASSERT_TRUE(StepUntil([&] { return ArmIdle(); }, 8));
  StepGame(0.1);
  // At 3 units past the mark HasArrived already holds, so the push must be over within the 0.1 s
  // stepped.
  EXPECT_FALSE(stage->move) << "arrived at once: never pushed on for ever";
  EXPECT_EQ(ship_->GetCarState(), CarState::Brake);
  EXPECT_TRUE(arm_->Armed()) << "armed again for the third lock";
  EXPECT_TRUE(stage->boxCollider2D->Enabled());
  ASSERT_TRUE(GrabAndReturn(stage->Lock3.Get()));
  EXPECT_TRUE(stage->Ended());
  EXPECT_TRUE(ship_->IsUserControl());
}

TEST_F(ShuiChengTest, StageSixPushesTheBoatOnUnderTheScaffoldWhenTheClawIsHome) {
  auto* stage = StageAtMark<FeiQiShuiChengLeave6>();
  const float start = ship_->GetTransform()->Position().x;
  stage->StartLeave();
  Step();
  // A player's tap needs both a handler and an enabled collider, so either one missing is enough.
  // The fixture's Tap looks only at the handler, which is why the collider is asked about
  // separately.
  EXPECT_FALSE(Taps(stage->Lock3.Get()) && stage->boxCollider2D->Enabled()) << "the third lock waits for the boat";
  ASSERT_TRUE(Tap(stage->Lock1.Get()));
  EXPECT_TRUE(Dead(stage->tiePaoScript));
  // `move` is true only while the stage pushes the boat, so waiting for it to rise and then to
  // fall brackets the whole passage.
  ASSERT_TRUE(StepUntil([&] { return stage->move; }, 20)) << "sails on once the claw is home";
  EXPECT_EQ(ship_->GetCarState(), CarState::SystemControl);
  ASSERT_TRUE(StepUntil([&] { return !stage->move; }, 10));
  const float markX = stage->targetPos->GetTransform()->Position().x;
  EXPECT_GT(ship_->GetTransform()->Position().x, start + 5);
  EXPECT_TRUE(FeiQiShuiChengStage::HasArrived(ship_->GetTransform()->Position().x, markX));
  EXPECT_FALSE(ship_->IsUserControl()) << "the stage is not over";
  // Makes sure the arm rests before the third lock, because GrabAndReturn would take a refused tap
  // on a busy arm for a grab.
  ASSERT_TRUE(StepUntil([&] { return ArmIdle(); }, 4));
  ASSERT_TRUE(GrabAndReturn(stage->Lock3.Get()));
  EXPECT_FALSE(stage->boxCollider2D->Enabled()) << "the third lock's collider went off with its tap";
  EXPECT_TRUE(stage->Ended());
  EXPECT_TRUE(ship_->IsUserControl());
}

// Feeds stage 7 its lock goals without using the arm, in either order, and checks that the boat's
// move is tied to both locks rather than to the number of calls.
class StageSevenTest : public ShuiChengTest {
 protected:
  // Both platform locks' goals in the order given; returns the push Pao2 got.
  float BothLocks(bool secondFirst) {
    auto* stage = StageAtMark<FeiQiShuiChengLeave7>();
    stage->StartLeave();
    float push = 0;
    if (secondFirst) {
      stage->Zhua2Break();
      // The push is read at once, with no step in between, because it falls back to zero after 1.3
      // s.
      push = stage->Pao2Push();
      EXPECT_FALSE(arm_->onZhuZiBack.HasSubscribers()) << "one lock is not enough";
      stage->Zhua1Break();
    } else {
      stage->Zhua1Break();
      // Repeating the same lock would satisfy a plain count of two, so the absent subscriber shows
      // that the stage tells the two locks apart.
      stage->Zhua1Break();
      EXPECT_FALSE(arm_->onZhuZiBack.HasSubscribers()) << "a second Zhua1Break does not move the boat early";
      stage->Zhua2Break();
      push = stage->Pao2Push();
    }
    EXPECT_TRUE(arm_->onZhuZiBack.HasSubscribers()) << "both locks torn: the boat moves when the claw is home";
    // Stands in for the claw coming home, as the arm was never sent out. The subscription must be
    // gone afterwards, or a later return of the claw would start the move again.
    arm_->onZhuZiBack.Invoke();
    EXPECT_TRUE(stage->move);
    EXPECT_FALSE(arm_->onZhuZiBack.HasSubscribers());
    // No time has passed since Zhua2Break, so 1.4 s lies just beyond the 1.3 s of the push.
    StepGame(1.4);
    EXPECT_FLOAT_EQ(stage->Pao2Push(), 0) << "pushed for 1.3 s";
    return push;
  }
};

TEST_F(StageSevenTest, TheSecondCannonIsShovedHardWhenItsLockComesFirst) {
  EXPECT_FLOAT_EQ(BothLocks(true), FeiQiShuiChengLeave7::kShoveFirst);
}

TEST_F(StageSevenTest, TheSecondCannonIsShovedSoftlyWhenItsLockComesSecond) {
  EXPECT_FLOAT_EQ(BothLocks(false), FeiQiShuiChengLeave7::kShoveSecond);
}

TEST_F(ShuiChengTest, TheSlipwayStepNeverPassesItsMarkSoAFastSlideSettles) {
  // A step adds speed times 0.02 and is cut off at the target. From 0 at speed 3 it gives 0.06;
  // from 7.99 it would give 8.05 and yields 8; speed 1000 would give 20 and yields 8. A start
  // already past the target, 9, is set back to 8.
  struct Case { float x, target, speed; float next; } cases[] = {
      {0, 8, 3, 0.06f}, {7.99f, 8, 3, 8}, {0, 8, 1000, 8}, {9, 8, 50, 8}, {8, 8, 3, 8}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(FeiQiShuiChengLeave8::SlideStep(c.x, c.target, c.speed, 0.02f), c.next);

  auto* stage = StageAtMark<FeiQiShuiChengLeave8>();
  stage->speed = 60;  // a step of 1.2, far over the old 0.1 window
  stage->StartLeave();
  Step();
  EXPECT_TRUE(stage->FingerClick1->ActiveSelf());
  EXPECT_FALSE(stage->boxCollider2D2->Enabled()) << "the second rope lock waits";
  ASSERT_TRUE(Tap(stage->Lock1.Get()));
  EXPECT_FALSE(stage->boxCollider2D1->Enabled()) << "its tap works once";
  EXPECT_FALSE(stage->FingerClick1->ActiveSelf());
  ASSERT_TRUE(StepUntil([&] { return stage->move; }, 12)) << "hauled up 2 s after the rope is held";
  EXPECT_TRUE(stage->boxCollider2D2->Enabled());
  // The slide must end at the mark itself: with steps this long the boat could otherwise jump over
  // the mark and `move` would stay true.
  ASSERT_TRUE(StepUntil([&] { return !stage->move; }, 3)) << "up at the top";
  EXPECT_NEAR(ship_->GetTransform()->Position().x, stage->targetPos2->GetTransform()->Position().x, 0.1f);
  EXPECT_EQ(ship_->GetCarState(), CarState::Brake);
  EXPECT_TRUE(stage->FingerClick2->ActiveSelf());
  EXPECT_EQ(stage->ZhuaZi->SortingOrder(), FeiQiShuiChengLeave8::kClawOrderUp);
  // The claw must be home first; Tap would return true even if the busy arm refused the second
  // lock, and the wait below would then run out.
  ASSERT_TRUE(StepUntil([&] { return ArmIdle(); }, 10));
  ASSERT_TRUE(Tap(stage->Lock2.Get()));
  // `move` serves both slides and is false while the boat rests at the top. Waiting for `end`
  // first keeps the next wait from being met by that pause instead of by the end of the descent.
  ASSERT_TRUE(StepUntil([&] { return stage->end; }, 12));
  ASSERT_TRUE(StepUntil([&] { return !stage->move; }, 3)) << "down in the water";
  EXPECT_TRUE(stage->Ended());
  EXPECT_FALSE(arm_->Armed()) << "the arm stays disarmed";
  EXPECT_FALSE(stage->Wall->ActiveSelf());
  // The stage has ended, yet control and the wall both come back only after 2 s, hence the checks
  // on either side of the 2.05 s step.
  EXPECT_FALSE(ship_->IsUserControl());
  StepGame(2.05);
  EXPECT_TRUE(stage->Wall->ActiveSelf()) << "2 s after the splash";
  EXPECT_TRUE(ship_->IsUserControl());
}

class LastStageTest : public ShuiChengTest {
 protected:
  // With `platforms` false none is left to summon, so no platform is in play.
  FeiQiShuiChengLeave9* Start(bool platforms = true) {
    auto* stage = StageAtMark<FeiQiShuiChengLeave9>();
    // Must come before StartLeave, which summons the first platform straight away. With a platform
    // in play, breaking the gears would not end the stage at once.
    if (!platforms) stage->zhaoHuanScripts.clear();
    stage->StartLeave();
    return stage;
  }
  // Looked up afresh at each call; null when the scene holds no finale object.
  FeiQiShuiChengLeave10* Finale() { return engine::FindObjectOfType<FeiQiShuiChengLeave10>(); }
};

TEST_F(LastStageTest, AllGearsBrokenWhileTheArmRestsStartTheFinaleAtOnce) {
  auto* stage = Start(false);
  EXPECT_FALSE(stage->isZhaoHuan);
  ASSERT_TRUE(ArmIdle());
  stage->Break1();
  stage->Break2();
  EXPECT_FALSE(stage->Ended());
  stage->Break3();
  EXPECT_TRUE(stage->Ended());
  // AllEnd goes with the different hand-over of the last stage: the arm starts the finale, and the
  // boat stays out of the user's control.
  EXPECT_TRUE(arm_->AllEnd);
  ASSERT_NE(Finale(), nullptr);
  EXPECT_TRUE(Finale()->Started()) << "the arm at rest hands over at once, to the finale";
  EXPECT_FALSE(ship_->IsUserControl());
}

TEST_F(LastStageTest, AllGearsBrokenWhileTheClawIsOutStartTheFinaleWhenItIsHome) {
  auto* stage = Start(false);
  // The first gear is torn out by a real grab so that the claw is out when the other two are
  // broken by direct calls. The stage then ends at once, but the finale has to wait for the claw.
  ASSERT_TRUE(Tap(stage->Lock1.Get()));
  ASSERT_TRUE(StepUntil([&] { return stage->break1; }, 10)) << "the first gear torn out";
  stage->Break2();
  stage->Break3();
  EXPECT_TRUE(stage->Ended());
  EXPECT_FALSE(Finale()->Started()) << "the claw is still out";
  ASSERT_TRUE(StepUntil([&] { return Finale()->Started(); }, 15));
  EXPECT_FALSE(ship_->IsUserControl());
}

TEST_F(LastStageTest, PlatformsComeOneByOneAndTheGearsTurnWithSparksWhileTheyAreWhole) {
  auto* stage = Start();
  // The list holds the platforms still to come: two after the first summon, and one after the
  // next, checked further down.
  ASSERT_EQ(stage->zhaoHuanScripts.size(), 2u) << "the first platform is summoned at the start";
  EXPECT_TRUE(stage->isZhaoHuan);
  EXPECT_TRUE(stage->HuoHua1->ActiveSelf());
  EXPECT_TRUE(stage->HuoHua2->ActiveSelf());
  EXPECT_TRUE(App::GetMgrAudio()->IsPlaying("gear_turn_spark"));
  std::vector<ChiLunScript*> gears;
  for (ChiLunScript* g : engine::FindObjectsOfType<ChiLunScript>()) gears.push_back(g);
  ASSERT_EQ(gears.size(), 3u);
  const float a0 = gears[0]->Angle();
  StepGame(1);
  EXPECT_NE(gears[0]->Angle(), a0) << "turning";
  // Together with the second before it this makes 2.05 s, just past both the gears' turn and the
  // platform's slide.
  StepGame(1.05);
  EXPECT_FALSE(gears[0]->move) << "stopped 2 s later";
  EXPECT_FALSE(stage->HuoHua1->ActiveSelf());

  // Several platforms exist in the scene, so the summoned one is recognised by where it stands.
  // The comparison uses local positions because kSpot is given in those.
  ZhaoHuanScript* platform = nullptr;
  for (ZhaoHuanScript* p : engine::FindObjectsOfType<ZhaoHuanScript>())
    if (engine::Vector3::Distance(p->GetTransform()->LocalPosition(), ZhaoHuanScript::kSpot) < 1e-3f) platform = p;
  ASSERT_NE(platform, nullptr) << "slid to its spot in 2 s";
  EXPECT_TRUE(platform->boxCollider2D->Enabled());
  EXPECT_EQ(platform->tiePaoScript->GetPaoState(), PaoState::idel);
  EXPECT_NEAR(platform->PingTai->GetTransform()->Position().x, platform->GetTransform()->Position().x, 0.05f)
      << "its deck came along";

  // Gear 3 breaks: no spark shows at the next turn.
  stage->Break3();
  ASSERT_TRUE(Tap(platform->Lock1.Get()));
  ASSERT_TRUE(StepUntil([&] { return platform->Broken(); }, 8)) << "its lock's grab brings it down";
  EXPECT_TRUE(Dead(platform->tiePaoScript));
  // Breaks the fallen platform again on purpose. If each break ordered a platform, two would be
  // summoned and the list would be empty instead of holding one.
  platform->BreakAll();
  EXPECT_FALSE(stage->isZhaoHuan);
  ASSERT_TRUE(StepUntil([&] { return stage->isZhaoHuan; }, 6)) << "the next one 5 s after the break";
  EXPECT_EQ(stage->zhaoHuanScripts.size(), 1u) << "one platform, however often the break came";
  // The new summon turns the gears again, but with gear 3 broken both sparks stay off and the
  // plain turning sound plays instead of the sparking one.
  EXPECT_FALSE(stage->HuoHua1->ActiveSelf());
  EXPECT_FALSE(stage->HuoHua2->ActiveSelf());
  EXPECT_TRUE(App::GetMgrAudio()->IsPlaying("gear_turn"));

  // All gears break while this platform is in play: the end waits for the next summon step.
  stage->Break1();
  stage->Break2();
  // `allBreak` only records that the gears are gone. While isZhaoHuan is true the end is put off,
  // and the next SummonStep finishes the stage instead of bringing another platform.
  EXPECT_TRUE(stage->allBreak);
  EXPECT_FALSE(stage->Ended());
  // Called directly so that the test need not bring down the second platform and wait for the next
  // summon.
  stage->SummonStep();
  EXPECT_TRUE(stage->Ended());
  ASSERT_TRUE(StepUntil([&] { return Finale()->Started(); }, 15)) << "the finale once the claw is home";
}

}  // namespace
}  // namespace game::test
