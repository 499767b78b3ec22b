// Animation tracks of a skeleton.
//
//   SetAnimation(track, name, loop)   replaces the track's current entry at once and clears its queue
//   AddAnimation(track, name, loop, delay)  queues an entry: it starts when the entry before it ends
//                                     its current loop (a queued one: its first loop), plus delay
//   time scale 0 freezes every track; TrackEntry::SetTrackTime takes effect in the same frame
//   events: start, interrupt, end, complete (once per finished loop), and keyframe events
//   mix durations cross-fade from the previous entry (SetDefaultMix, SetMix, TrackEntry::SetMixDuration)
//
// Events raised while tracks advance are delivered after the update, so handlers may set animations.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Event.h"

namespace engine {

class Skeleton;

class TrackEntry {
 public:
  const AnimationData* Animation() const { return animation_; }
  const std::string& AnimationName() const { return animation_->name; }
  int TrackIndex() const { return track_; }
  bool Loop() const { return loop_; }
  void SetLoop(bool l) { loop_ = l; }
  // Seconds since the entry started (scaled by its time scale).
  float TrackTime() const { return trackTime_; }
  // Moves the entry to a time; the pose shows it in the same frame (no events for the jump).
  void SetTrackTime(float t);
  // Time within the animation: wrapped for loops, held at the end otherwise.
  float AnimationTime() const;
  float AnimationEnd() const { return animation_->duration; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float s) { timeScale_ = s; }
  // Seconds still to wait before starting (entries added to an empty track).
  float Delay() const { return delay_; }
  float MixDuration() const { return mixDuration_; }
  void SetMixDuration(float d) { mixDuration_ = d < 0 ? 0 : d; }
  // True once a non-looping entry has played to its end.
  bool IsComplete() const { return !loop_ && trackTime_ >= animation_->duration; }

  // Per-entry callbacks (run before the state's events).
  std::function<void(TrackEntry*)> onStart, onInterrupt, onEnd, onComplete;
  std::function<void(TrackEntry*, const SkeletonEvent&)> onEvent;

 private:
  friend class AnimationState;
  const AnimationData* animation_ = nullptr;
  int track_ = 0;
  bool loop_ = false;
  float trackTime_ = 0;
  float lastTime_ = -1;  // track time at the previous update, for events
  float timeScale_ = 1;
  float delay_ = 0;       // before starting, on an empty track
  float startAfter_ = 0;  // queued: the previous entry's track time at which this one starts
  float mixDuration_ = 0;
  float mixTime_ = 0;
  bool timeWritten_ = false;
  std::shared_ptr<TrackEntry> mixingFrom_;
};

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  // Null (and a log line naming the animation) for an unknown name.
  std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
  std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay);
  void ClearTrack(int track);
  void ClearTracks();
  std::shared_ptr<TrackEntry> GetCurrent(int track) const;
  int QueuedCount(int track) const;
  int TrackCount() const { return static_cast<int>(tracks_.size()); }

  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float s) { timeScale_ = s; }
  float DefaultMix() const { return defaultMix_; }
  void SetDefaultMix(float d) { defaultMix_ = d < 0 ? 0 : d; }
  void SetMix(const std::string& from, const std::string& to, float duration);
  float GetMix(const std::string& from, const std::string& to) const;

  // Advances every track by dt seconds (times the time scale).
  void Update(float dt);
  // Poses the skeleton: setup pose, then every track in order (bones' world transforms updated).
  void Apply(Skeleton& skeleton);

  Event<TrackEntry*> started, interrupted, ended, completed;
  Event<TrackEntry*, const SkeletonEvent*> eventFired;

 private:
  // The animation for a request on a track; none (logged) for a bad track or an unknown name.
  const AnimationData* FindForTrack(int track, const std::string& name) const;
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::vector<std::shared_ptr<TrackEntry>> queue;
  };
  enum class Kind { Start, Interrupt, End, Complete, Event };
  struct Pending {
    Kind kind;
    std::shared_ptr<TrackEntry> entry;
    SkeletonEvent event;
  };
  Track& TrackAt(int index);
  std::shared_ptr<TrackEntry> NewEntry(int track, const AnimationData* anim, bool loop, const TrackEntry* from);
  void SetCurrent(int track, std::shared_ptr<TrackEntry> entry);
  void CollectEvents(TrackEntry& e, float from, float to);
  void Drain();

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
  float timeScale_ = 1;
  float defaultMix_ = 0;
  std::map<std::pair<std::string, std::string>, float> mixes_;
  std::vector<Pending> pending_;
  bool draining_ = false;
  // Pose buffers reused every frame.
  struct BonePose { float x, y, rotation, scaleX, scaleY; };
  struct SlotPose { Color color; std::string attachment; };
  std::vector<BonePose> bonesA_, bonesB_;
  std::vector<SlotPose> slotsA_, slotsB_;
};

}  // namespace engine
