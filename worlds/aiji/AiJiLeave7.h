// The ghost ship: it rises out of the river ahead and races at the boat, rams it once and fades.
// The player keeps control all along; this stage has nothing to solve.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "worlds/aiji/AiJiStage.h"
#include "engine/core/Routine.h"

namespace engine {
class Collision2D;
class SkeletonAnimation;
}  // namespace engine

namespace engine {
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace game {

class AiJiLeave7 : public AiJiStage {
  ENGINE_COMPONENT(AiJiLeave7, AiJiStage)
 public:
  static void Reflect(engine::TypeBuilder<AiJiLeave7>& t);

  // The push stops adding force at this horizontal speed.
  static constexpr float kTopSpeed = 10;
  static constexpr float kPushForce = -150;
  static constexpr float kRamImpulse = -100;

  void StartLeave() override;
  // This stage takes no control from the player: it has no end.
  void EndLeave() override {}
  void FixedUpdate() override;
  bool IsPushing() const { return pushing_; }
  bool HasHit() const { return hit_; }

  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  engine::Ref<engine::Rigidbody2D> YouLingShip;

 private:
  engine::Routine GhostShipRoutine();
  void OnGhostCollide(engine::GameObject* owner, const engine::Collision2D& c);
  bool pushing_ = false;
  bool hit_ = false;
};

}  // namespace game
