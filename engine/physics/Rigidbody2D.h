// A 2D rigid body (Box2D body) driven by the physics step. The colliders on its object and on child
// objects without a body of their own belong to it.
//
// The body exists while its object is active; it starts at the transform's pose. After each fixed
// step a moving body writes its pose back to the transform (z and any turn about x/y are kept); a
// transform moved by code teleports the body before the next step. Angles are degrees, angular
// velocity degrees per second, forces and torques as Box2D (mass times units per second squared).
//
// Mass: with "useAutoMass" false (the default) the body has exactly "mass"; the centre of mass
// still comes from its solid colliders and their rotational inertia is scaled to match. Trigger
// colliders add no mass.
//
// Constraints: freezing rotation uses Box2D's fixed rotation; freezing x or y is emulated around
// each step (that velocity component is zeroed and the coordinate restored), for dynamic bodies.
// They are kept across body type changes.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsTypes.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsModule;

class Rigidbody2D : public Component {
  ENGINE_COMPONENT(Rigidbody2D, Component)
 public:
  static void Reflect(TypeBuilder<Rigidbody2D>& t);
  ~Rigidbody2D() override;

  RigidbodyType2D BodyType() const { return bodyType_; }
  // Switches at once and wakes the body; keeps velocity (a static body stops).
  void SetBodyType(RigidbodyType2D type);
  bool IsKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  // True makes the body kinematic, false dynamic.
  void SetIsKinematic(bool on) { SetBodyType(on ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

  Vector2 Velocity() const;
  void SetVelocity(Vector2 v);
  // Degrees per second, counter-clockwise positive.
  float AngularVelocity() const;
  void SetAngularVelocity(float degPerSecond);

  float Mass() const;
  // Explicit mass (clamped to at least 0.0001); turns automatic mass off.
  void SetMass(float mass);
  bool UseAutoMass() const { return useAutoMass_; }
  // Automatic mass comes from the colliders' densities times their areas.
  void SetUseAutoMass(bool on);
  // Rotational inertia about the centre of mass.
  float Inertia() const;
  // Centre of mass in the body's local frame and in the world.
  Vector2 CenterOfMass() const;
  Vector2 WorldCenterOfMass() const;

  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float s);
  // Linear and angular drag (Box2D damping): v *= 1 / (1 + dt * drag) each step.
  float Drag() const { return drag_; }
  void SetDrag(float d);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d);

  RigidbodyConstraints2D Constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints2D c);
  bool FreezeRotation() const { return HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation); }
  void SetFreezeRotation(bool on);

  RigidbodyInterpolation2D Interpolation() const { return interpolation_; }
  // Smooths the drawn pose between fixed steps (the transform shows a pose up to one step behind).
  void SetInterpolation(RigidbodyInterpolation2D mode);
  CollisionDetectionMode2D CollisionDetection() const { return collisionDetection_; }
  void SetCollisionDetection(CollisionDetectionMode2D mode);
  RigidbodySleepMode2D SleepMode() const { return sleepMode_; }
  void SetSleepMode(RigidbodySleepMode2D mode);

  // A body that is not simulated keeps its place, has no contacts and is not hit by queries.
  bool Simulated() const { return simulated_; }
  void SetSimulated(bool on);

  bool IsAwake() const;
  bool IsSleeping() const { return !IsAwake(); }
  void WakeUp();
  void Sleep();

  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  // A force given in the body's own axes.
  void AddRelativeForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  // The body's position and angle (degrees). Setting them moves body and transform at once.
  Vector2 Position() const;
  void SetPosition(Vector2 p);
  float Rotation() const;
  void SetRotation(float degrees);
  // Moves the body to the point (turns it to the angle) during the next step, pushing what is in
  // the way; its own velocity is left as it was.
  void MovePosition(Vector2 p);
  void MoveRotation(float degrees);

  // Velocity of the body's material at a world point.
  Vector2 GetPointVelocity(Vector2 worldPoint) const;
  Vector2 GetRelativePoint(Vector2 localPoint) const;
  Vector2 GetPoint(Vector2 worldPoint) const;

  // Used by attached colliders that have no material of their own.
  const std::shared_ptr<PhysicsMaterial2D>& SharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> m);

  // Enabled colliders attached to this body.
  const std::vector<Collider2D*>& AttachedColliders() const { return colliders_; }
  int AttachedColliderCount() const { return static_cast<int>(colliders_.size()); }

  // Internal: the Box2D body (null while the object has never been active or without physics).
  b2Body* Body() const { return body_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsModule;
  friend class Collider2D;
  friend class Joint2D;

  b2Body* EnsureBody();
  void Attach(Collider2D* c);
  void Detach(Collider2D* c);
  // Re-applies mass, centre and inertia after fixtures or options changed.
  void ApplyMass();
  void ApplyEnabled();
  void TeleportToTransform();

  // Designer fields.
  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  bool simulated_ = true;
  bool useAutoMass_ = false;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  float gravityScale_ = 1;
  RigidbodyInterpolation2D interpolation_ = RigidbodyInterpolation2D::None;
  RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
  CollisionDetectionMode2D collisionDetection_ = CollisionDetectionMode2D::Discrete;
  RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
  std::shared_ptr<PhysicsMaterial2D> sharedMaterial_;

  // Run-time state, owned by the physics module's step.
  PhysicsModule* module_ = nullptr;
  b2Body* body_ = nullptr;
  std::vector<Collider2D*> colliders_;
  size_t index_ = static_cast<size_t>(-1);  // in the module's list of active bodies
  uint32_t seenVersion_ = 0;                // transform version at our last write
  bool wroteLastStep_ = false;              // moved in the last step (write once more when it sleeps)
  Vector2 pendingVelocity_;                 // velocity set before the body existed
  float pendingAngularVelocity_ = 0;
  float frozenX_ = 0, frozenY_ = 0;
  bool hasMovePosition_ = false, hasMoveRotation_ = false;
  Vector2 moveTarget_;
  float moveAngleTarget_ = 0;
  Vector2 savedVelocity_;
  float savedAngularVelocity_ = 0;
  // Poses before and after the last step, for interpolation.
  Vector2 prevPos_, currPos_;
  float prevAngle_ = 0, currAngle_ = 0;
};

}  // namespace engine
