/*
 * Checks how MgrAudio starts, holds and ends sounds, using two generated clips: "beep" of 0.5 s
 * and "drum" of 1 s. Named sounds are kept in a table so that a repeat finds the running source,
 * one-shots are in no table and may overlap, and persistent sounds outlive a scene. The steps are
 * chosen around the clip lengths. Sources are held in Ref, which turns false once the object is
 * destroyed, and that is how the tests see a sound leave.
 */
#include <gtest/gtest.h>

#include "AssetsTest.h"
#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace game {
namespace {

using engine::AudioSource;
using engine::GameObject;
using engine::Ref;

class AudioTest : public test::AssetsTest {
 protected:
  void SetUp() override {
    AssetsTest::SetUp();
    // The clips must be on disk before StartApp and the first play call.
    WriteWav("Audios/beep", 0.5);
    WriteWav("Audios/drum", 1.0);
    StartApp();
    audio_ = App::GetMgrAudio();
    ASSERT_NE(audio_, nullptr);
  }
  // Live per-sound objects with this exact name.
  int Count(const std::string& objectName) const {
    int n = 0;
    for (auto* s : engine::FindObjectsOfType<AudioSource>())
      n += s->GetGameObject()->Name() == objectName;
    return n;
  }
  MgrAudio* audio_ = nullptr;
};

TEST_F(AudioTest, ANameIsHeldUntilItsClipLengthHasPassed) {
  Ref<AudioSource> first = audio_->PlayAudio("beep", false, 1, 1, nullptr, false);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetGameObject()->Name(), "Audio:beep");
  EXPECT_EQ(first->GetTransform()->Parent()->Name(), "Audio Root");
  EXPECT_TRUE(first->IsPlaying());
  // 0.45 s is inside the 0.5 s clip; the further 0.1 s below takes it to 0.55 s, past the end.
  StepSeconds(0.45);
  double played = first->Time();
  EXPECT_GT(played, 0.4);
  // A repeat while it plays neither restarts it nor takes the new settings.
  EXPECT_EQ(audio_->PlayAudio("beep", true, 0.3f, 2, nullptr, false), first.Get());
  EXPECT_GE(first->Time(), played);
  EXPECT_FALSE(first->Loop());
  EXPECT_FLOAT_EQ(first->Volume(), 1.0f);
  EXPECT_EQ(Count("Audio:beep"), 1);

  StepSeconds(0.1);
  EXPECT_FALSE(first) << "destroyed once the clip length has passed";
  EXPECT_EQ(audio_->NamedCount(), 0u);
  Ref<AudioSource> second = audio_->PlayAudio("beep", false, 1, 1, nullptr, false);
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->IsPlaying());
}

TEST_F(AudioTest, AFinishedSoundStillHoldingItsNameStartsAgain) {
  // At pitch 2 the clip ends after half its length, but the name is held for the whole length.
  Ref<AudioSource> s = audio_->PlayAudio("beep", false, 1, 2, nullptr, false);
  ASSERT_TRUE(s);
  // At pitch 2 the 0.5 s clip ends at 0.25 s, while the name is held until 0.5 s. At 0.3 s the
  // source is therefore silent but still alive.
  StepSeconds(0.3);
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->IsPlaying());
  int started = 0;
  // The count rises only when the callback is handed this same source, so 1 proves both the call
  // and its argument.
  EXPECT_EQ(audio_->PlayAudio("beep", false, 1, 1, [&](AudioSource* got) { started += got == s.Get(); }, false), s.Get());
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_EQ(started, 1) << "the callback runs in the repeat branch too";
}

TEST_F(AudioTest, ALoopRunsUntilStoppedAndTheStopComesOnALaterFrame) {
  Ref<AudioSource> loop = audio_->PlayAudio("beep", true, 1, 1, nullptr, false);
  ASSERT_TRUE(loop);
  // Six times the clip length: a looping name has no hold that runs out.
  StepSeconds(3);
  ASSERT_TRUE(loop);
  EXPECT_TRUE(loop->IsPlaying());
  audio_->StopAudio("beep", 0, false);
  EXPECT_TRUE(loop) << "never within the call";
  // The stop is carried out by a scheduled action, so frames have to pass before the source is
  // gone.
  Step(2);
  EXPECT_FALSE(loop);
  EXPECT_EQ(audio_->NamedCount(), 0u);
  audio_->StopAudio("not-playing", 0, false);  // a name in no table changes nothing
  Step(2);
}

// Two clocks are at work here: the delay of a stop counts real time, the hold on a name counts
// game time. With the time scale at 0 the loop ends after 0.2 s, while "beep" keeps its name for
// 2.3 s, far beyond its 0.5 s length.
TEST_F(AudioTest, OnAStoppedClockStopsStillComeButANameStaysHeld) {
  engine::Time::SetTimeScale(0);
  Ref<AudioSource> loop = audio_->PlayAudio("drum", true, 1, 1, nullptr, false);
  Ref<AudioSource> once = audio_->PlayAudio("beep", false, 1, 1, nullptr, false);
  audio_->StopAudio("drum", 0.2f, false);
  StepSeconds(0.3);
  EXPECT_FALSE(loop) << "the stop's delay counts real time while the clock stands";
  StepSeconds(2);
  ASSERT_TRUE(once) << "a game-time hold does not run out on a stopped clock";
  EXPECT_EQ(audio_->PlayAudio("beep", false, 1, 1, nullptr, false), once.Get());
  engine::Time::SetTimeScale(1);
  // No part of the hold passed while the clock stood, so the whole 0.5 s is still to run.
  StepSeconds(0.55);
  EXPECT_FALSE(once);
}

TEST_F(AudioTest, OneShotsOverlapAndLeaveAfterTheirLength) {
  Ref<AudioSource> a = audio_->PlayOneShot("beep", 1, 1, false);
  Ref<AudioSource> b = audio_->PlayOneShot("beep", 1, 1, false);
  ASSERT_TRUE(a && b);
  // One-shots never share a source: the same name twice gives two objects sounding together.
  EXPECT_NE(a.Get(), b.Get());
  EXPECT_TRUE(a->IsPlaying() && b->IsPlaying());
  EXPECT_EQ(a->GetTransform()->Parent()->Name(), "MultAudio Root");
  EXPECT_EQ(Count("MultAudio:beep"), 2);
  EXPECT_EQ(audio_->NamedCount(), 0u) << "one-shots are in no table";
  StepSeconds(0.55);
  EXPECT_EQ(Count("MultAudio:beep"), 0);
}

TEST_F(AudioTest, AnInterfaceOneShotLeavesOnAStoppedClockAndAGameOneDoesNot) {
  engine::Time::SetTimeScale(0);
  // In this short form the second argument marks an interface sound. It is parented under "Audio
  // Root" and its removal counts real time, so it leaves after 0.5 s even with the game stopped;
  // the other waits for the game clock.
  Ref<AudioSource> ui = audio_->PlayOneShot("beep", true);
  Ref<AudioSource> inGame = audio_->PlayOneShot("beep", false);
  ASSERT_TRUE(ui && inGame);
  EXPECT_EQ(ui->GetTransform()->Parent()->Name(), "Audio Root");
  StepSeconds(0.6);
  EXPECT_FALSE(ui);
  EXPECT_TRUE(inGame);
  engine::Time::SetTimeScale(1);
  StepSeconds(0.6);
  EXPECT_FALSE(inGame);
}

// Each way of playing runs with a name that has no clip and must return null, log one warning and
// leave the scene untouched. Only the first case passes a callback, which must not run, so calls
// stays 0 in the others anyway.
TEST_F(AudioTest, AMissingClipGivesOneWarningAndNoObject) {
  struct Case {
    const char* what;
    std::function<AudioSource*(MgrAudio*, int&)> play;
  };
  const Case cases[] = {
      {"PlayAudio", [](MgrAudio* m, int& calls) { return m->PlayAudio("no_such_sound", false, 1, 1, [&](AudioSource*) { ++calls; }, false); }},
      {"PlayAudio loop", [](MgrAudio* m, int&) { return m->PlayAudio("no_such_sound", true, 1, false); }},
      {"PlayOneShot", [](MgrAudio* m, int&) { return m->PlayOneShot("no_such_sound", 1, 1, false); }},
      {"PlayOneShot ui", [](MgrAudio* m, int&) { return m->PlayOneShot("no_such_sound", true); }},
      {"PlayRandom", [](MgrAudio* m, int&) { return m->PlayRandom({"no_such_sound"}, false); }},
  };
  for (const Case& c : cases) {
    // Cleared per case, so that the count of 1 belongs to this call alone.
    log_->Clear();
    int calls = 0;
    EXPECT_EQ(c.play(audio_, calls), nullptr) << c.what;
    EXPECT_EQ(calls, 0) << c.what;
    EXPECT_EQ(log_->Count(engine::LogType::Warning), 1u) << c.what;
    EXPECT_TRUE(log_->Contains("There is no this audio clip : no_such_sound")) << c.what;
    // The parent objects are made on demand, and a failed play must not leave an empty one behind.
    EXPECT_EQ(GameObject::Find("Audio Root"), nullptr) << c.what;
    EXPECT_EQ(GameObject::Find("MultAudio Root"), nullptr) << c.what;
  }
}

TEST_F(AudioTest, AfterASceneChangeANameStartsANewSound) {
  // The first round empties the table before the change; the second leaves an entry whose source
  // died with the scene, which PlayAudio must notice and replace.
  for (bool forget : {true, false}) {
    Ref<AudioSource> old = audio_->PlayAudio("drum", true, 1, 1, nullptr, false);
    ASSERT_TRUE(old);
    if (forget) audio_->ForgetSources();  // what the scene loader's clean-up does
    ChangeScene(forget ? "next" : "other");
    EXPECT_FALSE(old) << "the holder died with the scene";
    Ref<AudioSource> fresh = audio_->PlayAudio("drum", true, 1, 1, nullptr, false);
    ASSERT_TRUE(fresh) << (forget ? "forgotten" : "dead entry met on use");
    EXPECT_TRUE(fresh->IsPlaying());
    EXPECT_EQ(fresh->GetGameObject()->GetScene(), E().Scenes().ActiveScene());
    // The new loop would otherwise hold "drum", and the next round would be handed that source
    // instead of starting its own.
    audio_->ForgetSources();
  }
}

TEST_F(AudioTest, TheRetryAfterADeadEntryKeepsTheCallersIgnoreRatio) {
  audio_->SetVolumeReduce(true);
  // The last argument exempts the sound from the reduction, so 0.8 stays 0.8.
  Ref<AudioSource> old = audio_->PlayAudio("drum", true, 0.8f, 1, nullptr, true);
  ASSERT_TRUE(old);
  EXPECT_FLOAT_EQ(old->Volume(), 0.8f);
  ChangeScene("next");  // no ForgetSources: the table keeps a dead entry
  // The dead entry sends this call through the replacing path. If the exemption were lost on the
  // way, the volume would come out as 0.8 times VolumeRatio.
  Ref<AudioSource> fresh = audio_->PlayAudio("drum", true, 0.8f, 1, nullptr, true);
  ASSERT_TRUE(fresh);
  EXPECT_FLOAT_EQ(fresh->Volume(), 0.8f) << "exempt from the reduction, as asked";
  // Without the exemption the reduction applies.
  Ref<AudioSource> reduced = audio_->PlayAudio("beep", true, 0.8f, 1, nullptr, false);
  EXPECT_FLOAT_EQ(reduced->Volume(), 0.8f * audio_->VolumeRatio);
}

TEST_F(AudioTest, PlayRandomWithOneNamePlaysThatName) {
  for (bool loop : {false, true}) {
    AudioSource* s = audio_->PlayRandom({"drum"}, loop);
    ASSERT_NE(s, nullptr);
    // The loop flag decides the route: a loop becomes a named sound that can be stopped by name, a
    // single play becomes a one-shot.
    EXPECT_EQ(s->GetGameObject()->Name(), loop ? "Audio:drum" : "MultAudio:drum");
    EXPECT_EQ(s->Loop(), loop);
  }
}

TEST_F(AudioTest, APendingStopIsDroppedWithTheToolsReset) {
  Ref<AudioSource> loop = audio_->PlayAudio("drum", true, 1, 1, nullptr, false);
  audio_->StopAudio("drum", 1, false);
  // The delayed stop waits in MgrTool, so resetting the tool drops it and the loop plays on past
  // the 1 s mark.
  App::GetMgrTool()->ResetAll();
  StepSeconds(1.5);
  EXPECT_TRUE(loop);
}

TEST_F(AudioTest, PersistentSoundsSurviveSceneChangesAndForgetting) {
  Ref<AudioSource> p = audio_->PlayPersistent("drum", true, 1, 1);
  ASSERT_TRUE(p);
  audio_->ForgetSources();
  ChangeScene("next");
  ASSERT_TRUE(p);
  // The same source comes back, so neither ForgetSources nor the scene change removed the
  // persistent entry.
  EXPECT_EQ(audio_->PlayPersistent("drum", true, 1, 1), p.Get());
  EXPECT_TRUE(audio_->IsPlaying("drum"));
  // The last argument is true here, as the sound was started with PlayPersistent.
  audio_->StopAudio("drum", 0, true);
  Step(2);
  EXPECT_FALSE(p);
}

TEST_F(AudioTest, AJointSequencePlaysItsClipsInTurn) {
  Ref<AudioSource> s = audio_->PlayJoint("intro", {"beep", "drum"}, {0.1f, 0}, nullptr);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->GetGameObject()->Name(), "JointAudio:intro");
  // Unlike PlayAudio, a repeated key gives null and not the running source.
  EXPECT_EQ(audio_->PlayJoint("intro", {"beep"}, {0}, nullptr), nullptr) << "that key is still sounding";
  EXPECT_EQ(s->Clip()->Name(), "beep");
  // "beep" lasts 0.5 s and its gap 0.1 s, so "drum" is due at 0.6 s; 0.65 s leaves a few frames of
  // margin.
  StepSeconds(0.65);
  EXPECT_EQ(s->Clip()->Name(), "drum");
  EXPECT_TRUE(log_->Contains("i: 1 clipName: drum"));
}

}  // namespace
}  // namespace game
