/*
 * Plays clips through sources on a stepped engine and checks when they fall silent, both by asking
 * the source and by counting the mixer's voices. The clip is exactly 30 frames long, so each
 * expected count is simple arithmetic on frames. A source turns a Play or PlayOneShot into a voice
 * in the mixer, and the tests check that the voice goes away again when the sound ends or is
 * stopped.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Sources on the null backend, stepped by the virtual clock at 1/60 s per frame.
class AudioSourceTest : public test::EngineTest {
 protected:
  // A silent-but-present clip: 0.5 s at 44.1 kHz, i.e. exactly 30 frames.
  std::shared_ptr<AudioClip> HalfSecond() { return AudioClip::FromSamples("half", 44100, 1, std::vector<float>(22050, 0.25f)); }

  // The source is set up but not started. A null clip is fine for a source that only plays
  // one-shots.
  AudioSource* MakeSource(std::shared_ptr<AudioClip> clip, bool loop = false, float pitch = 1.0f) {
    GameObject* go = E().CreateObject("Audio:test");
    auto* s = go->AddComponent<AudioSource>();
    s->SetClip(std::move(clip));
    s->SetLoop(loop);
    s->SetPitch(pitch);
    return s;
  }

  // Frames stepped until the source stops playing (bounded).
  int FramesUntilSilent(AudioSource* s, int limit = 1000) {
    // Counts from 1, so the result is the number of frames stepped, including the one in which the
    // sound ended.
    for (int f = 1; f <= limit; ++f) {
      Step();
      if (!s->IsPlaying()) return f;
    }
    // No expected count is negative, so a sound that does not end fails its check instead of
    // hanging the test.
    return -1;
  }

  AudioMixer& Mixer() { return E().Audio()->Mixer(); }
};

TEST_F(AudioSourceTest, HeadlessEnginesUseTheNullBackend) {
  ASSERT_TRUE(E().Audio());
  EXPECT_STREQ(E().Audio()->BackendName(), "null");
}

TEST_F(AudioSourceTest, ANonLoopingSoundEndsExactlyAtItsLength) {
  struct Case { float pitch; int frames; };
  // Pitch divides the length: 0.5 s at pitch 2 lasts 0.25 s or 15 frames, and at pitch 0.5 a full
  // second or 60.
  const Case cases[] = {{1.0f, 30}, {2.0f, 15}, {0.5f, 60}};
  for (auto& c : cases) {
    AudioSource* s = MakeSource(HalfSecond(), false, c.pitch);
    s->Play();
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(FramesUntilSilent(s), c.frames) << "pitch " << c.pitch;
    EXPECT_EQ(Mixer().VoiceCount(), 0u);
  }
}

TEST_F(AudioSourceTest, ALoopingSoundGoesOnAndWrapsItsTime) {
  AudioSource* s = MakeSource(HalfSecond(), true);
  s->Play();
  Step(45);  // 0.75 s
  EXPECT_TRUE(s->IsPlaying());
  // 0.75 s into a 0.5 s loop is 0.25 s into the second pass.
  EXPECT_NEAR(s->Time(), 0.25, 1e-6);
  Step(600);
  EXPECT_TRUE(s->IsPlaying());
  // Clearing the loop on a playing source lets it run out. A result above 0 rules out the -1 for a
  // source that went on.
  s->SetLoop(false);
  EXPECT_GT(FramesUntilSilent(s), 0);
}

TEST_F(AudioSourceTest, SourcesFollowRealTimeUnlessToldToFollowTheGameClock) {
  AudioSource* real = MakeSource(HalfSecond());
  AudioSource* game = MakeSource(HalfSecond());
  game->SetFollowsGameClock(true);
  real->Play();
  game->Play();
  Step(10);
  Time::SetTimeScale(0);
  Step(60);  // a second with the game clock stopped
  EXPECT_FALSE(real->IsPlaying()) << "effects go on while the game stands";
  EXPECT_TRUE(game->IsPlaying());
  EXPECT_NEAR(game->Time(), 10.0 / 60.0, 1e-6);
  Time::SetTimeScale(1);
  // 10 of the 30 frames were played before the clock stopped, so 20 are left.
  EXPECT_EQ(FramesUntilSilent(game), 20);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOn) {
  AudioSource* s = MakeSource(HalfSecond());
  s->Play();
  Step(12);
  s->Pause();
  EXPECT_FALSE(s->IsPlaying());
  Step(100);
  // 12 frames are 0.2 s, and the 100 paused ones add nothing. 18 frames then remain.
  EXPECT_NEAR(s->Time(), 0.2, 1e-6);
  s->UnPause();
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_EQ(FramesUntilSilent(s), 18);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopWithTheSource) {
  AudioSource* s = MakeSource(nullptr);
  s->PlayOneShot(HalfSecond());
  Step(15);
  s->PlayOneShot(HalfSecond(), 0.5f);
  EXPECT_EQ(Mixer().VoiceCount(), 2u);
  Step(15);  // the first has ended, the second is half way
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_EQ(Mixer().VoiceCount(), 1u);
  // Takes the one-shots along with it, and the voice count drops with no step in between.
  s->Stop();
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(Mixer().VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, DestroyingOrDisablingTheObjectStopsItsSound) {
  AudioSource* a = MakeSource(HalfSecond(), true);
  AudioSource* b = MakeSource(HalfSecond(), true);
  a->Play();
  b->Play();
  EXPECT_EQ(Mixer().VoiceCount(), 2u);
  Destroy(a->GetGameObject());
  // Destroy needs the frame to finish before the voice goes, while SetActive(false) below stops
  // the sound within the call.
  Step();
  EXPECT_EQ(Mixer().VoiceCount(), 1u);
  b->GetGameObject()->SetActive(false);
  EXPECT_EQ(Mixer().VoiceCount(), 0u);
  // Emptied so that the message found below can only come from this Play.
  log_->Clear();
  b->Play();  // on an inactive object: refused and logged
  EXPECT_TRUE(log_->Contains("Can not play a disabled audio source"));
  EXPECT_EQ(Mixer().VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, ClipsLoadByResourcePathAndAMissingClipIsNone) {
  EXPECT_FALSE(E().Resources().Load<AudioClip>("Audios/no_such_sound"));
  // Generated at build time from assets/sounds.txt.
  auto press = E().Resources().Load<AudioClip>("Audios/button_press");
  ASSERT_TRUE(press);
  // 0.15 s would be 3307.5 samples at 22.05 kHz, which no whole count can hit, hence a tolerance
  // of one sample.
  EXPECT_NEAR(press->Length(), 0.15, 1.0 / 22050);
  auto variant = E().Resources().Load<AudioClip>("Audios/crow_shout2");
  ASSERT_TRUE(variant);
}

TEST_F(AudioSourceTest, AClipReleasedWhilePlayingFallsSilent) {
  auto clip = HalfSecond();
  AudioSource* s = MakeSource(clip, true);
  s->Play();
  Step(2);
  clip->Release();
  // The source notices the release at once, but its voice leaves the mixer only with the next
  // step.
  EXPECT_FALSE(s->IsPlaying());
  Step();
  EXPECT_EQ(Mixer().VoiceCount(), 0u);
}

}  // namespace
}  // namespace engine
