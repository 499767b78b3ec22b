/*
 * Plays clips for a game object through voices in the audio module's mixer: one main voice for the
 * source's own clip, plus one-shots that overlap it. The source holds voice ids and its own
 * settings; a setter stores the value and passes it to voices already running, and new voices
 * start from the stored values. The mixer is looked up on each call and may be null, in which case
 * settings still change but nothing sounds. Disabling, destroying and the destructor all end in
 * StopVoices, which forgets the ids.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioSource)

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
  // Properties are written through the setters, so reflected values are clamped and reach running
  // voices as well.
  t.Property("clip", &AudioSource::ClipValue, &AudioSource::SetClip)
      .Property("loop", &AudioSource::Loop, &AudioSource::SetLoop)
      .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
      .Property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch)
      .Property("mute", &AudioSource::Mute, &AudioSource::SetMute)
      .Property("playOnAwake", &AudioSource::PlayOnAwake, &AudioSource::SetPlayOnAwake)
      .Property("followGameClock", &AudioSource::FollowsGameClock, &AudioSource::SetFollowsGameClock)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause);
}

AudioSource::~AudioSource() { StopVoices(); }

AudioMixer* AudioSource::Mixer() const {
  Engine* e = Engine::CurrentOrNull();
  AudioModule* m = e ? e->Audio() : nullptr;
  // Static, so the warning appears once for all sources together.
  static bool warned = false;
  if (!m && !warned) {
    warned = true;
    Log::Warning("The audio module is not running; sounds are silent");
  }
  return m ? &m->Mixer() : nullptr;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again leaves its voice playing. A different clip stops the voice and
  // waits for the next Play.
  if (clip == clip_) return;
  if (auto* m = Mixer(); m && main_) m->Stop(main_);
  main_ = 0;
  clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (auto* m = Mixer(); m && main_) m->SetLoop(main_, loop);
}

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  if (auto* m = Mixer()) {
    if (main_) m->SetVolume(main_, volume_);
    // One-shots keep their own scale under the source's volume: volume 0.5 with scale 0.4 plays at
    // 0.2.
    for (auto& s : oneShots_) m->SetVolume(s.id, volume_ * s.scale);
  }
}

void AudioSource::SetPitch(float p) {
  pitch_ = p;
  if (auto* m = Mixer()) {
    if (main_) m->SetPitch(main_, p);
    for (auto& s : oneShots_) m->SetPitch(s.id, p);
  }
}

void AudioSource::SetMute(bool on) {
  mute_ = on;
  if (auto* m = Mixer()) {
    if (main_) m->SetMute(main_, on);
    for (auto& s : oneShots_) m->SetMute(s.id, on);
  }
}

void AudioSource::SetFollowsGameClock(bool on) {
  followGameClock_ = on;
  if (auto* m = Mixer()) {
    if (main_) m->SetFollowsGameClock(main_, on);
    for (auto& s : oneShots_) m->SetFollowsGameClock(s.id, on);
  }
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    Log::Warningf("Can not play a disabled audio source (\"{}\")", GetGameObject() ? Name() : std::string("?"));
    return;
  }
  AudioMixer* m = Mixer();
  if (!m || !clip_ || clip_->IsReleased()) return;
  // A restart does not cut the old voice off: if it is sounding, it fades out in the mixer while
  // the new one begins.
  if (main_) m->Stop(main_);
  AudioMixer::VoiceSettings s{volume_, pitch_, loop_, mute_, followGameClock_, pendingTime_};
  // A start time set beforehand serves one Play; the next begins at 0 unless SetTime is called
  // again.
  pendingTime_ = 0;
  main_ = m->Play(clip_, s);
}

void AudioSource::Stop() {
  if (auto* m = Mixer(); m && main_) m->Stop(main_);
  main_ = 0;
  pendingTime_ = 0;
  StopVoices();
}

void AudioSource::Pause() {
  AudioMixer* m = Mixer();
  if (!m) return;
  if (main_) m->SetPaused(main_, true);
  for (auto& s : oneShots_) m->SetPaused(s.id, true);
}

void AudioSource::UnPause() {
  AudioMixer* m = Mixer();
  if (!m) return;
  if (main_) m->SetPaused(main_, false);
  for (auto& s : oneShots_) m->SetPaused(s.id, false);
}

// Drops the ids of one-shots that have ended. Paused ones stay, since Exists counts them, so
// UnPause can still reach them.
void AudioSource::ForgetFinished() {
  AudioMixer* m = Mixer();
  if (!m) return;
  oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [m](const OneShot& s) { return !m->Exists(s.id); }),
                  oneShots_.end());
}

bool AudioSource::IsPlaying() const {
  AudioMixer* m = Mixer();
  if (!m) return false;
  if (main_ && m->IsPlaying(main_)) return true;
  for (auto& s : oneShots_)
    if (m->IsPlaying(s.id)) return true;
  return false;
}

double AudioSource::Time() const {
  AudioMixer* m = Mixer();
  if (m && main_ && m->Exists(main_)) return m->Time(main_);
  // With no live voice this is the start time for the next Play, so it reads 0 after a clip has
  // run out, unless SetTime was called since.
  return pendingTime_;
}

void AudioSource::SetTime(double seconds) {
  AudioMixer* m = Mixer();
  if (m && main_ && m->Exists(main_)) {
    m->SetTime(main_, seconds);
    return;
  }
  pendingTime_ = std::max(0.0, seconds);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!IsActiveAndEnabled()) {
    Log::Warningf("Can not play a disabled audio source (\"{}\")", GetGameObject() ? Name() : std::string("?"));
    return;
  }
  AudioMixer* m = Mixer();
  if (!m || !clip || clip->IsReleased()) return;
  ForgetFinished();
  AudioMixer::VoiceSettings s{volume_ * volumeScale, pitch_, false, mute_, followGameClock_, 0};
  // The mixer returns 0 for an empty clip, and that is not a voice to keep. One-shots never loop,
  // whatever the source's own setting.
  if (auto id = m->Play(std::move(clip), s)) oneShots_.push_back({id, volumeScale});
}

void AudioSource::OnEnable() {
  // Runs on every enable, so a source switched off and on again starts its clip afresh.
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::StopVoices() {
  // Called from the destructor too, when the engine (and its mixer) may already be gone.
  Engine* e = Engine::CurrentOrNull();
  // Looks the module up directly because Mixer() would log a warning when it is gone.
  AudioModule* mod = e ? e->Audio() : nullptr;
  if (mod) {
    if (main_) mod->Mixer().Stop(main_);
    for (auto& s : oneShots_) mod->Mixer().Stop(s.id);
  }
  // Cleared even without a mixer, which makes repeated calls harmless, such as Stop followed by
  // the destructor.
  main_ = 0;
  oneShots_.clear();
}

}  // namespace engine
