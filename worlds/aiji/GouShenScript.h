// The dog god of the last Egypt stage: every 6 s it glows, takes a fireball in hand and throws it at
// the boat 2 s later, until the stage sets `death` (the fireball already scheduled is still thrown).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class TaiYangShenFire;

class GouShenScript : public engine::Behaviour {
  ENGINE_COMPONENT(GouShenScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<GouShenScript>& t);

  static constexpr float kLaunchAfter = 2;
  static constexpr float kNextAfterLaunch = 4;

  void StartFireLoop();

  engine::Ref<engine::SkeletonAnimation> skeletonAnimiaton_left;
  engine::Ref<engine::GameObject> FirePos;
  engine::Ref<TaiYangShenFire> gouShenFire;
  bool death = false;
};

}  // namespace game
