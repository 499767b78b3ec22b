// The sun god of the second Egypt stage: it summons a ring of fireballs at its fire points, one
// every 0.5 s, waits 2 s and throws them at the boat 0.2 s apart; 2 s after the last throw the next
// ring begins, until the stage sets `death`. `Fire` (bound in the scene) starts the cycle with a
// throw of whatever fireballs the designer placed.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class ParticleSystem;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class TaiYangShenFire;

class TaiYangShenScript : public engine::Behaviour {
  ENGINE_COMPONENT(TaiYangShenScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<TaiYangShenScript>& t);

  static constexpr float kSummonEach = 0.5f;
  static constexpr float kLaunchEach = 0.2f;

  void Fire();

  std::vector<engine::Ref<engine::GameObject>> FirePos;
  std::vector<engine::Ref<TaiYangShenFire>> taiYangShenFires;
  bool death = false;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimiaton_new;
  engine::Ref<engine::ParticleSystem> particleSystem1;
  engine::Ref<engine::ParticleSystem> particleSystem2;

 private:
  engine::Routine LaunchRoutine();
  engine::Routine SummonRoutine();
};

}  // namespace game
