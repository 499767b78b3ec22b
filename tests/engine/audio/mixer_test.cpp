#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace engine {
namespace {

std::shared_ptr<AudioClip> Constant(int frames, float value, int rate = 1000) {
  return AudioClip::FromSamples("c", rate, 1, std::vector<float>(size_t(frames), value));
}

// Renders mono at the clip's rate and returns the samples.
std::vector<float> Render(AudioMixer& m, int frames, int rate = 1000) {
  std::vector<float> out(static_cast<size_t>(frames));
  m.Mix(out.data(), frames, rate, 1);
  return out;
}

int NonSilent(const std::vector<float>& v) {
  int n = 0;
  for (float x : v) n += std::abs(x) > 1e-6f;
  return n;
}

TEST(AudioMixer, VolumeAndMuteScaleTheOutput) {
  AudioMixer m;
  auto id = m.Play(Constant(100, 0.5f), {.volume = 0.5f});
  auto out = Render(m, 10);
  EXPECT_FLOAT_EQ(out[3], 0.25f);
  m.SetMute(id, true);
  EXPECT_EQ(NonSilent(Render(m, 10)), 0);
  EXPECT_TRUE(m.IsPlaying(id)) << "muted sounds still play";
}

TEST(AudioMixer, PitchResamplesAndChangesTheLength) {
  struct Case { float pitch; int sounding; };
  for (Case c : {Case{1.0f, 100}, Case{2.0f, 50}, Case{0.5f, 200}}) {
    AudioMixer m;
    m.Play(Constant(100, 1.0f), {.pitch = c.pitch});
    EXPECT_EQ(NonSilent(Render(m, 400)), c.sounding) << "pitch " << c.pitch;
    EXPECT_EQ(m.VoiceCount(), 0u);
  }
}

TEST(AudioMixer, ClipsAtAnotherRateAreResampled) {
  AudioMixer m;
  m.Play(Constant(100, 1.0f, 500), {});  // 0.2 s
  EXPECT_EQ(NonSilent(Render(m, 400, 1000)), 200);
}

TEST(AudioMixer, LoopsWrapAndPauseIsSilent) {
  AudioMixer m;
  std::vector<float> ramp(10);
  for (int i = 0; i < 10; ++i) ramp[size_t(i)] = float(i) / 10;
  auto id = m.Play(AudioClip::FromSamples("ramp", 1000, 1, ramp), {.loop = true});
  auto out = Render(m, 25);
  EXPECT_FLOAT_EQ(out[10], 0.0f);
  EXPECT_FLOAT_EQ(out[23], 0.3f);
  m.SetPaused(id, true);
  EXPECT_EQ(NonSilent(Render(m, 20)), 0);
  EXPECT_NEAR(m.Time(id), 0.005, 1e-9);  // 25 frames into a 10-frame loop
  m.SetPaused(id, false);
  EXPECT_FLOAT_EQ(Render(m, 1)[0], 0.5f);
}

TEST(AudioMixer, StereoClipsKeepTheirChannels) {
  AudioMixer m;
  m.Play(AudioClip::FromSamples("lr", 1000, 2, {0.25f, -0.5f, 0.25f, -0.5f}), {});
  std::vector<float> out(4);
  m.Mix(out.data(), 2, 1000, 2);
  EXPECT_FLOAT_EQ(out[0], 0.25f);
  EXPECT_FLOAT_EQ(out[1], -0.5f);
}

TEST(AudioMixer, GameClockVoicesHoldWhileTheTimeScaleIsZero) {
  AudioMixer m;
  auto game = m.Play(Constant(1000, 1.0f), {.followsGameClock = true});
  auto real = m.Play(Constant(1000, 1.0f), {});
  m.SetTimeScale(0);
  Render(m, 100);
  EXPECT_DOUBLE_EQ(m.Time(game), 0.0);
  EXPECT_DOUBLE_EQ(m.Time(real), 0.1);
  m.Advance(0.2, 0.0);
  EXPECT_DOUBLE_EQ(m.Time(game), 0.0);
  EXPECT_NEAR(m.Time(real), 0.3, 1e-9);
}

TEST(AudioClip, WavDecodingKeepsTheExactLength) {
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  // 16-bit stereo, 3 frames at 8 kHz: 3/8000 s.
  std::string data = u16(0x4000) + u16(0xC000) + u16(0) + u16(0) + u16(0x7FFF) + u16(0x8000);
  std::string wav = "RIFF" + u32(36 + 4 + uint32_t(data.size())) + "WAVE" + "LIST" + u32(0) + "fmt " + u32(16) + u16(1) +
                    u16(2) + u32(8000) + u32(32000) + u16(4) + u16(16) + "data" + u32(uint32_t(data.size())) + data;
  std::vector<uint8_t> bytes(wav.begin(), wav.end());
  std::string error;
  auto clip = AudioClip::FromMemory(bytes, "t", &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->Frames(), 3);
  EXPECT_DOUBLE_EQ(clip->Length(), 3.0 / 8000.0);
  EXPECT_FLOAT_EQ(clip->Data()[0], 0.5f);
  EXPECT_FLOAT_EQ(clip->Data()[1], -0.5f);
  EXPECT_FLOAT_EQ(clip->Data()[5], -1.0f);

  std::vector<uint8_t> junk = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  EXPECT_FALSE(AudioClip::FromMemory(junk, "junk", &error));
  EXPECT_FALSE(AudioClip::FromMemory(std::vector<uint8_t>{'O', 'g', 'g', 'S', 0}, "ogg", &error));
}

}  // namespace
}  // namespace engine
