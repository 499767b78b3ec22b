/*
 * Keeps an SDL audio device supplied with mixed sound, or just moves the mixer's time on when the
 * null backend is used. The first Update of the SDL backend starts a thread, which then wakes
 * about every 5 ms and lets AudioFeeder top up the queue while holding the mixer's shared lock.
 * The destructor ends that thread before it closes the device.
 */
#include "engine/audio/AudioBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

class NullAudioBackend : public AudioBackend {
 public:
  const char* Name() const override { return "null"; }
  void Update(AudioMixer& mixer, double realSeconds, double gameSeconds) override { mixer.Advance(realSeconds, gameSeconds); }
};

// Fed with SDL_QueueAudio from the backend's feeding thread, under the mixer's lock.
class SdlQueue : public AudioQueue {
 public:
  SdlQueue(SDL_AudioDeviceID dev, const SDL_AudioSpec& spec) : dev_(dev), spec_(spec) {}
  int Rate() const override { return spec_.freq; }
  int Channels() const override { return spec_.channels; }
  int DeviceFrames() const override { return spec_.samples; }
  // SDL counts bytes: with two float channels a frame is 8 bytes, so 8192 queued bytes are 1024
  // frames.
  int64_t QueuedFrames() override { return SDL_GetQueuedAudioSize(dev_) / (Uint32(sizeof(float)) * spec_.channels); }
  void Queue(const float* samples, int frames) override {
    SDL_QueueAudio(dev_, samples, Uint32(frames) * Uint32(sizeof(float)) * spec_.channels);
  }

 private:
  SDL_AudioDeviceID dev_;
  SDL_AudioSpec spec_;
};

// The queue is topped up from a thread of its own every few milliseconds, so a long frame (a scene
// load, a screenshot, a busy machine) never lets the device run dry.
class SdlAudioBackend : public AudioBackend {
 public:
  static constexpr auto kFeedEvery = std::chrono::milliseconds(5);

  SdlAudioBackend(SDL_AudioDeviceID dev, const SDL_AudioSpec& spec) : dev_(dev), queue_(dev, spec), feeder_(queue_) {}
  ~SdlAudioBackend() override {
    {
      // The feeding thread holds this mutex except while waiting, so the flag cannot change
      // between its test and its sleep, and the wake-up is not missed.
      const std::lock_guard lock(stopMutex_);
      stop_ = true;
    }
    wake_.notify_all();
    // Must come before the device is closed, as the thread still queues to it.
    if (thread_.joinable()) thread_.join();
    SDL_CloseAudioDevice(dev_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  const char* Name() const override { return "sdl"; }
  void Update(AudioMixer& mixer, double /*realSeconds*/, double /*gameSeconds*/) override {
    // The mixer lives as long as the module that owns this backend.
    if (!thread_.joinable()) thread_ = std::thread([this, &mixer] { Feed(mixer); });
  }

 private:
  void Feed(AudioMixer& mixer) {
    const double period = std::chrono::duration<double>(kFeedEvery).count();
    std::unique_lock wait(stopMutex_);
    while (!stop_) {
      {
        const std::lock_guard lock(AudioMixer::SharedLock());
        feeder_.Update(mixer, period);
      }
      // Releases the mutex while asleep and returns early once stop_ is set.
      wake_.wait_for(wait, kFeedEvery, [this] { return stop_; });
    }
  }

  SDL_AudioDeviceID dev_;
  // Declared before feeder_, which is constructed from it.
  SdlQueue queue_;
  AudioFeeder feeder_;
  std::thread thread_;
  std::mutex stopMutex_;
  std::condition_variable wake_;
  bool stop_ = false;
};

}  // namespace

void AudioFeeder::Update(AudioMixer& mixer, double realSeconds) {
  const int rate = q_.Rate(), channels = q_.Channels();
  if (rate <= 0 || channels <= 0) return;
  // The slowest recent frame sets the lead; it decays over about a second of frames.
  slowFrame_ = std::max(std::max(0.0, realSeconds), slowFrame_ * 0.98);
  const double lead = std::clamp(3.0 * slowFrame_, kMinLeadSeconds, kMaxLeadSeconds);
  // At least two device buffers, whatever the lead: with 1024 frames per buffer, no fewer than
  // 2048.
  target_ = std::max<int64_t>(int64_t(lead * rate), 2 * int64_t(q_.DeviceFrames()));
  const int64_t queued = q_.QueuedFrames();
  // An empty queue is expected before the first fill; afterwards it means the device ran out.
  if (started_ && queued == 0) ++underruns_;
  if (queued >= target_) return;
  // Mixes only the shortfall: target 2048 with 1500 queued gives 548 frames.
  const int frames = int(target_ - queued);
  buffer_.resize(size_t(frames) * size_t(channels));
  mixer.Mix(buffer_.data(), frames, rate, channels);
  q_.Queue(buffer_.data(), frames);
  started_ = true;
}

std::unique_ptr<AudioBackend> MakeNullAudioBackend() { return std::make_unique<NullAudioBackend>(); }

std::unique_ptr<AudioBackend> OpenSdlAudioBackend() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warningf("No audio device ({}); sound is off", SDL_GetError());
    return nullptr;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  // Allowing no changes makes SDL convert for the hardware, so the float format SdlQueue relies on
  // holds.
  SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (dev == 0) {
    Log::Warningf("No audio device ({}); sound is off", SDL_GetError());
    // Balances the successful init above; once a backend exists, its destructor does this.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // SDL opens devices paused, so playback has to be started.
  SDL_PauseAudioDevice(dev, 0);
  return std::make_unique<SdlAudioBackend>(dev, have);
}

}  // namespace engine
