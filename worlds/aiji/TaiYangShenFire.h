// A god's fireball (pooled as "fire" and "pandan_fire"): it appears, waits in place, and once
// launched flies straight at its target (the boat "Ship" unless a designer set one). On the boat it
// bursts, knocks the boat down a little and goes back to the pool a second later; a clean-up
// trigger "DestoryObj" takes it back at once.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
class GameObject;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class DaPaoShipScript;

class TaiYangShenFire : public engine::Behaviour {
  ENGINE_COMPONENT(TaiYangShenFire, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<TaiYangShenFire>& t);

  // Down push on the boat when a fireball hits it: (0, -0.5) x 50.
  static constexpr float kHitImpulseY = -25;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  // "start" once, then "idle" looped after 0.7 to 1 s.
  void Appear();
  // Flies at the target from where it is now.
  void Launch();
  bool IsFlying() const { return flying_; }

  engine::Ref<engine::SkeletonAnimation> m_skeletonAnimation;
  engine::Ref<engine::CircleCollider2D> m_circleCollider2D;
  engine::Ref<engine::GameObject> target;
  engine::Ref<DaPaoShipScript> ship;
  // Unit flight direction.
  engine::Vector3 MoveSpeed;
  // Units per second.
  float Power = 1;

 private:
  void BackToPool();
  bool flying_ = false;
};

}  // namespace game
