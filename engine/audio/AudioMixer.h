// Our mixer: voices playing clips with volume, pitch (by resampling), loop, mute and pause.
//
// Two ways to move voices on: Advance (the null backend: by the engine clock, no samples made) and
// Mix (the device backend: renders samples and moves on by what it rendered). A voice follows the
// real clock unless it is marked to follow the game clock, in which case it stands still while the
// time scale is 0.
//
// Rendered sound never clicks or clips: a voice's gain glides (start, volume and mute changes take
// a few milliseconds), a stopped voice fades out over kStopSeconds before it goes, and the sum
// passes a limiter that keeps it under kCeiling however many voices play.
//
// A device may mix on its own thread while the game changes voices: every call takes SharedLock(),
// which clips also take before they release their samples.
#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioMixer {
 public:
  using VoiceId = uint32_t;  // 0 is never a voice
  // Time for a gain change across the whole range (silence to full).
  static constexpr double kRampSeconds = 0.004;
  // A stopped voice's fade-out. Longer than a start: sequences that stop one sound and start the
  // next a few frames later (an engine loop giving way to its wind-down) blend instead of leaving a
  // hole of silence between them.
  static constexpr double kStopSeconds = 0.06;
  // The loudest the mix gets; below full scale so that conversions and resampling never clip.
  static constexpr float kCeiling = 0.9f;
  // How fast the limiter gives its gain back once the sum is quieter again.
  static constexpr double kReleaseSeconds = 0.3;

  struct VoiceSettings {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool followsGameClock = false;
    double startTime = 0;  // seconds into the clip
  };

  // Starts a voice. Returns 0 for a null or empty clip.
  VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& s);
  void Stop(VoiceId id);
  void StopAll();
  void SetPaused(VoiceId id, bool paused);
  void SetVolume(VoiceId id, float v);
  void SetPitch(VoiceId id, float p);
  void SetLoop(VoiceId id, bool loop);
  void SetMute(VoiceId id, bool mute);
  void SetFollowsGameClock(VoiceId id, bool follows);
  // Position in seconds; a non-looping voice set past its end finishes.
  void SetTime(VoiceId id, double seconds);

  // A voice that exists, is not paused and has not reached its end.
  bool IsPlaying(VoiceId id) const;
  bool IsPaused(VoiceId id) const;
  // Exists (playing or paused).
  bool Exists(VoiceId id) const;
  double Time(VoiceId id) const;
  // Voices not stopped (a stopped voice fading out no longer counts).
  size_t VoiceCount() const;

  // Game-clock scale applied to voices that follow the game clock (set once a frame).
  void SetTimeScale(double s);
  // Master volume, 0..1.
  void SetMasterVolume(float v);

  // Moves every voice on by the given seconds of real and game time, without producing samples.
  void Advance(double realSeconds, double gameSeconds);
  // Renders `frames` interleaved float frames at `rate` Hz with `channels` (1 or 2) into `out`,
  // moving voices on by what was rendered.
  void Mix(float* out, int frames, int rate, int channels);

  // Held by every call above (it is recursive, so a call may make another).
  static std::recursive_mutex& SharedLock();

 private:
  struct Voice {
    VoiceId id = 0;
    std::shared_ptr<const AudioClip> clip;
    double pos = 0;  // in clip frames
    VoiceSettings s;
    bool paused = false;
    bool ended = false;
    bool stopping = false;  // fading out after Stop; invisible to every query
    float gain = 0;         // the gain applied now, gliding to the target
    float stopFrom = 0;     // the gain when stopped: the fade-out falls from it at an even pace
  };
  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;
  // Moves a voice by `clipFrames`, wrapping or ending it.
  static void Move(Voice& v, double clipFrames);
  void DropEnded();

  std::vector<Voice> voices_;
  VoiceId next_ = 1;
  double timeScale_ = 1.0;
  float master_ = 1.0f;
  float limiterGain_ = 1.0f;
};

}  // namespace engine
