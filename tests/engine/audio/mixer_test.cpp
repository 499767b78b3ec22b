/*
 * Renders the mixer straight into buffers, with no engine or device, and inspects the samples. The
 * early tests run at 1000 Hz, where one frame is one millisecond, and check volume, pitch,
 * looping, channels and clocks by exact values. The later ones run at 44.1 kHz and look for
 * overloads and for jumps between neighbouring samples, which would be heard as clicks. The feeder
 * is then run against a simulated device to show that its queue lasts from one frame to the next,
 * and the last test decodes WAV bytes built in memory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace engine {
namespace {

// A clip of one repeated value makes each output sample equal to the gain times that value.
std::shared_ptr<AudioClip> Constant(int frames, float value, int rate = 1000) {
  return AudioClip::FromSamples("c", rate, 1, std::vector<float>(size_t(frames), value));
}

// Renders mono at the clip's rate and returns the samples.
std::vector<float> Render(AudioMixer& m, int frames, int rate = 1000) {
  // Mixing also moves the voices on, so consecutive calls return consecutive stretches of sound.
  std::vector<float> out(static_cast<size_t>(frames));
  m.Mix(out.data(), frames, rate, 1);
  return out;
}

// The small threshold keeps rounding residue from counting as sound.
int NonSilent(const std::vector<float>& v) {
  int n = 0;
  for (float x : v) n += std::abs(x) > 1e-6f;
  return n;
}

TEST(AudioMixer, VolumeAndMuteScaleTheOutput) {
  AudioMixer m;
  auto id = m.Play(Constant(100, 0.5f), {.volume = 0.5f});
  auto out = Render(m, 10);
  // 0.5 in the clip times a volume of 0.5. Sample 3 is read because a voice ramps up over its
  // first samples.
  EXPECT_FLOAT_EQ(out[3], 0.25f);
  m.SetMute(id, true);
  Render(m, 10);  // the gain glides down over a few milliseconds
  EXPECT_EQ(NonSilent(Render(m, 10)), 0);
  EXPECT_TRUE(m.IsPlaying(id)) << "muted sounds still play";
}

TEST(AudioMixer, PitchResamplesAndChangesTheLength) {
  struct Case { float pitch; int sounding; };
  for (Case c : {Case{1.0f, 100}, Case{2.0f, 50}, Case{0.5f, 200}}) {
    AudioMixer m;
    m.Play(Constant(100, 1.0f), {.pitch = c.pitch});
    // 400 frames outlast the longest case, 200 at half pitch, so the voice has ended and left the
    // mixer before the count below.
    EXPECT_EQ(NonSilent(Render(m, 400)), c.sounding) << "pitch " << c.pitch;
    EXPECT_EQ(m.VoiceCount(), 0u);
  }
}

TEST(AudioMixer, ClipsAtAnotherRateAreResampled) {
  AudioMixer m;
  // 100 frames at 500 Hz last 0.2 s, which is 200 frames at the output rate.
  m.Play(Constant(100, 1.0f, 500), {});  // 0.2 s
  EXPECT_EQ(NonSilent(Render(m, 400, 1000)), 200);
}

TEST(AudioMixer, LoopsWrapAndPauseIsSilent) {
  AudioMixer m;
  std::vector<float> ramp(10);
  for (int i = 0; i < 10; ++i) ramp[size_t(i)] = float(i) / 10;
  auto id = m.Play(AudioClip::FromSamples("ramp", 1000, 1, ramp), {.loop = true});
  auto out = Render(m, 25);
  // Frame 10 wraps to the first ramp value, and frame 23 is the fourth value of the third pass,
  // 0.3.
  EXPECT_FLOAT_EQ(out[10], 0.0f);
  EXPECT_FLOAT_EQ(out[23], 0.3f);
  m.SetPaused(id, true);
  // Pausing is silent from its first frame, unlike mute, which glides down.
  EXPECT_EQ(NonSilent(Render(m, 20)), 0);
  EXPECT_NEAR(m.Time(id), 0.005, 1e-9);  // 25 frames into a 10-frame loop
  m.SetPaused(id, false);
  // Goes on with the sample after the last one heard, ramp[5], and at full level.
  EXPECT_FLOAT_EQ(Render(m, 1)[0], 0.5f);
}

TEST(AudioMixer, StereoClipsKeepTheirChannels) {
  AudioMixer m;
  std::vector<float> lr;
  for (int i = 0; i < 20; ++i) lr.insert(lr.end(), {0.25f, -0.5f});
  m.Play(AudioClip::FromSamples("lr", 1000, 2, lr), {});
  std::vector<float> out(40);
  m.Mix(out.data(), 20, 1000, 2);
  // Channels are interleaved, so 20 and 21 are the left and right samples of frame 10.
  EXPECT_FLOAT_EQ(out[20], 0.25f);  // past the start ramp
  EXPECT_FLOAT_EQ(out[21], -0.5f);
}

TEST(AudioMixer, GameClockVoicesHoldWhileTheTimeScaleIsZero) {
  AudioMixer m;
  auto game = m.Play(Constant(1000, 1.0f), {.followsGameClock = true});
  auto real = m.Play(Constant(1000, 1.0f), {});
  m.SetTimeScale(0);
  Render(m, 100);
  EXPECT_DOUBLE_EQ(m.Time(game), 0.0);
  EXPECT_DOUBLE_EQ(m.Time(real), 0.1);
  // Advance moves time without rendering and takes real seconds first, then game seconds. The real
  // voice goes from 0.1 to 0.3 and the game voice stays at 0.
  m.Advance(0.2, 0.0);
  EXPECT_DOUBLE_EQ(m.Time(game), 0.0);
  EXPECT_NEAR(m.Time(real), 0.3, 1e-9);
}

constexpr int kRate = 44100;

// Starts at zero, and with a whole number of cycles in the clip it also loops without a jump, for
// example 220 Hz over one second.
std::shared_ptr<AudioClip> Sine(double hz, double seconds, float peak) {
  std::vector<float> s(size_t(seconds * kRate));
  for (size_t i = 0; i < s.size(); ++i) s[i] = peak * float(std::sin(2 * M_PI * hz * double(i) / kRate));
  return AudioClip::FromSamples("sine", kRate, 1, s);
}

float Peak(const std::vector<float>& v) {
  float p = 0;
  for (float x : v) p = std::max(p, std::abs(x));
  return p;
}

// Passing the last sample of the block before includes the seam between two renders, where a
// sudden change would show. An empty block has no step.
float LargestStep(const std::vector<float>& v, float before = 0) {
  float step = std::abs(v.empty() ? 0 : v[0] - before);
  for (size_t i = 1; i < v.size(); ++i) step = std::max(step, std::abs(v[i] - v[i - 1]));
  return step;
}

TEST(AudioMixer, ManyLoudVoicesNeverReachFullScale) {
  for (int voices : {2, 8, 32}) {
    AudioMixer m;
    // Each voice alone peaks at full scale, so the plain sum would go well past it. The differing
    // pitches keep the voices from being copies of one wave.
    for (int i = 0; i < voices; ++i) m.Play(Sine(110.0 + 37.0 * i, 1.0, 1.0f), {.volume = 1.0f, .loop = true});
    std::vector<float> out(size_t(kRate) * 2);
    m.Mix(out.data(), kRate, kRate, 2);
    EXPECT_LE(Peak(out), AudioMixer::kCeiling) << voices << " voices";
    EXPECT_GT(Peak(out), 0.8f * AudioMixer::kCeiling) << "turned down, not silenced";
  }
  // A quiet single voice passes untouched.
  AudioMixer m;
  m.Play(Sine(220, 0.5, 0.5f), {});
  auto out = Render(m, kRate / 2, kRate);
  EXPECT_NEAR(Peak(out), 0.5f, 1e-3f);
}

TEST(AudioMixer, StartsStopsAndGainChangesGlideWithoutAStep) {
  // A constant full-scale clip: any jump in the output is the mixer's own.
  auto flat = [] { return AudioClip::FromSamples("flat", kRate, 1, std::vector<float>(size_t(kRate), 0.8f)); };
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing. All of them
    // take the voice, though stopping everything ignores it.
    void (*change)(AudioMixer&, AudioMixer::VoiceId);
  };
  const Case cases[] = {
      {"stop", [](AudioMixer& m, AudioMixer::VoiceId id) { m.Stop(id); }},
      {"stop all", [](AudioMixer& m, AudioMixer::VoiceId) { m.StopAll(); }},
      {"mute", [](AudioMixer& m, AudioMixer::VoiceId id) { m.SetMute(id, true); }},
      {"volume", [](AudioMixer& m, AudioMixer::VoiceId id) { m.SetVolume(id, 0.1f); }},
  };
  for (const Case& c : cases) {
    AudioMixer m;
    auto id = m.Play(flat(), {.loop = true});
    auto start = Render(m, 2000, kRate);
    // The silence before the start counts as 0, so a voice that began at full level would show a
    // step of 0.8. Steps below 0.01 force a ramp of more than 80 samples.
    EXPECT_LT(LargestStep(start), 0.01f) << c.name << ": the start";
    EXPECT_NEAR(start.back(), 0.8f, 1e-4f);
    c.change(m, id);
    auto after = Render(m, 2000, kRate);
    // Measured from the last sample before the change, so a hard cut would show up as a step of
    // 0.8.
    EXPECT_LT(LargestStep(after, start.back()), 0.01f) << c.name;
    EXPECT_LT(std::abs(after.back()), 0.81f);
  }
  // A stopped voice is gone for every query at once, and its fade ends in silence.
  AudioMixer m;
  auto id = m.Play(flat(), {.loop = true});
  Render(m, 100, kRate);
  // The voice disappears from queries at once, yet it is still mixed until its fade is over.
  m.Stop(id);
  EXPECT_FALSE(m.Exists(id));
  EXPECT_EQ(m.VoiceCount(), 0u);
  auto tail = Render(m, 4000, kRate);
  // The fade has to last kStopSeconds to within two samples, as its quietest end may fall under
  // the threshold.
  EXPECT_GT(NonSilent(tail), int(AudioMixer::kStopSeconds * kRate) - 2) << "fading out";
  EXPECT_LT(NonSilent(tail), int(AudioMixer::kStopSeconds * kRate) + 2);
  EXPECT_EQ(NonSilent(Render(m, 100, kRate)), 0);
  // A sound that follows a stopped one a little later starts inside its fade: no hole between.
  AudioMixer seq;
  auto first = seq.Play(flat(), {.loop = true});
  Render(seq, 1000, kRate);
  seq.Stop(first);
  // 0.05 s is 2205 frames, and all of them must still sound, so the fade has to be longer than
  // that.
  auto gap = Render(seq, int(0.05 * kRate), kRate);
  seq.Play(flat(), {.loop = true});
  auto next = Render(seq, 1000, kRate);
  EXPECT_EQ(NonSilent(gap), int(gap.size()));
  EXPECT_GT(std::abs(next.front()), 0.0f);
}

// A device that takes DeviceFrames() at a time on its own clock and pads with silence when short.
class FakeDevice : public AudioQueue {
 public:
  int Rate() const override { return kRate; }
  int Channels() const override { return 2; }
  int DeviceFrames() const override { return 1024; }
  int64_t QueuedFrames() override { return queued_; }
  // Only the amount matters here, so the samples themselves are ignored.
  void Queue(const float*, int frames) override { queued_ += frames; }
  // Plays `seconds` of real time.
  void Play(double seconds) {
    clock_ += seconds;
    const double period = double(DeviceFrames()) / kRate;
    // One pull is 1024 frames, about 23.2 ms. The first is due at time 0, so a single long frame
    // can contain several pulls and a short one none.
    while (nextPull_ <= clock_) {
      // A pull that finds too little counts as starved and empties the queue, which does not go
      // below zero.
      if (queued_ < DeviceFrames()) ++starved_;
      queued_ = std::max<int64_t>(0, queued_ - DeviceFrames());
      nextPull_ += period;
    }
  }
  int starved_ = 0;

 private:
  int64_t queued_ = 0;
  double clock_ = 0, nextPull_ = 0;
};

TEST(AudioFeeder, TheDeviceNeverRunsDryAtUsualFrameRates) {
  struct Case {
    const char* name;
    std::vector<double> frames;  // repeating frame durations
  };
  // The 50 ms frame in the third case spans two or three device pulls, so enough must be queued
  // before it begins.
  const Case cases[] = {
      {"steady 60", {1.0 / 60}},
      {"jittery 60", {0.010, 0.023, 0.016, 0.030, 0.012, 0.016}},
      {"60 with a dropped frame", {1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 20}},
      {"steady 30", {1.0 / 30}},
  };
  for (const Case& c : cases) {
    AudioMixer m;
    m.Play(Sine(220, 1.0, 0.5f), {.loop = true});
    FakeDevice dev;
    AudioFeeder feed(dev);
    double t = 0;
    for (size_t i = 0; t < 10.0; ++i) {
      double dt = c.frames[i % c.frames.size()];
      // The feeder goes first in each frame because the device pulls at time 0: its first update
      // must already queue at least 1024 frames.
      feed.Update(m, dt);
      dev.Play(dt);
      t += dt;
    }
    EXPECT_EQ(dev.starved_, 0) << c.name;
    EXPECT_EQ(feed.Underruns(), 0) << c.name;
    // Without this bound, a feeder that queued ever more sound would pass the two checks above, at
    // the price of a growing delay.
    EXPECT_LE(feed.TargetFrames(), int64_t(AudioFeeder::kMaxLeadSeconds * kRate)) << c.name << ": the delay stays short";
  }
}

TEST(AudioClip, WavDecodingKeepsTheExactLength) {
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  // 16-bit stereo, 3 frames at 8 kHz: 3/8000 s.
  std::string data = u16(0x4000) + u16(0xC000) + u16(0) + u16(0) + u16(0x7FFF) + u16(0x8000);
  // The empty LIST chunk pushes the format chunk off its usual place, so the decoder has to walk
  // the chunks. A frame is 2 channels of 2 bytes, which gives 4 bytes a frame and 32000 a second.
  std::string wav = "RIFF" + u32(36 + 4 + uint32_t(data.size())) + "WAVE" + "LIST" + u32(0) + "fmt " + u32(16) + u16(1) +
                    u16(2) + u32(8000) + u32(32000) + u16(4) + u16(16) + "data" + u32(uint32_t(data.size())) + data;
  std::vector<uint8_t> bytes(wav.begin(), wav.end());
  std::string error;
  auto clip = AudioClip::FromMemory(bytes, "t", &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->Frames(), 3);
  EXPECT_DOUBLE_EQ(clip->Length(), 3.0 / 8000.0);
  // Samples are divided by 32768: 0x4000 is 16384 and gives 0.5, 0xC000 is -16384 and gives -0.5,
  // and 0x8000 in the last right sample gives exactly -1.
  EXPECT_FLOAT_EQ(clip->Data()[0], 0.5f);
  EXPECT_FLOAT_EQ(clip->Data()[1], -0.5f);
  EXPECT_FLOAT_EQ(clip->Data()[5], -1.0f);

  // A header with no chunks, and below it an Ogg signature with almost nothing behind it: both
  // must give no clip.
  std::vector<uint8_t> junk = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  EXPECT_FALSE(AudioClip::FromMemory(junk, "junk", &error));
  EXPECT_FALSE(AudioClip::FromMemory(std::vector<uint8_t>{'O', 'g', 'g', 'S', 0}, "ogg", &error));
}

}  // namespace
}  // namespace engine
