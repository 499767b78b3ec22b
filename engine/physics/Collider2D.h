// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on its object or above it;
// without one it is static, on the world's shared static body. It takes part in physics while it is
// enabled on an active object.
//
// Shapes are built from the designer fields in the collider's own space (offset, size...) and
// carried through its transform into the body's frame, so the object's scale, and the pose of a child
// collider relative to its body, shape them. Changing scale or that pose rebuilds the shapes at the
// next step (or query); changing the object's layer refilters its contacts.
//
// Contacts go to every component on the collider's object and on its body's object:
// OnTriggerEnter2D/Stay2D/Exit2D when either collider is a trigger, else OnCollisionEnter2D/Stay2D/
// Exit2D. They are dispatched after the step, so handlers may change anything. Disabling a collider
// (or its object, or destroying either) delivers the exits of its contacts at once.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Geometry2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsTypes.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class PhysicsModule;
class Rigidbody2D;
namespace physics_detail {
struct ContactPair;
}

class Collider2D : public Behaviour {
  ENGINE_COMPONENT(Collider2D, Behaviour)
 public:
  static void Reflect(TypeBuilder<Collider2D>& t);
  ~Collider2D() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool on);
  Vector2 Offset() const { return offset_; }
  void SetOffset(Vector2 o);
  // The collider's own material, else the body's, else friction 0.4 and no bounce.
  const std::shared_ptr<PhysicsMaterial2D>& SharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> m);
  float Friction() const;
  float Bounciness() const;
  // Density for bodies with automatic mass.
  float Density() const { return density_; }
  void SetDensity(float d);
  // An area effector on this object acts through colliders with this flag.
  bool UsedByEffector() const { return usedByEffector_; }
  void SetUsedByEffector(bool on) { usedByEffector_ = on; }

  // The body this collider moves with; null when static (or not enabled and no body above).
  Rigidbody2D* AttachedRigidbody() const;
  // World-space bounding box of the shapes (a zero-size box at the object when it has none).
  Rect Bounds() const;
  // True when the world point lies inside one of the shapes (transforms moved by code are synced first).
  bool OverlapPoint(Vector2 worldPoint) const;
  // True while a contact with the other collider is reported (its enter delivered, no exit yet).
  bool IsTouching(const Collider2D* other) const;
  // Box2D fixtures built for this collider (0 while disabled or degenerate, e.g. scaled to zero).
  int ShapeCount() const { return static_cast<int>(fixtures_.size()); }

  // Internal: the Box2D side.
  const std::vector<b2Fixture*>& Fixtures() const { return fixtures_; }
  uint32_t PhysicsId() const { return id_; }

 protected:
  // Adds the collider's shapes, given the map from the collider's space to the body's frame.
  class ShapeSink {
   public:
    virtual ~ShapeSink() = default;
    virtual void Add(const b2Shape& shape) = 0;
  };
  virtual void CreateShapes(const physics_detail::Affine2& toBody, ShapeSink& sink) const = 0;
  // Derived setters call this after changing a shape field.
  void ShapeChanged();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsModule;
  friend class Rigidbody2D;

  Rigidbody2D* FindBody() const;
  bool ContainsPoint(Vector2 worldPoint) const;
  static Collider2D* ColliderOfFixture(const b2Fixture* f);
  // Destroys and re-creates the fixtures on the right body.
  void Rebuild();
  void DestroyFixtures();
  // Re-reads friction, bounciness and the trigger flag into live fixtures.
  void RefreshMaterial();
  physics_detail::Affine2 ComputeToBody(const Rigidbody2D* rb) const;

  // Designer fields.
  bool isTrigger_ = false;
  Vector2 offset_;
  std::shared_ptr<PhysicsMaterial2D> sharedMaterial_;
  float density_ = 1;
  bool usedByEffector_ = false;

  // Run-time state.
  PhysicsModule* module_ = nullptr;
  Rigidbody2D* attached_ = nullptr;  // the body whose list holds us (null when static)
  b2Body* b2body_ = nullptr;         // where the fixtures live
  std::vector<b2Fixture*> fixtures_;
  int staticChunk_ = -1;             // the module's shared static body holding them, if any
  physics_detail::Affine2 toBody_;
  uint32_t id_ = 0;
  uint32_t seenVersion_ = 0;
  int layer_ = 0;
  size_t index_ = static_cast<size_t>(-1);  // in the module's list of enabled colliders
  bool registered_ = false;
  // The module's contact records this collider is part of, so dropping them needs no scan of all.
  std::vector<physics_detail::ContactPair*> pairs_;
};

}  // namespace engine
