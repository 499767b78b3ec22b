/*
 * Plays animations on numbered tracks and writes the resulting pose into a skeleton. SetAnimation
 * and AddAnimation place entries on a track, Update advances their times and moves on to queued
 * entries, and Apply turns the current times into bone and slot values. Notifications are not sent
 * where they arise: they gather in pending_ and Drain delivers them in order once the tracks are
 * consistent. Apply changes no times, so it shows whatever the last Update or SetTrackTime left.
 */
#include "engine/anim/AnimationState.h"

#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Loop boundaries reached by sums of frame times are off by rounding; this much counts as reached.
constexpr float kEps = 1e-5f;

// Index of the last key at or before t, found by a scan that needs keys sorted by time. It is 0 as
// well when t lies before the first key or the list is empty, so callers test for empty first.
// With keys at 0, 0.5 and 1, t = 0.7 gives 1.
template <class Key>
size_t KeyBefore(const std::vector<Key>& keys, float t) {
  size_t i = 0;
  while (i + 1 < keys.size() && keys[i + 1].time <= t) ++i;
  return i;
}

// Fraction between key i and i + 1 at time t, through key i's curve; -1 when t is outside.
template <class Key>
float Fraction(const std::vector<Key>& keys, size_t i, float t) {
  // Before the first key and from the last one on there is nothing to blend, and -1 tells the
  // caller to hold key i's value. Between keys at 0.5 and 1, t = 0.75 puts 0.5 through the curve.
  if (t <= keys[i].time || i + 1 >= keys.size()) return -1;
  float span = keys[i + 1].time - keys[i].time;
  if (span <= 0) return 1;
  return keys[i].curve.Apply(Mathf::Clamp01((t - keys[i].time) / span));
}

// Turns by the signed difference, so half way from 350 to 10 is 360; the result is not wrapped.
float LerpAngle(float a, float b, float t) { return a + Mathf::DeltaAngle(a, b) * t; }

}  // namespace

void TrackEntry::SetTrackTime(float t) {
  trackTime_ = t;
  // Moving lastTime_ along skips the events between the old time and the new one. A key exactly at
  // t is skipped too, because the next window opens just after it.
  lastTime_ = t;
  timeWritten_ = true;
}

float TrackEntry::AnimationTime() const {
  float d = animation_->duration;
  // Also keeps fmod from dividing by zero. With duration 1, track time 2.5 gives 0.5 when looping
  // and 1 when not.
  if (d <= 0) return 0;
  if (loop_) {
    float r = std::fmod(std::max(0.0f, trackTime_), d);
    return r;
  }
  return std::min(std::max(0.0f, trackTime_), d);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

AnimationState::Track& AnimationState::TrackAt(int index) {
  // Growing the vector can move the tracks, so a Track& must not be held across a call that may
  // add a higher index. The index must not be negative; FindForTrack rejects that earlier.
  if (index >= static_cast<int>(tracks_.size())) tracks_.resize(static_cast<size_t>(index) + 1);
  return tracks_[static_cast<size_t>(index)];
}

void AnimationState::SetMix(const std::string& from, const std::string& to, float duration) {
  // The pair is ordered: a mix from A to B says nothing about B to A.
  mixes_[{from, to}] = std::max(0.0f, duration);
}

float AnimationState::GetMix(const std::string& from, const std::string& to) const {
  auto it = mixes_.find({from, to});
  return it == mixes_.end() ? defaultMix_ : it->second;
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, const AnimationData* anim, bool loop, const TrackEntry* from) {
  auto e = std::make_shared<TrackEntry>();
  e->animation_ = anim;
  e->track_ = track;
  e->loop_ = loop;
  // Fixed at creation, so a later SetMix does not change entries already made. With nothing before
  // it an entry starts without a fade.
  e->mixDuration_ = from ? GetMix(from->AnimationName(), anim->name) : 0;
  return e;
}

void AnimationState::SetCurrent(int track, std::shared_ptr<TrackEntry> entry) {
  Track& tr = TrackAt(track);
  std::shared_ptr<TrackEntry> old = tr.current;
  // The old entry's End is queued at the moment of replacement, not when its fade is over, and
  // both its notices precede the new entry's Start.
  if (old) {
    pending_.push_back({Kind::Interrupt, old, {}});
    pending_.push_back({Kind::End, old, {}});
    // With a mix duration of 0 the new animation cuts in at once.
    if (entry->mixDuration_ > 0) {
      old->mixingFrom_.reset();  // no chains: fade from the last pose only
      entry->mixingFrom_ = old;
      entry->mixTime_ = 0;
    }
  }
  tr.current = entry;
  pending_.push_back({Kind::Start, entry, {}});
}

const AnimationData* AnimationState::FindForTrack(int track, const std::string& name) const {
  if (track < 0) {
    Log::Errorf("Skeleton '{}': track {} out of range", data_->Name(), track);
    return nullptr;
  }
  const AnimationData* anim = data_->FindAnimation(name);
  if (!anim) Log::Errorf("Animation not found: {} (skeleton '{}')", name, data_->Name());
  return anim;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
  const AnimationData* anim = FindForTrack(track, name);
  // On a bad track or name the track keeps playing what it had, queue included.
  if (!anim) return nullptr;
  Track& tr = TrackAt(track);
  // Queued entries that never started are dropped without any notice.
  tr.queue.clear();
  auto e = NewEntry(track, anim, loop, tr.current.get());
  SetCurrent(track, e);
  // Outside a handler this delivers Start before returning, so an onStart set on the returned
  // entry comes too late for it. A handler may also have replaced the entry by then.
  Drain();
  return e;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  const AnimationData* anim = FindForTrack(track, name);
  if (!anim) return nullptr;
  Track& tr = TrackAt(track);
  std::shared_ptr<TrackEntry> last = tr.queue.empty() ? tr.current : tr.queue.back();
  auto e = NewEntry(track, anim, loop, last.get());
  // On an empty track there is no predecessor to wait for, so the entry becomes current now and
  // counts its delay down in Update.
  if (!last) {
    e->delay_ = std::max(0.0f, delay);
    SetCurrent(track, e);
    Drain();
    return e;
  }
  float d = last->animation_->duration;
  // End of the previous entry, in that entry's own track time. A looping current entry of duration
  // 2 at time 4.5 gives (floor(2.25) + 1) * 2 = 6. A predecessor still in the queue counts for one
  // duration, even if it loops.
  float end;
  if (last == tr.current) {
    // The end of the loop now under way (of the whole animation when it does not loop).
    if (d <= 0) end = last->trackTime_;
    else if (last->loop_) end = (std::floor(std::max(0.0f, last->trackTime_) / d + kEps) + 1) * d;
    else end = std::max(d, last->trackTime_);
  } else {
    end = d;
  }
  // A negative delay starts the entry early: an end of 6 and a delay of -0.5 give 5.5.
  e->startAfter_ = std::max(0.0f, end + delay);
  tr.queue.push_back(e);
  return e;
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
  Track& tr = tracks_[static_cast<size_t>(track)];
  tr.queue.clear();
  // Clearing sends End without Interrupt and starts no fade.
  if (tr.current) pending_.push_back({Kind::End, tr.current, {}});
  tr.current.reset();
  Drain();
}

void AnimationState::ClearTracks() {
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) {
    Track& tr = tracks_[static_cast<size_t>(i)];
    tr.queue.clear();
    if (tr.current) pending_.push_back({Kind::End, tr.current, {}});
    tr.current.reset();
  }
  // Delivered after the loop, so the first handler already finds every track empty.
  Drain();
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
  return tracks_[static_cast<size_t>(track)].current;
}

int AnimationState::QueuedCount(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return 0;
  return static_cast<int>(tracks_[static_cast<size_t>(track)].queue.size());
}

// Queues the events and completions passed between prev and now. A negative prev marks an entry
// that has just started and lets a key at time 0 fire.
void AnimationState::CollectEvents(TrackEntry& e, float prev, float now) {
  const AnimationData& a = *e.animation_;
  float d = a.duration;
  auto fire = [&](const AnimationData::EventKey& k, float at) {
    SkeletonEvent ev;
    ev.data = &data_->Events()[static_cast<size_t>(k.event)];
    ev.time = at;
    ev.intValue = k.intValue;
    ev.floatValue = k.floatValue;
    ev.stringValue = k.stringValue;
    pending_.push_back({Kind::Event, nullptr, ev});
    // Both callers pass the track's current entry, so this gives the queued event shared ownership
    // of it, which the plain reference cannot.
    pending_.back().entry = TrackAt(e.track_).current;
  };
  // (prev, now] shifted by the same small amount at both ends, so a key that a rounding error put
  // just past one frame's end is not taken again by the next frame.
  auto inWindow = [&](float t) { return (prev < 0 ? t >= 0 : t > prev + kEps) && t <= now + kEps; };
  if (d <= 0) {
    // An animation without length fires its events and completes once, on its first pass.
    if (prev < 0) {
      for (auto& k : a.events) fire(k, 0);
      pending_.push_back({Kind::Complete, TrackAt(e.track_).current, {}});
    }
    return;
  }
  if (e.loop_) {
    // Walks each loop the window touches, so a long frame can complete several. With duration 1,
    // prev 0.9 and now 1.2, loop 0 completes first, then a key at 0.1 fires from loop 1, reported
    // with time 0.1.
    int first = prev < 0 ? 0 : static_cast<int>(std::floor(prev / d + kEps));
    int last = static_cast<int>(std::floor(now / d + kEps));
    for (int loop = first; loop <= last; ++loop) {
      for (auto& k : a.events) {
        float t = loop * d + k.time;
        if (k.time < d && inWindow(t)) fire(k, k.time);
      }
      // A key at the very end belongs to the loop it ends.
      for (auto& k : a.events)
        if (k.time >= d && inWindow(loop * d + d) && loop < last) fire(k, k.time);
      if (loop < last) pending_.push_back({Kind::Complete, TrackAt(e.track_).current, {}});
    }
  } else {
    for (auto& k : a.events)
      if (inWindow(k.time) && k.time <= d) fire(k, k.time);
    // Track time runs on past the end, so the test on prev keeps later frames from completing
    // again.
    if (prev < d - kEps && now + kEps >= d) pending_.push_back({Kind::Complete, TrackAt(e.track_).current, {}});
  }
}

void AnimationState::Update(float dt) {
  dt *= timeScale_;
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) {
    Track& tr = tracks_[static_cast<size_t>(i)];
    std::shared_ptr<TrackEntry> e = tr.current;
    if (!e) continue;
    float step = dt;
    if (e->delay_ > 0) {
      e->delay_ -= step;
      if (e->delay_ > 0) continue;
      // What is left of the frame after the delay is played: a delay of 0.1 in a step of 0.25
      // leaves 0.15.
      step = -e->delay_;
      e->delay_ = 0;
    }
    if (e->timeWritten_) {
      // Written this frame: the pose shows exactly that time.
      e->timeWritten_ = false;
    } else {
      float prev = e->lastTime_;
      e->trackTime_ += step * e->timeScale_;
      CollectEvents(*e, prev, e->trackTime_);
      e->lastTime_ = e->trackTime_;
    }
    // The copy keeps the old entry alive past the reset below. It goes on moving while it fades
    // but fires no events, and the fade itself ignores the entry's own time scale.
    if (auto from = e->mixingFrom_) {
      e->mixTime_ += step;
      from->trackTime_ += step * from->timeScale_;
      if (e->mixTime_ >= e->mixDuration_) e->mixingFrom_.reset();
    }
    // A frozen track does not move on to its queue.
    if (!tr.queue.empty() && step * e->timeScale_ > 0 && e->trackTime_ + kEps >= tr.queue.front()->startAfter_) {
      std::shared_ptr<TrackEntry> next = tr.queue.front();
      tr.queue.erase(tr.queue.begin());
      // The overshoot carries over: with a start at 2 and track time 2.05 the next entry begins at
      // 0.05. SetCurrent comes before CollectEvents, so that Start precedes the entry's events and
      // these find it as the track's current one.
      float over = std::max(0.0f, e->trackTime_ - next->startAfter_);
      SetCurrent(i, next);
      next->trackTime_ = over;
      CollectEvents(*next, -1, over);
      next->lastTime_ = over;
    }
  }
  // Handlers run after the loop because they may add tracks, which would invalidate the reference
  // held there.
  Drain();
}

void AnimationState::Drain() {
  // A handler that changes animations comes back here; its notices are left to the loop already
  // running.
  if (draining_) return;
  draining_ = true;
  // Handlers may set animations, which queue more events: keep going until none are left.
  for (size_t i = 0; i < pending_.size(); ++i) {
    // Copied, since a handler can grow pending_ and move its elements; the copy also keeps the
    // entry alive during the calls.
    Pending p = pending_[i];
    TrackEntry* e = p.entry.get();
    switch (p.kind) {
      case Kind::Start:
        if (e && e->onStart) e->onStart(e);
        started.Invoke(e);
        break;
      case Kind::Interrupt:
        if (e && e->onInterrupt) e->onInterrupt(e);
        interrupted.Invoke(e);
        break;
      case Kind::End:
        if (e && e->onEnd) e->onEnd(e);
        ended.Invoke(e);
        break;
      case Kind::Complete:
        if (e && e->onComplete) e->onComplete(e);
        completed.Invoke(e);
        break;
      case Kind::Event:
        if (e && e->onEvent) e->onEvent(e, p.event);
        eventFired.Invoke(e, &p.event);
        break;
    }
  }
  pending_.clear();
  draining_ = false;
}

void AnimationState::Apply(Skeleton& sk) {
  const auto& bones = data_->Bones();
  const auto& slots = data_->Slots();
  bonesA_.resize(bones.size());
  slotsA_.resize(slots.size());
  // Each call starts from the setup pose, so a bone or slot that no animation keys returns to it.
  for (size_t i = 0; i < bones.size(); ++i) bonesA_[i] = {bones[i].x, bones[i].y, bones[i].rotation, bones[i].scaleX, bones[i].scaleY};
  for (size_t i = 0; i < slots.size(); ++i) slotsA_[i] = {slots[i].color, sk.BaseAttachment(static_cast<int>(i))};

  // Moves the pose already in bp and sp toward the animation's by alpha. Bone keys are relative to
  // setup: rotation and translation add, scale multiplies, so a setup scale of 2 with a key of 1.5
  // gives 3. Colour keys replace the colour.
  auto applyAnim = [&](const TrackEntry& e, std::vector<BonePose>& bp, std::vector<SlotPose>& sp, float alpha) {
    const AnimationData& a = *e.animation_;
    float t = e.AnimationTime();
    for (auto& tl : a.bones) {
      const BoneData& setup = bones[static_cast<size_t>(tl.bone)];
      BonePose& p = bp[static_cast<size_t>(tl.bone)];
      if (!tl.rotate.empty()) {
        size_t i = KeyBefore(tl.rotate, t);
        float v = tl.rotate[i].angle, f = Fraction(tl.rotate, i, t);
        if (f >= 0) v = LerpAngle(v, tl.rotate[i + 1].angle, f);
        p.rotation = LerpAngle(p.rotation, setup.rotation + v, alpha);
      }
      if (!tl.translate.empty()) {
        size_t i = KeyBefore(tl.translate, t);
        float x = tl.translate[i].x, y = tl.translate[i].y, f = Fraction(tl.translate, i, t);
        if (f >= 0) { x += (tl.translate[i + 1].x - x) * f; y += (tl.translate[i + 1].y - y) * f; }
        p.x += (setup.x + x - p.x) * alpha;
        p.y += (setup.y + y - p.y) * alpha;
      }
      if (!tl.scale.empty()) {
        size_t i = KeyBefore(tl.scale, t);
        float x = tl.scale[i].x, y = tl.scale[i].y, f = Fraction(tl.scale, i, t);
        if (f >= 0) { x += (tl.scale[i + 1].x - x) * f; y += (tl.scale[i + 1].y - y) * f; }
        p.scaleX += (setup.scaleX * x - p.scaleX) * alpha;
        p.scaleY += (setup.scaleY * y - p.scaleY) * alpha;
      }
    }
    for (auto& tl : a.slots) {
      SlotPose& p = sp[static_cast<size_t>(tl.slot)];
      if (!tl.color.empty()) {
        size_t i = KeyBefore(tl.color, t);
        Color c = tl.color[i].color;
        float f = Fraction(tl.color, i, t);
        if (f >= 0) c = Color::Lerp(c, tl.color[i + 1].color, f);
        p.color = Color::Lerp(p.color, c, alpha);
      }
      // Attachments switch, they do not blend: the stronger side of a mix wins.
      if (!tl.attachment.empty() && alpha >= 0.5f && t + kEps >= tl.attachment.front().time) {
        // Before its first key an attachment timeline leaves the name below it alone, whereas the
        // other timelines hold their first key's value.
        size_t i = KeyBefore(tl.attachment, t + kEps);
        p.attachment = tl.attachment[i].name;
      }
    }
  };

  // Tracks apply in rising order, each over the result of those below, touching just what its
  // animations key.
  for (size_t ti = 0; ti < tracks_.size(); ++ti) {
    const std::shared_ptr<TrackEntry>& e = tracks_[ti].current;
    if (!e || e->delay_ > 0) continue;
    const std::shared_ptr<TrackEntry>& from = e->mixingFrom_;
    // A fade 0.1 into a duration of 0.4 gives 0.25.
    float m = from && e->mixDuration_ > 0 ? Mathf::Clamp01(e->mixTime_ / e->mixDuration_) : 1.0f;
    // Both sides start from the setup pose, so something keyed on one side only fades to or from
    // setup: 40 degrees against an unkeyed setup of 0 shows 30 at m = 0.25.
    if (from && ti == 0) {
      // Cross-fade the whole pose from the old animation to the new one.
      bonesB_ = bonesA_;
      slotsB_ = slotsA_;
      applyAnim(*from, bonesA_, slotsA_, 1);
      applyAnim(*e, bonesB_, slotsB_, 1);
      for (size_t i = 0; i < bonesA_.size(); ++i) {
        BonePose& a = bonesA_[i];
        const BonePose& b = bonesB_[i];
        a.x += (b.x - a.x) * m;
        a.y += (b.y - a.y) * m;
        a.rotation = LerpAngle(a.rotation, b.rotation, m);
        a.scaleX += (b.scaleX - a.scaleX) * m;
        a.scaleY += (b.scaleY - a.scaleY) * m;
      }
      for (size_t i = 0; i < slotsA_.size(); ++i) {
        slotsA_[i].color = Color::Lerp(slotsA_[i].color, slotsB_[i].color, m);
        if (m >= 0.5f) slotsA_[i].attachment = slotsB_[i].attachment;
      }
    } else {
      // On higher tracks the old animation applies in full and the new one is blended over it, so
      // what only the old one keys holds until the fade ends.
      if (from) applyAnim(*from, bonesA_, slotsA_, 1);
      applyAnim(*e, bonesA_, slotsA_, m);
    }
  }

  auto& out = sk.Bones();
  for (size_t i = 0; i < out.size() && i < bonesA_.size(); ++i) {
    out[i].x = bonesA_[i].x;
    out[i].y = bonesA_[i].y;
    out[i].rotation = bonesA_[i].rotation;
    out[i].scaleX = bonesA_[i].scaleX;
    out[i].scaleY = bonesA_[i].scaleY;
  }
  auto& os = sk.Slots();
  for (size_t i = 0; i < os.size() && i < slotsA_.size(); ++i) {
    os[i].color = slotsA_[i].color;
    if (os[i].attachmentName != slotsA_[i].attachment) {
      os[i].attachmentName = slotsA_[i].attachment;
    }
    // Looked up on every call, even if the name is unchanged; an empty name shows nothing.
    os[i].attachment = os[i].attachmentName.empty() ? nullptr : sk.GetAttachment(static_cast<int>(i), os[i].attachmentName);
  }
  // Comes last because it works from the local bone values written above.
  sk.UpdateWorldTransform();
}

}  // namespace engine
