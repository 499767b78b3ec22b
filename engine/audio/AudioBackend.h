// Where mixed sound goes. The null backend moves voices on by the engine clock and makes no sound
// (tests, headless runs); the SDL backend renders into the SDL2 audio device.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* Name() const = 0;
  // Once a frame, with the frame's real and game seconds.
  virtual void Update(AudioMixer& mixer, double realSeconds, double gameSeconds) = 0;
};

// A device fed through a queue (the SDL device; a fake in tests).
class AudioQueue {
 public:
  virtual ~AudioQueue() = default;
  virtual int Rate() const = 0;
  virtual int Channels() const = 0;
  // Frames the device takes at a time.
  virtual int DeviceFrames() const = 0;
  virtual int64_t QueuedFrames() = 0;
  virtual void Queue(const float* samples, int frames) = 0;
};

// Keeps a queue fed, called at a steady pace (the SDL backend's feeding thread). The lead covers
// several calls of the slowest recent pace and never less than kMinLead, so jitter and short
// stalls never let the device run dry. Voices advance by what is rendered, so a longer lead only delays
// sound by that much; it never changes what plays.
class AudioFeeder {
 public:
  static constexpr double kMinLeadSeconds = 0.1;
  static constexpr double kMaxLeadSeconds = 0.25;
  explicit AudioFeeder(AudioQueue& q) : q_(q) {}
  // Once a frame, with the frame's real seconds.
  void Update(AudioMixer& mixer, double realSeconds);
  // The queue depth the feeder tops up to, in frames.
  int64_t TargetFrames() const { return target_; }
  // Frames the device found empty as seen from here: times an update found the queue drained.
  int Underruns() const { return underruns_; }

 private:
  AudioQueue& q_;
  std::vector<float> buffer_;
  double slowFrame_ = 0;  // the slowest recent frame, decaying back
  int64_t target_ = 0;
  bool started_ = false;
  int underruns_ = 0;
};

std::unique_ptr<AudioBackend> MakeNullAudioBackend();
// Opens the default SDL2 audio device; null (logged) when there is none.
std::unique_ptr<AudioBackend> OpenSdlAudioBackend();

}  // namespace engine
