// Keyframe animator: plays named states of its controller (clips of keyframed position, rotation,
// scale, colour and active flags of its object and children), on game time or real time, and calls
// methods by name at event times (every component of its object that has the method gets the call).
// Stepped once a frame after LateUpdate while enabled; a disabled animator holds its pose.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class AnimationModule;
class GameObject;

enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

class Animator : public Behaviour {
  ENGINE_COMPONENT(Animator, Behaviour)
 public:
  static void Reflect(TypeBuilder<Animator>& t);
  Animator();
  ~Animator() override;

  const std::shared_ptr<AnimatorController>& Controller() const { return controller_; }
  void SetController(std::shared_ptr<AnimatorController> c) { controller_ = std::move(c); }
  // Starts a state from the given point (0 = its beginning, 1 = its end); an unknown name is logged.
  void Play(const std::string& state, float normalizedTime);
  void Play(const std::string& state) { Play(state, 0); }
  const std::string& CurrentStateName() const;
  bool IsInState(const std::string& state) const { return current_ && CurrentStateName() == state; }
  // Time through the current state: 0..1 in the first pass, growing with loops.
  float NormalizedTime() const;
  float Speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s; }
  AnimatorUpdateMode UpdateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode m) { updateMode_ = m; }

  // Advances by dt seconds (the animation module's per-frame step).
  void Step(float dt);

  void OnEnable() override;

 private:
  void ApplyPose();
  void FireEvents(float from, float to);

  std::shared_ptr<AnimatorController> controller_;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  float speed_ = 1;
  const AnimatorState* current_ = nullptr;
  float time_ = 0;
  bool started_ = false;
  std::vector<Ref<GameObject>> targets_;  // per curve of the current state
  AnimationModule* module_ = nullptr;
};

}  // namespace engine
