// One water drop of the gun's pool. While in use it caps its fall speed at 8 units per second and
// switches itself off when its life is over (a negative life lasts until it is switched off).
#pragma once
#include "engine/core/Component.h"

namespace engine {
class Rigidbody2D;
class TrailRenderer;
}  // namespace engine

namespace game {

class MetaballParticleClass : public engine::Behaviour {
  ENGINE_COMPONENT(MetaballParticleClass, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MetaballParticleClass>& t);

  static constexpr float kMaxFallSpeed = 8;

  // Shows or hides the drop (its MObject, by default the drop itself) and clears its trail.
  void SetDropActive(bool on);
  bool IsActive() const { return active; }
  engine::Rigidbody2D* Body();

  void Start() override;
  void Update() override;

  engine::Ref<engine::GameObject> MObject;
  float LifeTime = 5;
  bool witinTarget = false;
  bool active = false;
  float age = 0;
  engine::Ref<engine::Rigidbody2D> body;
  engine::Ref<engine::TrailRenderer> trail;

 private:
  void LookUpParts();
  void ClampFall();
};

// Placed on water areas: a drop entering its trigger has its life multiplied by `time` (0 ends it at
// the next frame); an endless drop stays endless unless `time` is 0.
class LPParticleDestroyer : public engine::Behaviour {
  ENGINE_COMPONENT(LPParticleDestroyer, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<LPParticleDestroyer>& t);
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  float time = 0;
};

}  // namespace game
