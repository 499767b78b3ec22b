// A skeleton with animation tracks: its AnimationState advances once a frame after LateUpdate (game
// time times `timeScale`, or real time with `unscaledTime`) and poses the skeleton before drawing.
//
// Designer fields (besides SkeletonRenderer's): "AnimationName" (played looping on track 0 at start
// when `loop`), "loop", "timeScale", "unscaledTime".
#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonRenderer.h"

namespace engine {

class SkeletonAnimation : public SkeletonRenderer {
  ENGINE_COMPONENT(SkeletonAnimation, SkeletonRenderer)
 public:
  static void Reflect(TypeBuilder<SkeletonAnimation>& t);

  // Null until the skeleton data is set and the component has woken.
  AnimationState* GetAnimationState() { return state_.get(); }
  // Shorthands on the state that log instead of failing when there is none.
  std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
  std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay);

  // Playback speed of every track; 0 freezes the skeleton.
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float s);
  const std::string& AnimationName() const { return animationName_; }
  // Plays the animation on track 0 (with `loop`); empty clears track 0.
  void SetAnimationName(const std::string& name);
  bool Loop() const { return loop_; }
  void SetLoop(bool l) { loop_ = l; }
  bool UnscaledTime() const { return unscaledTime_; }
  // Length in seconds of an animation of this skeleton; 0 (and a log line) when unknown.
  float AnimationDuration(const std::string& name) const;

  void Initialize(bool overwrite) override;
  // Advances by dt seconds and poses (the animation module's per-frame step).
  void Step(float dt);

 private:
  void SetAnimationNameForField(std::string n) { SetAnimationName(n); }
  std::string AnimationNameForField() const { return animationName_; }

  std::unique_ptr<AnimationState> state_;
  std::string animationName_;
  bool loop_ = true;
  float timeScale_ = 1;
  bool unscaledTime_ = false;
};

}  // namespace engine
