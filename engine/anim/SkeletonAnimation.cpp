/*
 * Plays animation tracks on a skeleton: Initialize lets the base class build the skeleton, then
 * creates an AnimationState over the same data, and Step moves that state on, applies it to the
 * skeleton and rebuilds the mesh. Start animation, loop flag and time scale live in fields, so
 * they can be set before the state exists and are handed over when Initialize creates it.
 * SetAnimation and AddAnimation have no such store, so without a state they log and return null.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/Log.h"

namespace engine {

void SkeletonAnimation::Reflect(TypeBuilder<SkeletonAnimation>& t) {
  // "loop" before "AnimationName" would matter only for documents; the start animation is picked
  // up at Initialize, after every field is read.
  t.Field("loop", &SkeletonAnimation::loop_)
      .Field("timeScale", &SkeletonAnimation::timeScale_)
      .Field("unscaledTime", &SkeletonAnimation::unscaledTime_)
      .Property("AnimationName", &SkeletonAnimation::AnimationNameForField, &SkeletonAnimation::SetAnimationNameForField)
      .Method("SetAnimationName", &SkeletonAnimation::SetAnimationName)
      .Method("SetTimeScale", &SkeletonAnimation::SetTimeScale);
}

void SkeletonAnimation::Initialize(bool overwrite) {
  // A skeleton that has no state yet still goes on: the base call returns early and the state
  // alone is built.
  if (skeleton_ && state_ && !overwrite) return;
  SkeletonRenderer::Initialize(overwrite);
  if (!skeleton_) {
    state_.reset();
    return;
  }
  state_ = std::make_unique<AnimationState>(data_);
  state_->SetTimeScale(timeScale_);
  if (!animationName_.empty()) state_->SetAnimation(0, animationName_, loop_);
  // The base call has already meshed the setup pose, so the start animation is applied and meshed
  // again before the first Step.
  state_->Apply(*skeleton_);
  RebuildMesh();
}

void SkeletonAnimation::SetTimeScale(float s) {
  timeScale_ = s;
  if (state_) state_->SetTimeScale(s);
}

// The loop flag is read at this moment; a later SetLoop counts from the next call.
void SkeletonAnimation::SetAnimationName(const std::string& name) {
  animationName_ = name;
  if (!state_) return;  // picked up by Initialize
  if (name.empty()) state_->ClearTrack(0);
  else state_->SetAnimation(0, name, loop_);
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
  if (!state_) {
    Log::Errorf("'{}': SetAnimation('{}') on a skeleton without data", Name(), name);
    return nullptr;
  }
  return state_->SetAnimation(track, name, loop);
}

std::shared_ptr<TrackEntry> SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  if (!state_) {
    Log::Errorf("'{}': AddAnimation('{}') on a skeleton without data", Name(), name);
    return nullptr;
  }
  return state_->AddAnimation(track, name, loop, delay);
}

float SkeletonAnimation::AnimationDuration(const std::string& name) const {
  if (!data_) {
    Log::Errorf("'{}': no skeleton data to look up '{}'", Name(), name);
    return 0;
  }
  return data_->AnimationDuration(name);
}

void SkeletonAnimation::Step(float dt) {
  if (!state_ || !skeleton_) return;
  state_->Update(dt);
  state_->Apply(*skeleton_);
  RebuildMesh();
}

ENGINE_REGISTER_COMPONENT(SkeletonAnimation)

}  // namespace engine
