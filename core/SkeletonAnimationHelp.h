// Makes its object's skeleton half transparent when the object starts (white tint at alpha 0.5).
#pragma once
#include "engine/core/Component.h"

namespace game {

class SkeletonAnimationHelp : public engine::Behaviour {
  ENGINE_COMPONENT(SkeletonAnimationHelp, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<SkeletonAnimationHelp>&) {}
  void Start() override;
};

}  // namespace game
