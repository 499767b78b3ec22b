// Runs its object's keyframe animator only while its renderer is in view: the animator is switched
// off at start and follows the renderer's visibility from then on.
#pragma once
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace game {

class AutoAnimatorEnable : public engine::Behaviour {
  ENGINE_COMPONENT(AutoAnimatorEnable, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<AutoAnimatorEnable>&) {}

  void Start() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

 private:
  void Switch(bool on);
  engine::Ref<engine::Animator> animator_;
};

}  // namespace game
