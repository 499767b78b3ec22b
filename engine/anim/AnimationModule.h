// Applies skeletal and keyframe animation once a frame, after LateUpdate (order 500): skeleton
// animations advance and pose, skeleton renderers rebuild their mesh, animators step.
#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Module.h"

namespace engine {

class Engine;
class SkeletonRenderer;
class Animator;

class AnimationModule : public Module {
 public:
  explicit AnimationModule(Engine& e) { service_.Take(e.Services().animation, this); }
  const char* Name() const override { return "AnimationModule"; }
  void Animate(Engine& e) override;

  void Register(SkeletonRenderer* s) { skeletons_.push_back(s); }
  void Unregister(SkeletonRenderer* s);
  void Register(Animator* a) { animators_.push_back(a); }
  void Unregister(Animator* a);

 private:
  std::vector<SkeletonRenderer*> skeletons_;
  std::vector<Animator*> animators_;
  ServiceHold<AnimationModule> service_;
};

}  // namespace engine
