// Base of the 2D joints. A joint sits on an object with a Rigidbody2D and ties that body to
// "connectedBody" (or, without one, to a fixed point in the world).
//
// The Box2D joint exists while the component is enabled on an active object: disabling destroys it,
// enabling makes it anew from the current fields (so a hinge's reference angle is the angle between
// the bodies at that moment). Changing the connected body or an anchor while enabled re-makes it;
// motors, limits and springs change in place. A joint whose bodies are not active yet is made at the
// first step after they are.
//
// Box2D's body A is the joint's own body and body B the connected one, so joint angles, translations
// and motor speeds read as the connected body relative to the own one (against the world, a positive
// hinge motor speed turns the own body clockwise).
//
// Breaking: after each step, a joint whose reaction force exceeds "breakForce" (or torque
// "breakTorque") breaks: the Box2D joint goes, the component disables itself and raises `jointBroken`
// and "onJointBreak".
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneEvent.h"
#include "engine/physics/PhysicsTypes.h"

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class PhysicsModule;
class Rigidbody2D;

class Joint2D : public Behaviour {
  ENGINE_COMPONENT(Joint2D, Behaviour)
 public:
  static void Reflect(TypeBuilder<Joint2D>& t);
  ~Joint2D() override;

  // Null when tied to the world.
  Rigidbody2D* ConnectedBody() const { return connectedBody_.Get(); }
  void SetConnectedBody(Rigidbody2D* rb);
  // Whether the two bodies still collide with each other (off by default).
  bool EnableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool on);
  float BreakForce() const { return breakForce_; }
  void SetBreakForce(float f) { breakForce_ = f; }
  float BreakTorque() const { return breakTorque_; }
  void SetBreakTorque(float t) { breakTorque_ = t; }

  // The body on this object.
  Rigidbody2D* AttachedRigidbody() const;
  // Force and torque the joint applied in the last step (zero without a Box2D joint).
  Vector2 ReactionForce() const;
  float ReactionTorque() const;
  // The Box2D joint exists.
  bool IsCreated() const { return joint_ != nullptr; }

  // Raised when the joint breaks, after it disabled itself.
  Event<Joint2D*> jointBroken;
  SceneEvent onJointBreak;

  // Internal.
  b2Joint* BoxJoint() const { return joint_; }

 protected:
  // Makes the Box2D joint between the own body (A) and the connected one or the world (B).
  virtual b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* connected) = 0;
  // Re-makes the joint if it exists (for field changes that Box2D cannot take in place).
  void Recreate();
  // Scale of the own and connected bodies' objects (anchors are in those objects' space).
  Vector2 OwnScale() const;
  Vector2 ConnectedScale() const;
  bool HasConnectedBody() const { return connectedBody_.Identity() != nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  b2Joint* joint_ = nullptr;

 private:
  friend class PhysicsModule;
  void TryCreate();
  void DestroyJoint();
  void Break();

  Ref<Rigidbody2D> connectedBody_;
  bool enableCollision_ = false;
  float breakForce_ = kInfiniteForce;
  float breakTorque_ = kInfiniteForce;

  PhysicsModule* module_ = nullptr;
  size_t index_ = static_cast<size_t>(-1);
  bool pending_ = false;
  bool warned_ = false;
};

}  // namespace engine
