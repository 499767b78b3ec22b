// Pushes the dynamic bodies whose colliders overlap this object's effector colliders (colliders with
// "usedByEffector", normally triggers), once per body each physics step: a force of
// "forceMagnitude" (plus a random amount up to +-"forceVariation") along "forceAngle" degrees, in
// the world with "useGlobalAngle", else turned with this object. "drag" and "angularDrag" damp the
// bodies inside like body drag. With "useColliderMask" only colliders on layers in "colliderMask"
// are pushed. Overlaps are those found by the previous step.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsModule;
class Collider2D;

enum class EffectorForceTarget2D { Rigidbody = 0, Collider = 1 };

class AreaEffector2D : public Behaviour {
  ENGINE_COMPONENT(AreaEffector2D, Behaviour)
 public:
  static void Reflect(TypeBuilder<AreaEffector2D>& t);

  float ForceMagnitude() const { return forceMagnitude_; }
  void SetForceMagnitude(float f) { forceMagnitude_ = f; }
  float ForceAngle() const { return forceAngle_; }
  void SetForceAngle(float deg) { forceAngle_ = deg; }
  bool UseGlobalAngle() const { return useGlobalAngle_; }
  void SetUseGlobalAngle(bool on) { useGlobalAngle_ = on; }
  float ForceVariation() const { return forceVariation_; }
  void SetForceVariation(float v) { forceVariation_ = v; }
  float Drag() const { return drag_; }
  void SetDrag(float d) { drag_ = d; }
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d) { angularDrag_ = d; }
  bool UseColliderMask() const { return useColliderMask_; }
  void SetUseColliderMask(bool on) { useColliderMask_ = on; }
  int ColliderMask() const { return colliderMask_; }
  void SetColliderMask(int mask) { colliderMask_ = mask; }
  EffectorForceTarget2D ForceTarget() const { return forceTarget_; }
  void SetForceTarget(EffectorForceTarget2D t) { forceTarget_ = t; }

  // The force direction in the world (unit length).
  Vector2 ForceDirection() const;
  // Whether this effector acts through the collider.
  bool Drives(const Collider2D* c) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsModule;
  bool useColliderMask_ = false;
  int colliderMask_ = -1;
  float forceAngle_ = 0;
  bool useGlobalAngle_ = false;
  float forceMagnitude_ = 0;
  float forceVariation_ = 0;
  float drag_ = 0;
  float angularDrag_ = 0;
  EffectorForceTarget2D forceTarget_ = EffectorForceTarget2D::Rigidbody;

  PhysicsModule* module_ = nullptr;
  size_t index_ = static_cast<size_t>(-1);
  bool warned_ = false;
};

}  // namespace engine
