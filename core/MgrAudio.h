// Sounds by name: clips under the built-in folder "Audios/", each played by a small scene object
// carrying one audio source, under a holder object that dies with the scene. Made by App at start-up.
//
// PlayAudio keeps one source per name (a one-time sound holds its name until its clip length has
// passed, in game time); PlayOneShot makes a new source per call; StopAudio stops by name on a later
// frame. A missing clip logs "There is no this audio clip : NAME" and gives no source.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace game {

class MgrAudio : public engine::Behaviour {
  ENGINE_COMPONENT(MgrAudio, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MgrAudio>& t);
  using OnStarted = std::function<void(engine::AudioSource*)>;

  // Holder of the per-name sources and of interface one-shots: "Audio Root", made on first need.
  static engine::GameObject* AudioRoot();
  // Holder of the other one-shots: "MultAudio Root", made on first need.
  static engine::GameObject* MultAudioRoot();

  // Volume factor of new sounds while the reduce flag is set.
  float VolumeRatio = 0.25f;

  // ---- Live operations ----
  // One source per name. A name that is playing is left alone (not restarted, new settings not
  // applied); a known name that finished is started again; else a new source "Audio:" + name.
  // Calls `onStarted` with the source in both cases. Null for a missing clip.
  engine::AudioSource* PlayAudio(const std::string& name, bool loop, float volume, float pitch, OnStarted onStarted,
                                 bool ignoreRatio);
  engine::AudioSource* PlayAudio(const std::string& name, float volume) { return PlayAudio(name, false, volume, 1, nullptr, false); }
  engine::AudioSource* PlayAudio(const std::string& name, float volume, bool ignoreRatio) {
    return PlayAudio(name, false, volume, 1, nullptr, ignoreRatio);
  }
  engine::AudioSource* PlayAudio(const std::string& name, bool loop, float volume, bool ignoreRatio) {
    return PlayAudio(name, loop, volume, 1, nullptr, ignoreRatio);
  }
  // A new source "MultAudio:" + name per call, removed after the clip's length (real time for
  // interface sounds, which sit under "Audio Root"; game time otherwise).
  engine::AudioSource* PlayOneShot(const std::string& name, float volume, float pitch, bool uiSound);
  engine::AudioSource* PlayOneShot(const std::string& name, bool uiSound) { return PlayOneShot(name, 1, 1, uiSound); }
  // Stops and destroys the sound of that name after `delay` seconds, never within the call. The
  // delay counts real time when the game clock's scale is not exactly 1 at the call.
  void StopAudio(const std::string& name, float delay, bool persistentSet);
  // One of the names, each equally likely: looped through PlayAudio, else as a one-shot.
  engine::AudioSource* PlayRandom(const std::vector<std::string>& names, bool loop);
  // Forgets every source table but the persistent one; stops nothing (the scene change that follows
  // destroys the holders).
  void ForgetSources();

  // ---- Further operations ----
  bool IsVolumeReduced() const { return reduce_; }
  void SetVolumeReduce(bool on);
  // Multiplies (on) or divides (off) the volume of every current source by VolumeRatio.
  void ApplyVolumeReduce(bool on);

  // Plays on the object's own source (added when missing), tracked by the object's name.
  engine::AudioSource* PlayOnObject(engine::GameObject* object, const std::string& name, bool loop, float volume = 1,
                                    float pitch = 1);
  engine::AudioSource* PlayRandomOnObject(engine::GameObject* object, const std::vector<std::string>& names, bool loop);
  void SetObjectMute(engine::GameObject* object, bool mute);
  bool IsObjectPlaying(engine::GameObject* object) const;
  bool IsObjectMuted(engine::GameObject* object) const;
  engine::AudioSource* GetObjectSource(engine::GameObject* object) const;
  std::vector<engine::AudioSource*> GetObjectSources() const;

  // Plays the clips one after another on one source "JointAudio:" + key, each followed by its delay.
  // None when that key is still sounding.
  engine::AudioSource* PlayJoint(const std::string& key, const std::vector<std::string>& names, const std::vector<float>& delays,
                                 OnStarted onStarted, float volume = 1, float pitch = 1);
  void StopJoint(const std::string& key);

  // Store music: "PayBGMAudio:" + name without a holder; its volume is never reduced.
  engine::AudioSource* PlayPayBGM(const std::string& name, bool loop, float volume, float pitch);
  engine::AudioSource* PlayPayBGM(const std::string& name, float volume) { return PlayPayBGM(name, true, volume, 1); }

  // Plays a clip handed over already loaded, tracked under `name`.
  engine::AudioSource* PlayLoadedClip(std::shared_ptr<engine::AudioClip> clip, OnStarted onStarted, const std::string& name,
                                      bool loop, float volume);
  // Plays "name" from its asset archive (Bundle builds) or from "BundleAudios/" (Resource builds);
  // the sound starts in a later frame.
  void PlayBundleAudio(const std::string& name, OnStarted onStarted, bool loop, float volume);
  void PlayBundleAudio(const std::string& name, bool loop, float volume) { PlayBundleAudio(name, nullptr, loop, volume); }
  void PlayBundleAudio(const std::string& name, float volume) { PlayBundleAudio(name, nullptr, false, volume); }
  void PlayBundleAudio(const std::string& name) { PlayBundleAudio(name, nullptr, false, 1); }
  void PlayBundleAudioRandom(const std::vector<std::string>& names);

  // A sound that survives scene changes ("Audio:" + name, no holder).
  engine::AudioSource* PlayPersistent(const std::string& name, bool loop, float volume, float pitch);

  // The source of that name from the named, else the loaded, else the persistent table.
  engine::AudioSource* GetSource(const std::string& name) const;
  // Whether the source of that name (named, else persistent, else loaded) is sounding.
  bool IsPlaying(const std::string& name) const;
  // Stops, without destroying, the named and the loaded source of that name.
  void StopNow(const std::string& name);
  void PauseNamed(const std::string& name);
  // Walks the one-shots, the named sources and, when asked, the loaded and persistent ones.
  void PauseAll(bool loaded, bool persistent);
  void StopAll(bool loaded, bool persistent);
  // Starts every walked source again from the beginning.
  void ResumeAll(bool loaded, bool persistent);
  void MuteAll(bool mute, bool loaded, bool persistent);
  // Pitch 1 when `normal`, else the game clock's current scale.
  void SyncPitch(bool normal, bool loaded, bool persistent, bool objects, bool sequences);

  // Number of entries per table (tests and debug panels).
  size_t NamedCount() const { return named_.size(); }
  size_t PersistentCount() const { return persistent_.size(); }
  size_t LoadedCount() const { return loaded_.size(); }

 private:
  using SourceTable = std::unordered_map<std::string, engine::Ref<engine::AudioSource>>;

  std::shared_ptr<engine::AudioClip> LoadClip(const std::string& name) const;
  float EffectiveVolume(float volume, bool exempt) const { return reduce_ && !exempt ? volume * VolumeRatio : volume; }
  // The live source of an entry, or null after dropping a dead entry.
  static engine::AudioSource* LiveEntry(SourceTable& table, std::vector<std::string>* order, const std::string& key);
  static void DropEntry(SourceTable& table, std::vector<std::string>* order, const std::string& key);
  static engine::AudioSource* Find(const SourceTable& table, const std::string& key);
  // A new source, not playing, on an object named `objectName` under `holder` (none: scene root).
  static engine::AudioSource* MakeSource(const std::string& objectName, engine::GameObject* holder);
  // Runs `action` through the tool manager's delayed call, so a scene change drops it.
  void Later(float seconds, std::function<void()> action, bool realtime);
  void StopNowTables(const std::string& name, bool persistentSet);
  // Every source of a walk, in walk order.
  std::vector<engine::AudioSource*> Walk(bool loaded, bool persistent, bool objects = false, bool sequences = false) const;
  engine::Routine JointRoutine(engine::Ref<engine::AudioSource> source, std::vector<std::string> names, std::vector<float> delays);

  bool reduce_ = false;
  SourceTable named_, objectBound_, payBgm_, joint_, loaded_, persistent_;
  std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>> loadedClips_;
  std::vector<std::string> namedOrder_, loadedOrder_, objectOrder_, jointOrder_, persistentOrder_;

  static engine::Ref<engine::GameObject> audioRoot_;
  static engine::Ref<engine::GameObject> multAudioRoot_;
};

}  // namespace game
