// A component that plays clips: one main sound (Play, Stop, Pause, UnPause, time) plus any number of
// overlapping one-shots (PlayOneShot). Stopping, disabling or destroying the source stops them all.
//
// Clock: by default a source follows real time, so sounds go on while the game clock is stopped
// (time scale 0), as players expect of interface and effect sounds. With followGameClock set it
// stands still while the game clock does.
#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Behaviour {
  ENGINE_COMPONENT(AudioSource, Behaviour)
 public:
  AudioSource() = default;
  ~AudioSource() override;
  static void Reflect(TypeBuilder<AudioSource>& t);

  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  // Changing the clip stops the main sound.
  void SetClip(std::shared_ptr<AudioClip> clip);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  float Volume() const { return volume_; }
  void SetVolume(float v);  // clamped to 0..1
  float Pitch() const { return pitch_; }
  void SetPitch(float p);
  bool Mute() const { return mute_; }
  void SetMute(bool m);
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
  bool FollowsGameClock() const { return followGameClock_; }
  void SetFollowsGameClock(bool on);

  // Starts the clip from the beginning (or from a time set while stopped). Logs and does nothing
  // on a source that is disabled or on an inactive object; does nothing without a clip.
  void Play();
  // Stops the main sound and every one-shot; time goes back to 0.
  void Stop();
  // Holds the main sound and the one-shots where they are; UnPause goes on from there.
  void Pause();
  void UnPause();
  // The main sound or a one-shot is sounding (not paused, not finished).
  bool IsPlaying() const;
  // Playback position of the main sound in seconds.
  double Time() const;
  void SetTime(double seconds);
  // Plays `clip` once over whatever plays, at volume() * volumeScale. It ignores loop and time.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<AudioClip> ClipValue() const { return clip_; }
  AudioMixer* Mixer() const;
  void StopVoices();
  void ForgetFinished();

  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool mute_ = false;
  bool playOnAwake_ = true;
  bool followGameClock_ = false;

  AudioMixer::VoiceId main_ = 0;
  double pendingTime_ = 0;  // time set while stopped, used by the next Play
  struct OneShot {
    AudioMixer::VoiceId id;
    float scale;
  };
  mutable std::vector<OneShot> oneShots_;
};

}  // namespace engine
