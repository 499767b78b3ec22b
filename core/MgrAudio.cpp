/*
 * Plays clips through audio sources and tracks them by key in separate tables for named, loaded,
 * persistent, joint, object-bound and store sounds. A play call loads its clip, makes or reuses a
 * source, records it and starts it; a delayed step through MgrTool later removes most one-time
 * sounds. The tables hold Refs that read as null once a source is destroyed, so lookups must allow
 * for dead entries. The order lists shadow the tables to give Walk a fixed sequence, and both must
 * change together.
 */
#include "core/MgrAudio.h"

#include <algorithm>

#include "core/App.h"
#include "core/MgrBundle.h"
#include "core/MgrResource.h"
#include "core/MgrTool.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"

namespace game {

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using engine::Ref;

namespace {
// These prefixes name the sound objects and are also how DestroySound recognises them, so a
// table's entries must be made and destroyed with the same prefix.
constexpr const char* kAudioPrefix = "Audio:";
constexpr const char* kMultPrefix = "MultAudio:";
constexpr const char* kJointPrefix = "JointAudio:";
constexpr const char* kPayPrefix = "PayBGMAudio:";

// Searching backwards from position 0 can match only at index 0, so the rest of the string is not
// scanned.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Removes one occurrence, which is enough because a key is added to its list only when a new entry
// is made. A null list stands for a table without an order, such as payBgm_.
void EraseName(std::vector<std::string>* order, const std::string& key) {
  if (!order) return;
  auto it = std::find(order->begin(), order->end(), key);
  if (it != order->end()) order->erase(it);
}

// Destroys the sound's own object, or only the source when it sits on somebody else's object.
void DestroySound(AudioSource* s, const char* prefix) {
  GameObject* go = s->GetGameObject();
  if (go && StartsWith(go->Name(), prefix)) engine::Destroy(go);
  else engine::Destroy(s);
}
}  // namespace

Ref<GameObject> MgrAudio::audioRoot_;
Ref<GameObject> MgrAudio::multAudioRoot_;

void MgrAudio::Reflect(engine::TypeBuilder<MgrAudio>& t) { t.Field("VolumeRatio", &MgrAudio::VolumeRatio); }

GameObject* MgrAudio::AudioRoot() {
  // A plain scene object: it dies with the scene, and the next sound makes a new one.
  if (!audioRoot_) audioRoot_ = GameObject::Create("Audio Root");
  return audioRoot_.Get();
}

// One-shots have no table, so this separate holder is what lets Walk find them, as its children.
GameObject* MgrAudio::MultAudioRoot() {
  if (!multAudioRoot_) multAudioRoot_ = GameObject::Create("MultAudio Root");
  return multAudioRoot_.Get();
}

std::shared_ptr<AudioClip> MgrAudio::LoadClip(const std::string& name) const {
  std::shared_ptr<AudioClip> clip;
  if (MgrResource* res = App::GetMgrResource()) clip = res->Load<AudioClip>(name, ResourceRoot::AudioRoot);
  if (!clip) engine::Log::Warning("There is no this audio clip : " + name);
  return clip;
}

// Null means either no entry or an entry whose source is destroyed. Unlike LiveEntry it leaves a
// dead entry in place, which lets const methods use it.
AudioSource* MgrAudio::Find(const SourceTable& table, const std::string& key) {
  auto it = table.find(key);
  return it == table.end() ? nullptr : it->second.Get();
}

// The key must not be a reference into the table or the list itself, since it is still read after
// the table entry is erased.
void MgrAudio::DropEntry(SourceTable& table, std::vector<std::string>* order, const std::string& key) {
  table.erase(key);
  EraseName(order, key);
}

AudioSource* MgrAudio::LiveEntry(SourceTable& table, std::vector<std::string>* order, const std::string& key) {
  auto it = table.find(key);
  if (it == table.end()) return nullptr;
  if (AudioSource* s = it->second.Get()) return s;
  DropEntry(table, order, key);
  return nullptr;
}

AudioSource* MgrAudio::MakeSource(const std::string& objectName, GameObject* holder) {
  GameObject* go = GameObject::Create(objectName, holder ? holder->GetTransform() : nullptr);
  // Added before the clip is set, so nothing plays on creation; each caller starts it explicitly.
  auto* s = go->AddComponent<AudioSource>();
  s->SetPlayOnAwake(false);
  return s;
}

// Without a tool manager the action is dropped, not run at once, so callers can count on it not
// running inside their own call.
void MgrAudio::Later(float seconds, std::function<void()> action, bool realtime) {
  if (MgrTool* tool = App::GetMgrTool()) tool->DelayCall(seconds, std::move(action), realtime);
  else engine::Log::Error("MgrAudio: no MgrTool to run a delayed sound step");
}

AudioSource* MgrAudio::PlayAudio(const std::string& name, bool loop, float volume, float pitch, OnStarted onStarted,
                                 bool ignoreRatio) {
  // The retry happens once at most: LiveEntry has removed the dead entry, so the second pass finds
  // no name and goes on to make a new source.
  if (named_.count(name)) {
    AudioSource* s = LiveEntry(named_, &namedOrder_, name);
    // The caller's ignoreRatio goes on with the retry: a dead entry must not change the volume.
    if (!s) return PlayAudio(name, loop, volume, pitch, std::move(onStarted), ignoreRatio);
    if (!s->IsPlaying()) s->Play();
    if (onStarted) onStarted(s);
    return s;
  }
  auto clip = LoadClip(name);
  if (!clip) return nullptr;
  AudioSource* s = MakeSource(kAudioPrefix + name, AudioRoot());
  named_[name] = s;
  namedOrder_.push_back(name);
  s->SetClip(clip);
  s->SetLoop(loop);
  s->SetVolume(EffectiveVolume(volume, ignoreRatio));
  s->SetPitch(pitch);
  s->Play();
  if (!loop) {
    // The name stays taken for the clip's nominal length, whatever the pitch.
    Ref<GameObject> go(s->GetGameObject());
    Ref<MgrAudio> self(this);
    // The object is checked as well as the manager because the name may have passed to a newer
    // sound. If this one is stopped and the name played again before the timer ends, the old
    // object is dead and the new sound is left alone. StopAudio then queues a further step, so the
    // removal comes slightly after the clip's length.
    Later(static_cast<float>(clip->Length()), [go, self, name] {
      if (go && self) self->StopAudio(name, 0, false);
    }, false);
  }
  if (onStarted) onStarted(s);
  return s;
}

AudioSource* MgrAudio::PlayOneShot(const std::string& name, float volume, float pitch, bool uiSound) {
  auto clip = LoadClip(name);
  if (!clip) return nullptr;
  // An interface sound is exempt from the volume reduction. With reduction on and a ratio of 0.25,
  // a volume of 0.8 becomes 0.2 for an ordinary one-shot and stays 0.8 for an interface one.
  // Sitting under the other holder also keeps interface sounds out of Walk, so PauseAll and
  // MuteAll pass them by.
  AudioSource* s = MakeSource(kMultPrefix + name, uiSound ? AudioRoot() : MultAudioRoot());
  s->SetClip(clip);
  s->SetVolume(EffectiveVolume(volume, uiSound));
  s->SetPitch(pitch);
  s->Play();
  Ref<GameObject> go(s->GetGameObject());
  // Interface sounds count real time, so a panel on a stopped game clock does not pile them up.
  Later(static_cast<float>(clip->Length()), [go] {
    if (GameObject* g = go.Get()) engine::Destroy(g);
  }, uiSound);
  return s;
}

void MgrAudio::StopAudio(const std::string& name, float delay, bool persistentSet) {
  // On a stopped (or slowed) clock a game-time stop would never come.
  bool realtime = engine::Time::TimeScale() != 1.0;
  Ref<MgrAudio> self(this);
  // The name is captured by value because the caller's string may be gone when the step runs.
  Later(delay, [self, name, persistentSet] {
    if (MgrAudio* m = self.Get()) m->StopNowTables(name, persistentSet);
  }, realtime);
}

// The flag picks the tables: true touches the persistent one alone, false goes through named,
// store and loaded sounds and stops the name in each that has it. Entries are dropped even when
// their source is already dead.
void MgrAudio::StopNowTables(const std::string& name, bool persistentSet) {
  if (persistentSet) {
    if (persistent_.count(name)) {
      if (AudioSource* s = Find(persistent_, name)) DestroySound(s, kAudioPrefix);
      DropEntry(persistent_, &persistentOrder_, name);
    }
    return;
  }
  if (named_.count(name)) {
    if (AudioSource* s = Find(named_, name)) DestroySound(s, kAudioPrefix);
    DropEntry(named_, &namedOrder_, name);
  }
  if (payBgm_.count(name)) {
    if (AudioSource* s = Find(payBgm_, name)) DestroySound(s, kPayPrefix);
    DropEntry(payBgm_, nullptr, name);
  }
  if (loaded_.count(name)) {
    if (AudioSource* s = Find(loaded_, name)) DestroySound(s, kAudioPrefix);
    DropEntry(loaded_, &loadedOrder_, name);
    // The clip reference must go before the unload below; while loadedClips_ holds it, the clip
    // still counts as used.
    loadedClips_.erase(name);
    engine::Engine::Current().Resources().UnloadUnusedAssets();
  }
}

AudioSource* MgrAudio::PlayRandom(const std::vector<std::string>& names, bool loop) {
  if (names.empty()) {
    engine::Log::Warning("MgrAudio.PlayRandom: no names to choose from");
    return nullptr;
  }
  // The index needs Range to leave out its upper bound: three names must give 0, 1 or 2.
  const std::string& name = names[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
  return loop ? PlayAudio(name, true, 1, 1, nullptr, false) : PlayOneShot(name, 1, 1, false);
}

// The persistent table and its order list are left out because those sources outlive the scene.
// The reduce flag is kept too, so sounds of the next scene still start reduced.
void MgrAudio::ForgetSources() {
  loadedClips_.clear();
  objectBound_.clear();
  joint_.clear();
  named_.clear();
  loaded_.clear();
  payBgm_.clear();
  namedOrder_.clear();
  loadedOrder_.clear();
  jointOrder_.clear();
  objectOrder_.clear();
}

// ---- Further operations ----

void MgrAudio::SetVolumeReduce(bool on) {
  // Scaling is relative, so a repeated call must do nothing: a volume of 0.8 at ratio 0.25 becomes
  // 0.2, and a second pass would make it 0.05.
  if (on == reduce_) return;
  ApplyVolumeReduce(on);
  reduce_ = on;
}

void MgrAudio::ApplyVolumeReduce(bool on) {
  // Covers one-shots, named, loaded, persistent and joint sources. Object sources are skipped, in
  // line with PlayOnObject, which sets their volume without the ratio. Turning reduction off
  // restores the old volumes only if VolumeRatio is not zero and has not changed since it was
  // turned on: 0.8 becomes 0.2, then 0.2 / 0.25 gives 0.8 again.
  std::vector<AudioSource*> all = Walk(true, true, false, true);
  for (AudioSource* s : all) s->SetVolume(on ? s->Volume() * VolumeRatio : s->Volume() / VolumeRatio);
}

AudioSource* MgrAudio::PlayOnObject(GameObject* object, const std::string& name, bool loop, float volume, float pitch) {
  if (!object) {
    engine::Log::Warningf("MgrAudio.PlayOnObject: no object for \"{}\"", name);
    return nullptr;
  }
  auto clip = LoadClip(name);
  if (!clip) return nullptr;
  AudioSource* s = object->GetComponent<AudioSource>();
  if (!s) {
    s = object->AddComponent<AudioSource>();
    s->SetPlayOnAwake(false);
  }
  // Tracking goes by the object's name, not its identity, so objects that are to be muted or
  // queried separately need different names.
  const std::string key = object->Name();
  if (!objectBound_.count(key)) {
    objectBound_[key] = s;
    objectOrder_.push_back(key);
  }
  s->SetClip(clip);
  s->SetLoop(loop);
  s->SetVolume(volume);
  s->SetPitch(pitch);
  s->Play();
  if (!loop) {
    Ref<AudioSource> ref(s);
    Ref<MgrAudio> self(this);
    // Dropping the entry lets the resource cache release the clip once nothing plays it.
    Later(static_cast<float>(clip->Length()), [ref, self, key] {
      if (ref && self) DropEntry(self->objectBound_, &self->objectOrder_, key);
    }, false);
  }
  return s;
}

AudioSource* MgrAudio::PlayRandomOnObject(GameObject* object, const std::vector<std::string>& names, bool loop) {
  if (names.empty()) return nullptr;
  return PlayOnObject(object, names[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(names.size())))], loop);
}

void MgrAudio::SetObjectMute(GameObject* object, bool mute) {
  if (AudioSource* s = GetObjectSource(object)) s->SetMute(mute);
}

bool MgrAudio::IsObjectPlaying(GameObject* object) const {
  AudioSource* s = GetObjectSource(object);
  return s && s->IsPlaying();
}

bool MgrAudio::IsObjectMuted(GameObject* object) const {
  AudioSource* s = GetObjectSource(object);
  return s && s->Mute();
}

// A null object gives a null source, which is why the mute and query methods need no check of
// their own.
AudioSource* MgrAudio::GetObjectSource(GameObject* object) const { return object ? Find(objectBound_, object->Name()) : nullptr; }

std::vector<AudioSource*> MgrAudio::GetObjectSources() const {
  std::vector<AudioSource*> out;
  for (auto& key : objectOrder_)
    if (AudioSource* s = Find(objectBound_, key)) out.push_back(s);
  return out;
}

AudioSource* MgrAudio::PlayJoint(const std::string& key, const std::vector<std::string>& names, const std::vector<float>& delays,
                                 OnStarted onStarted, float volume, float pitch) {
  // A key is taken as long as its source exists, playing or not. JointRoutine does not destroy the
  // source at the end, so the key is freed by StopJoint, by ForgetSources or by the source's
  // destruction.
  if (LiveEntry(joint_, &jointOrder_, key)) return nullptr;
  AudioSource* s = MakeSource(kJointPrefix + key, AudioRoot());
  joint_[key] = s;
  jointOrder_.push_back(key);
  s->SetVolume(EffectiveVolume(volume, false));
  s->SetPitch(pitch);
  s->Play();
  StartRoutine(JointRoutine(s, names, delays));
  if (onStarted) onStarted(s);
  return s;
}

// The parameters are taken by value because the routine outlives the PlayJoint call, and
// references to the caller's vectors could dangle after the first wait.
engine::Routine MgrAudio::JointRoutine(Ref<AudioSource> source, std::vector<std::string> names, std::vector<float> delays) {
  for (size_t i = 0;; ++i) {
    if (i >= names.size()) {
      engine::Log::Infof("{}", engine::Time::GameTime());
      co_return;
    }
    // Checked on each round, since StopJoint or a scene change may have destroyed the source
    // during the wait.
    if (!source) co_return;
    auto clip = LoadClip(names[i]);
    // A missing clip ends the whole sequence; the names after it are not played.
    if (!clip) co_return;
    engine::Log::Infof("i: {} clipName: {},time:{}", i, clip->Name(), engine::Time::GameTime());
    source->SetClip(clip);
    source->Play();
    // A shorter delay list than the name list is a content slip: no pause after the extra clips.
    float after = i < delays.size() ? delays[i] : 0.0f;
    // The wait uses the clip's nominal length, whatever the pitch: a 1.5 second clip with a delay
    // of 0.5 lets the next one start after 2 seconds.
    co_await engine::WaitForSeconds(clip->Length() + after);
  }
}

void MgrAudio::StopJoint(const std::string& key) {
  if (!joint_.count(key)) return;
  if (AudioSource* s = Find(joint_, key)) DestroySound(s, kJointPrefix);
  DropEntry(joint_, &jointOrder_, key);
}

// The volume is passed on without EffectiveVolume, and Walk does not visit payBgm_, so PauseAll,
// MuteAll and SyncPitch leave store music alone. It is stopped by name through StopAudio with
// persistentSet false.
AudioSource* MgrAudio::PlayPayBGM(const std::string& name, bool loop, float volume, float pitch) {
  auto clip = LoadClip(name);
  if (!clip) return nullptr;
  AudioSource* s = MakeSource(kPayPrefix + name, nullptr);
  payBgm_[name] = s;
  s->SetClip(clip);
  s->SetLoop(loop);
  s->SetVolume(volume);
  s->SetPitch(pitch);
  s->Play();
  return s;
}

AudioSource* MgrAudio::PlayLoadedClip(std::shared_ptr<AudioClip> clip, OnStarted onStarted, const std::string& name, bool loop,
                                      float volume) {
  // A live source under this name wins: it keeps its own clip and settings, and the clip handed
  // over is ignored.
  if (AudioSource* s = LiveEntry(loaded_, &loadedOrder_, name)) {
    if (!s->IsPlaying()) s->Play();
    if (onStarted) onStarted(s);
    return s;
  }
  if (!clip) {
    engine::Log::Warning("There is no this audio clip : " + name);
    return nullptr;
  }
  // Keeps the clip referenced for as long as the name is tracked; StopNowTables and ForgetSources
  // let it go.
  loadedClips_[name] = clip;
  AudioSource* s = MakeSource(kAudioPrefix + name, AudioRoot());
  loaded_[name] = s;
  loadedOrder_.push_back(name);
  s->SetClip(clip);
  s->SetLoop(loop);
  s->SetVolume(EffectiveVolume(volume, false));
  s->Play();
  if (!loop) StopAudio(name, static_cast<float>(clip->Length()), false);
  if (onStarted) onStarted(s);
  return s;
}

void MgrAudio::PlayBundleAudio(const std::string& name, OnStarted onStarted, bool loop, float volume) {
  // A loop that is already sounding needs no second load. In that case onStarted is not called.
  if (loop) {
    AudioSource* s = Find(loaded_, name);
    if (s && s->IsPlaying()) return;
  }
  Ref<MgrAudio> self(this);
  App* app = App::Instance();
  if (app && app->_AssetType == AssetType::Bundle) {
    MgrBundle* bundle = App::GetMgrBundle();
    if (!bundle) {
      engine::Log::Error("MgrAudio: no MgrBundle to read \"" + name + "\"");
      return;
    }
    StartRoutine(bundle->LoadAssetAsync<AudioClip>(
        MgrBundle::ArchiveNameFor(name), name,
        [self, onStarted, name, loop, volume](std::shared_ptr<AudioClip> clip) {
          if (MgrAudio* m = self.Get()) m->PlayLoadedClip(std::move(clip), onStarted, name, loop, volume);
        },
        true));
    return;
  }
  std::shared_ptr<AudioClip> clip;
  if (MgrResource* res = App::GetMgrResource()) clip = res->Load<AudioClip>("BundleAudios/" + name, ResourceRoot::Root);
  // The short real-time delay makes this path answer later, as the archive path does, even on a
  // stopped game clock. A null clip is passed on as well: PlayLoadedClip then replays a live
  // source of that name or logs the warning.
  Later(0.1f, [self, clip, onStarted, name, loop, volume] {
    if (MgrAudio* m = self.Get()) m->PlayLoadedClip(clip, onStarted, name, loop, volume);
  }, true);
}

void MgrAudio::PlayBundleAudioRandom(const std::vector<std::string>& names) {
  if (names.empty()) return;
  PlayBundleAudio(names[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(names.size())))]);
}

AudioSource* MgrAudio::PlayPersistent(const std::string& name, bool loop, float volume, float pitch) {
  if (AudioSource* s = LiveEntry(persistent_, &persistentOrder_, name)) {
    if (!s->IsPlaying()) s->Play();
    return s;
  }
  auto clip = LoadClip(name);
  if (!clip) return nullptr;
  // Made without a holder because both holders die with the scene, which would take the sound with
  // them.
  AudioSource* s = MakeSource(kAudioPrefix + name, nullptr);
  engine::DontDestroyOnLoad(s->GetGameObject());
  persistent_[name] = s;
  persistentOrder_.push_back(name);
  s->SetClip(clip);
  s->SetLoop(loop);
  s->SetVolume(EffectiveVolume(volume, false));
  s->SetPitch(pitch);
  s->Play();
  // The flag must be true here, or the stop would search the other tables and leave this entry in
  // place.
  if (!loop) StopAudio(name, static_cast<float>(clip->Length()), true);
  return s;
}

AudioSource* MgrAudio::GetSource(const std::string& name) const {
  if (AudioSource* s = Find(named_, name)) return s;
  if (AudioSource* s = Find(loaded_, name)) return s;
  return Find(persistent_, name);
}

bool MgrAudio::IsPlaying(const std::string& name) const {
  // Only the first live source found is asked, so a finished named sound answers false even when a
  // persistent one of the same name is playing.
  AudioSource* s = Find(named_, name);
  if (!s) s = Find(persistent_, name);
  if (!s) s = Find(loaded_, name);
  return s && s->IsPlaying();
}

// The entries stay in their tables, so a later PlayAudio or PlayLoadedClip with this name starts
// the same source again.
void MgrAudio::StopNow(const std::string& name) {
  if (AudioSource* s = Find(named_, name)) s->Stop();
  if (AudioSource* s = Find(loaded_, name)) s->Stop();
}

void MgrAudio::PauseNamed(const std::string& name) {
  if (AudioSource* s = Find(named_, name)) s->Pause();
}

// Gathers the live sources into a list before the caller acts on them, skipping dead entries
// without removing them. Store music is in none of the groups.
std::vector<AudioSource*> MgrAudio::Walk(bool loaded, bool persistent, bool objects, bool sequences) const {
  std::vector<AudioSource*> out;
  // Reads the Ref directly instead of calling MultAudioRoot(), so a walk does not create an empty
  // holder.
  if (GameObject* holder = multAudioRoot_.Get())
    for (auto* child : holder->GetTransform()->Children()) {
      if (auto* s = child->GetGameObject()->GetComponent<AudioSource>()) out.push_back(s);
      else engine::Log::Warningf("MgrAudio: \"{}\" under the one-shot holder has no audio source", child->Name());
    }
  auto add = [&out](const SourceTable& table, const std::vector<std::string>& order) {
    for (auto& key : order)
      if (AudioSource* s = Find(table, key)) out.push_back(s);
  };
  add(named_, namedOrder_);
  if (loaded) add(loaded_, loadedOrder_);
  if (persistent) add(persistent_, persistentOrder_);
  if (objects) add(objectBound_, objectOrder_);
  if (sequences) add(joint_, jointOrder_);
  return out;
}

void MgrAudio::PauseAll(bool loaded, bool persistent) {
  for (AudioSource* s : Walk(loaded, persistent)) s->Pause();
}

void MgrAudio::StopAll(bool loaded, bool persistent) {
  for (AudioSource* s : Walk(loaded, persistent)) s->Stop();
}

// Does not look at which sources PauseAll had paused: a finished sound that is still tracked
// starts again too.
void MgrAudio::ResumeAll(bool loaded, bool persistent) {
  for (AudioSource* s : Walk(loaded, persistent)) s->Play();
}

void MgrAudio::MuteAll(bool mute, bool loaded, bool persistent) {
  for (AudioSource* s : Walk(loaded, persistent)) s->SetMute(mute);
}

// One pitch replaces whatever each walked source was started with. At a clock scale of 0.5 they
// all get 0.5, and a call with normal set gives 1, not their earlier values.
void MgrAudio::SyncPitch(bool normal, bool loaded, bool persistent, bool objects, bool sequences) {
  float pitch = normal ? 1.0f : static_cast<float>(engine::Time::TimeScale());
  for (AudioSource* s : Walk(loaded, persistent, objects, sequences)) s->SetPitch(pitch);
}

ENGINE_REGISTER_COMPONENT(MgrAudio)

}  // namespace game
