/*
 * Drives a captain, wired to a finger hub and a steering wheel, through its states, and checks the
 * animation track, the voices and the timers. Emotes set a state at once and leave later steps
 * pending: a delayed voice, a follow-up loop or a return to the pose of the current driver state.
 * Many tests therefore sample just before and just after such a step is due. Others change the
 * state, or destroy the captain, while a step is still pending, to pin down which steps look at
 * the state again when they run.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/input/FingerEvent.h"
#include "gameplay/captain/CaptainScript.h"
#include "gameplay/ship/SteeringWheel.h"
#include "gameplay/touch/FingerInputManager.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using CS = CaptainScript::CaptainState;
using DS = CaptainScript::DriverState;
using engine::GameObject;

class CaptainTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(App::EnsureInstance());
    engine::Log::SetEnabled(true);  // the release build model switches it off
    hub_ = GameObject::Create("Hub")->AddComponent<FingerInputManager>();
    wheel_ = GameObject::Create("Wheel")->AddComponent<SteeringWheel>();
    GameObject* go = GameObject::Create("Captain");
    // Inactive until skeleton, hub and wheel are assigned, so the captain is first enabled with
    // all its references set.
    go->SetActive(false);
    skeleton_ = go->AddComponent<engine::SkeletonAnimation>();
    skeleton_->SetSkeletonDataAsset(engine::Engine::Current().Resources().Load<engine::SkeletonData>("Animations/Captain"));
    captain_ = go->AddComponent<CaptainScript>();
    captain_->skeletonAnimation_Captain = skeleton_;
    captain_->fingerInputManager = hub_;
    captain_->steeringWheel = wheel_;
    go->SetActive(true);
    ASSERT_NE(skeleton_->GetAnimationState(), nullptr) << "the captain's skeleton loads";
  }
  std::string Current() const {
    auto e = skeleton_->GetAnimationState()->GetCurrent(0);
    // An empty track reads as an empty name, so comparing it with an animation fails cleanly
    // instead of dereferencing a null entry.
    return e ? e->AnimationName() : "";
  }
  bool CurrentLoops() const {
    auto e = skeleton_->GetAnimationState()->GetCurrent(0);
    return e && e->Loop();
  }
  int Queued() const { return skeleton_->GetAnimationState()->QueuedCount(0); }
  // Any variant of a voice clip sounding, e.g. "player_happy" 1 to 3.
  bool Voicing(const std::string& name, int variants) const {
    MgrAudio* audio = App::GetMgrAudio();
    // Zero variants means the clip has no number suffix and is looked up by its bare name.
    if (variants == 0) return audio->IsPlaying(name);
    for (int i = 1; i <= variants; ++i)
      if (audio->IsPlaying(name + std::to_string(i))) return true;
    return false;
  }

  FingerInputManager* hub_ = nullptr;
  SteeringWheel* wheel_ = nullptr;
  engine::SkeletonAnimation* skeleton_ = nullptr;
  CaptainScript* captain_ = nullptr;
};

TEST(CaptainBusyRule, TheBusySetIsTheMaskOverTheStateNumbers) {
  // The range runs past both ends of a 32-bit mask on purpose: shifting by a negative count or by
  // the full width is undefined in C++, so such numbers must be ruled out before the mask is read.
  for (int v = -3; v < 40; ++v) {
    bool busy = v == 5 || v == 6 || v == 7 || v == 8 || v == 11 || v == 13;
    EXPECT_EQ(CaptainScript::IsBusy(static_cast<CS>(v)), busy) << v;
  }
}

TEST_F(CaptainTest, TheCaptainHasAllFourteenAnimations) {
  const char* names[] = {"huxi", "huxizhayan", "kaiche", "kaichezhayan", "kaichekaixin", "kaicheshengqi", "jiaofengnu",
                         "xuanyun", "changshijiandengdai", "changshijiandaiji2", "bieqi_kaishi", "bieqi_chixu",
                         "bieqi_jieshu", "zhuang"};
  for (const char* n : names) EXPECT_GT(skeleton_->AnimationDuration(n), 0.2f) << n;
}

TEST_F(CaptainTest, EachStatePlaysOrQueuesItsAnimation) {
  struct Case {
    CS state;
    const char* animation;
    bool queued;
    bool loop;
  } cases[] = {
      {CS::Kai, "kaiche", true, true},
      {CS::IdleZhaYan, "huxizhayan", false, false},
      {CS::Idle, "huxi", true, true},
      {CS::KaiZhaYan, "kaichezhayan", false, false},
      {CS::KaiXin, "kaichekaixin", false, false},
      {CS::ShengQi, "kaicheshengqi", false, false},
      {CS::JiaoFenNu, "jiaofengnu", false, false},
      {CS::XuanYun, "xuanyun", false, true},
      {CS::DaKeShui, "changshijiandengdai", false, false},
      {CS::ShangXiaZhangWang, "changshijiandaiji2", false, false},
      {CS::BieQi, "bieqi_kaishi", false, false},
      {CS::BieQiEnd, "bieqi_jieshu", false, false},
      {CS::Zhuang, "zhuang", false, false},
  };
  // Something on the track first, so a queued pose waits behind it.
  skeleton_->SetAnimation(0, "zhuang", false);
  // The order of the cases matters. Each queued pose follows an animation that was played at once
  // and emptied the queue, so exactly one entry waits: "kaiche" behind "zhuang", then "huxi"
  // behind "huxizhayan". No state comes twice in a row, since setting the current state again is
  // ignored.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.animation);
    captain_->SetCaptainState(c.state);
    EXPECT_EQ(captain_->GetCaptainState(), c.state);
    if (c.queued) {
      EXPECT_EQ(Queued(), 1) << "queued after the current animation";
      EXPECT_NE(Current(), c.animation);
    } else {
      EXPECT_EQ(Current(), c.animation) << "played at once";
      EXPECT_EQ(CurrentLoops(), c.loop);
      EXPECT_EQ(Queued(), 0) << "playing clears the queue";
    }
  }
}

TEST_F(CaptainTest, EmotesPlayTheirVoice) {
  struct Case {
    void (*emote)(CaptainScript*);
    const char* clip;
    int variants;
    float delay;
  } cases[] = {
      {[](CaptainScript* c) { c->Cheer(); }, "player_happy", 3, 0},
      {[](CaptainScript* c) { c->Sulk(); }, "angry", 3, 0},
      {[](CaptainScript* c) { c->ShoutAngry(); }, "player_hit_shout", 3, 0.2f},
      {[](CaptainScript* c) { c->GetDizzy(); }, "player_dizziness", 0, 0.2f},
      {[](CaptainScript* c) { c->Yawn(); }, "player_yawn", 2, 0},
      {[](CaptainScript* c) { c->HoldBreath(); }, "player_hold_breath", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clip);
    // Idle is not a busy state, so the emote under test is not refused because of the one before
    // it.
    captain_->SetCaptainState(CS::Idle);
    c.emote(captain_);
    Step();
    if (c.delay > 0) {
      EXPECT_FALSE(Voicing(c.clip, c.variants)) << "the voice comes later";
      StepSeconds(c.delay + 0.05);
    }
    EXPECT_TRUE(Voicing(c.clip, c.variants));
    // Longer than the longest timed return, 2 s, so no pending return reaches into the next case.
    StepSeconds(2.6);  // emotes return and voices end
    // Ends the dizzy case; it acts only while the captain is dizzy.
    captain_->RecoverFromDizzy();
  }
}

TEST_F(CaptainTest, EmotesReturnToTheDriverPoseAfterTheirTime) {
  struct Case {
    CS state;
    float seconds;
  } cases[] = {{CS::IdleZhaYan, 0.75f}, {CS::KaiZhaYan, 0.95f}, {CS::KaiXin, 1.95f}, {CS::ShengQi, 2},
               {CS::JiaoFenNu, 2},      {CS::DaKeShui, 1.6f},    {CS::ShangXiaZhangWang, 2.48f}, {CS::Zhuang, 0.9f}};
  for (DS driver : {DS::Drive, DS::Idle}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(static_cast<int>(c.state));
      captain_->SetDriverState(driver);
      captain_->SetCaptainState(c.state);
      // Samples 0.05 s either side of the return: the cheer, due at 1.95 s, must still hold at
      // 1.90 and be over at 2.00.
      StepSeconds(c.seconds - 0.05);
      EXPECT_EQ(captain_->GetCaptainState(), c.state);
      StepSeconds(0.1);
      EXPECT_EQ(captain_->GetCaptainState(), driver == DS::Drive ? CS::Kai : CS::Idle);
    }
  }
}

TEST_F(CaptainTest, BusyEmotesAreNotCutShortButHoldBreathAndBumpAre) {
  // Set directly rather than through `GetDizzy`, so no voice is involved; XuanYun is number-tested
  // as busy by `IsBusy`, which is what the emotes below respect.
  captain_->SetCaptainState(CS::XuanYun);
  using Emote = void (*)(CaptainScript*);
  const Emote respectful[] = {[](CaptainScript* c) { c->Cheer(); },       [](CaptainScript* c) { c->ShoutAngry(); },
                              [](CaptainScript* c) { c->LookDriving(); }, [](CaptainScript* c) { c->LookIdle(); },
                              [](CaptainScript* c) { c->Yawn(); },        [](CaptainScript* c) { c->Sulk(); },
                              [](CaptainScript* c) { c->LookUpAndDown(); }};
  for (Emote emote : respectful) {
    emote(captain_);
    EXPECT_EQ(captain_->GetCaptainState(), CS::XuanYun) << "dizzy holds";
  }
  captain_->RecoverFromDizzy();
  EXPECT_EQ(captain_->GetCaptainState(), CS::Idle);
  captain_->RecoverFromDizzy();
  EXPECT_EQ(captain_->GetCaptainState(), CS::Idle) << "only while dizzy";

  captain_->Cheer();
  StepSeconds(0.5);
  captain_->HoldBreath();
  EXPECT_EQ(captain_->GetCaptainState(), CS::BieQi);
  // The cheer's return is due 1.95 s after it began; 0.5 + 1.6 = 2.1 s is past that. It must leave
  // a state other than its own alone. By now the opening animation has also given way to the loop.
  StepSeconds(1.6);
  EXPECT_EQ(captain_->GetCaptainState(), CS::BieQi) << "the cheer's return found another state";
  EXPECT_EQ(Current(), "bieqi_chixu");
  EXPECT_TRUE(CurrentLoops());
}

TEST_F(CaptainTest, TheHoldBreathLoopStartsWhateverTheStateIsThen) {
  captain_->HoldBreath();
  StepSeconds(0.5);
  // Leaves BieQi before the loop is due. At 0.5 + 0.55 = 1.05 s the loop plays anyway, so state
  // and animation disagree: unlike an emote's return, this step does not check the state.
  captain_->SetCaptainState(CS::Kai);
  StepSeconds(0.55);
  EXPECT_EQ(captain_->GetCaptainState(), CS::Kai);
  EXPECT_EQ(Current(), "bieqi_chixu");
}

TEST_F(CaptainTest, AfterEndHoldBreathTheStateTurnsIdleWithoutAPose) {
  captain_->HoldBreath();
  StepSeconds(1.2);
  captain_->EndHoldBreath();
  Step();
  // A marker value: a reset on turning Idle would drop the count below 3, while undisturbed it
  // only grows.
  captain_->time_zhayan = 3;
  StepSeconds(1.05);
  EXPECT_EQ(captain_->GetCaptainState(), CS::Idle);
  EXPECT_EQ(Queued(), 0) << "no \"huxi\" queued";
  EXPECT_GT(captain_->time_zhayan, 3) << "no blink reset";
  // Since the state is already Idle, asking for it again does not bring the missing pose either.
  captain_->SetCaptainState(CS::Idle);
  EXPECT_EQ(Queued(), 0) << "already Idle: ignored";
}

TEST_F(CaptainTest, DrivingDuringACheerTurnsTheWheelButKeepsTheCheer) {
  // Going through Drive makes the last call a real change to Idle, whatever the driver state was
  // at first, and that change stops the wheel.
  captain_->SetDriverState(DS::Idle);
  captain_->SetDriverState(DS::Drive);
  captain_->SetDriverState(DS::Idle);
  EXPECT_TRUE(wheel_->stopRotate);
  captain_->Cheer();
  captain_->SetDriverState(DS::Drive);
  EXPECT_EQ(captain_->GetDriverState(), DS::Drive);
  EXPECT_FALSE(wheel_->stopRotate);
  EXPECT_EQ(captain_->GetCaptainState(), CS::KaiXin);
  StepSeconds(2);
  // The cheer began under Idle but ends in Kai: the return pose follows the driver state at the
  // time of return, not at the start.
  EXPECT_EQ(captain_->GetCaptainState(), CS::Kai);
}

TEST_F(CaptainTest, IdleBlinksEveryTenSecondsAndYawnsAfterThirtyWithoutATouch) {
  captain_->SetCaptainState(CS::Idle);
  // Five seconds of idling already counted, so the yawn does not fall on a blink.
  captain_->time_dakeshui = 5;
  int blinks = 0;
  double yawnAt = -1;
  CS last = CS::Idle;
  for (int frame = 0; frame < 60 * 40 && yawnAt < 0; ++frame) {
    Step();
    CS s = captain_->GetCaptainState();
    // Counts entries into the blink, not frames spent in it; one blink lasts about 45 frames.
    if (s != last && s == CS::IdleZhaYan) ++blinks;
    if (s == CS::DaKeShui) yawnAt = frame / 60.0;
    last = s;
  }
  EXPECT_EQ(blinks, 2) << "at about 10 and 20.75 s";
  // Blinks do not count toward the yawn: 25 more seconds in Idle itself, the blinks taking 1.5 s.
  EXPECT_GT(yawnAt, 26);
  EXPECT_LT(yawnAt, 27.5);
}

TEST_F(CaptainTest, ATouchAnywhereRestartsTheYawnCount) {
  captain_->SetCaptainState(CS::Idle);
  StepSeconds(25);
  hub_->OnFingerDown(engine::FingerEvent{0, {5, 5}});
  EXPECT_FLOAT_EQ(captain_->time_dakeshui, 0);
  // 25 + 20 s is well past the 30 s limit, so staying awake depends on the touch having cleared
  // the count.
  StepSeconds(20);
  EXPECT_NE(captain_->GetCaptainState(), CS::DaKeShui);
  EXPECT_LT(captain_->time_dakeshui, 25);
}

TEST_F(CaptainTest, DrivingBlinksButNeverYawns) {
  captain_->SetDriverState(DS::Drive);
  ASSERT_EQ(captain_->GetCaptainState(), CS::Kai);
  // The blink comes at 10 s and lasts 0.95 s, so it shows at 10.05 s and is over by 11.05 s.
  StepSeconds(10.05);
  EXPECT_EQ(captain_->GetCaptainState(), CS::KaiZhaYan);
  StepSeconds(1);
  EXPECT_EQ(captain_->GetCaptainState(), CS::Kai);
  EXPECT_FLOAT_EQ(captain_->time_dakeshui, 0);
}

TEST_F(CaptainTest, AtTheEndTheTimersStopButEmotesStillReturn) {
  captain_->end = true;
  captain_->SetCaptainState(CS::Idle);
  // Long enough for several blinks and a yawn if the timers ran.
  StepSeconds(40);
  EXPECT_EQ(captain_->GetCaptainState(), CS::Idle);
  EXPECT_FLOAT_EQ(captain_->time_dakeshui, 0);
  captain_->Cheer();
  StepSeconds(2);
  EXPECT_EQ(captain_->GetCaptainState(), CS::Idle);
}

TEST_F(CaptainTest, ADestroyedCaptainIgnoresItsPendingSteps) {
  captain_->ShoutAngry();
  engine::Ref<CaptainScript> ref(captain_);
  engine::Destroy(captain_->GetGameObject());
  // Lets the destruction take effect, after which the `Ref` tests false.
  Step();
  ASSERT_FALSE(ref);
  // The shout was due 0.2 s after the emote and the return to the driver pose after 2 s.
  StepSeconds(0.3);
  EXPECT_FALSE(Voicing("player_hit_shout", 3)) << "a gone captain does not shout";
  // Brings the total past 2 s, so the pending return has also come due without a captain and must
  // not log an error.
  StepSeconds(2.2);
  EXPECT_FALSE(Voicing("player_hit_shout", 3));
  EXPECT_EQ(log_->Count(engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace game
