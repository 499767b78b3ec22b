// What a collision callback receives: the other collider and body, the receiver's own collider and
// body, the relative velocity and the contact points.
//
// Seen from the receiver: Collider() is the *other* collider, OtherCollider() the receiver's own one
// (the mainstream engines' naming). RelativeVelocity() is the other body's velocity minus the
// receiver's; at enter it is the velocity before the contact was resolved, otherwise it is read from
// the bodies the first time it is asked for (most stay handlers never ask). Contact points are read
// from the physics world the first time they are asked for; an exit has none. A copy taken inside the
// callback keeps the velocity of that moment.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;
class GameObject;
class PhysicsModule;

class Collision2D {
 public:
  static constexpr int kMaxContacts = 8;

  Collider2D* Collider() const { return collider_; }
  Collider2D* OtherCollider() const { return otherCollider_; }
  Rigidbody2D* Rigidbody() const { return rigidbody_; }
  Rigidbody2D* OtherRigidbody() const { return otherRigidbody_; }
  // The other collider's transform and object.
  Transform* GetTransform() const;
  GameObject* GetGameObject() const;
  Vector2 RelativeVelocity() const;
  // False for the record of an exit.
  bool Enabled() const { return enabled_; }

  int ContactCount() const;
  // Logs and gives an empty point when out of range.
  ContactPoint2D GetContact(int index) const;
  std::span<const ContactPoint2D> Contacts() const;

  Collision2D() = default;
  Collision2D(const Collision2D& o) { *this = o; }
  Collision2D& operator=(const Collision2D& o);

 private:
  friend class PhysicsModule;
  void LoadContacts() const;

  Collider2D* collider_ = nullptr;
  Collider2D* otherCollider_ = nullptr;
  Rigidbody2D* rigidbody_ = nullptr;
  Rigidbody2D* otherRigidbody_ = nullptr;
  // Asked before the bodies are read, so a collider destroyed by a handler reads as standing still.
  Ref<Collider2D> colliderRef_, otherColliderRef_;
  mutable Vector2 relativeVelocity_;
  mutable bool velocityKnown_ = false;
  bool enabled_ = true;
  // Where to read the contact points from: the pair's key in the module (seen from otherCollider_).
  PhysicsModule* module_ = nullptr;
  uint64_t pairKey_ = 0;
  mutable bool loaded_ = false;
  mutable int count_ = 0;
  mutable std::array<ContactPoint2D, kMaxContacts> points_{};
};

}  // namespace engine
