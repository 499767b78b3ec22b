/*
 * Keeps a collider's Box2D fixtures in step with its fields, its transform and the body above it.
 * OnEnable registers with the physics module and calls Rebuild, which drops the old fixtures,
 * settles which body owns the collider and has the derived class emit its shapes through a sink.
 * Shape setters come back to Rebuild through ShapeChanged, while material changes edit the live
 * fixtures. OnDisable takes it all down again; registered_ marks the time between the two, and
 * Rebuild does nothing outside it.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Finite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

using physics_detail::Affine2;
using physics_detail::FromB2;
using physics_detail::ToB2;

namespace {
const PhysicsMaterial2D& DefaultMaterial() {
  static const PhysicsMaterial2D m;
  return m;
}
}  // namespace

void Collider2D::Reflect(TypeBuilder<Collider2D>& t) {
  t.Field("isTrigger", &Collider2D::isTrigger_)
      .Field("offset", &Collider2D::offset_)
      .Field("sharedMaterial", &Collider2D::sharedMaterial_)
      .Field("density", &Collider2D::density_)
      .Field("usedByEffector", &Collider2D::usedByEffector_);
  t.Method("SetIsTrigger", &Collider2D::SetIsTrigger);
}

Collider2D::~Collider2D() {
  // Only reached with live shapes if the object died without its disable callbacks; nobody can be
  // told then, but nothing may keep pointing here.
  if (module_ && registered_) {
    DestroyFixtures();
    if (attached_) attached_->Detach(this);
    module_->RemoveCollider(this, false);
  }
}

void Collider2D::OnEnable() {
  module_ = Engine::Current().Physics();
  if (!module_) return;
  // The id is taken once and kept when the collider is disabled and enabled again.
  if (id_ == 0) id_ = module_->NewColliderId();
  layer_ = GetGameObject()->Layer();
  module_->AddCollider(this);
  // Must be set before Rebuild, which returns at once for an unregistered collider.
  registered_ = true;
  Rebuild();
}

void Collider2D::OnDisable() {
  if (!registered_) return;
  // Shapes go first, so that exit handlers asking the world no longer find this collider.
  DestroyFixtures();
  if (attached_) {
    Rigidbody2D* rb = attached_;
    // Cleared before the body is called, so that this collider no longer names the body while
    // Detach and ApplyMass run. The mass is worked out last, once the fixtures are gone and the
    // collider is off the list.
    attached_ = nullptr;
    rb->Detach(this);
    rb->ApplyMass();
  }
  b2body_ = nullptr;
  registered_ = false;
  module_->RemoveCollider(this);
}

void Collider2D::OnDestroy() {}

Rigidbody2D* Collider2D::FindBody() const {
  GameObject* go = GetGameObject();
  return go ? go->GetComponentInParent<Rigidbody2D>() : nullptr;
}

Affine2 Collider2D::ComputeToBody(const Rigidbody2D* rb) const {
  Affine2 world = Affine2::FromTransform(*GetTransform());
  if (!rb) return world;
  const Transform& bt = *rb->GetTransform();
  // The body's pose holds position and angle but no scale, so scale stays in the result and ends
  // up in the shapes. For a collider on the body's own object at (10, 0) with scale 2, this gives
  // a pure scale by 2 with no shift.
  return Affine2::FromPose(physics_detail::PosePosition(bt), physics_detail::PoseAngle(bt)).Inverse() * world;
}

void Collider2D::DestroyFixtures() {
  for (b2Fixture* f : fixtures_) f->GetBody()->DestroyFixture(f);
  // The static chunk gets back as many shapes as were reported to it, so the count has to be read
  // before the list is cleared.
  if (staticChunk_ >= 0 && module_) module_->StaticShapesRemoved(staticChunk_, static_cast<int>(fixtures_.size()));
  staticChunk_ = -1;
  fixtures_.clear();
}

void Collider2D::Rebuild() {
  if (!registered_ || !module_) return;
  DestroyFixtures();
  Rigidbody2D* rb = FindBody();
  b2Body* body = rb ? rb->EnsureBody() : nullptr;
  // A Rigidbody2D that yields no Box2D body is treated as absent, and the collider becomes static.
  if (!body) rb = nullptr;
  if (rb != attached_) {
    if (attached_) {
      Rigidbody2D* old = attached_;
      // The old body loses the collider and updates its mass before the new one takes it, so the
      // collider is never attached to both.
      attached_ = nullptr;
      old->Detach(this);
      old->ApplyMass();
    }
    attached_ = rb;
    if (rb) rb->Attach(this);
  }
  // DestroyFixtures has reset staticChunk_ to -1, so it is 0 or more below only when room is taken
  // here.
  if (!body) staticChunk_ = module_->TakeStaticRoom();
  b2body_ = body ? body : module_->StaticChunkBody(staticChunk_);
  toBody_ = ComputeToBody(rb);
  // Remembers which transform version the shapes were built from.
  seenVersion_ = GetTransform()->Version();
  layer_ = GetGameObject()->Layer();

  struct Sink : ShapeSink {
    Collider2D* self;
    b2FixtureDef def;
    void Add(const b2Shape& shape) override {
      // Box2D's mass and inertia overflow on shapes reaching this far (and then assert): such a
      // shape is left out, like one scaled to nothing.
      constexpr float kMaxExtent = 1e5f;
      b2AABB box;
      // The shape is already in the body's frame, so an identity transform measures its reach from
      // the body's origin: a small shape with a huge offset is refused too.
      b2Transform identity;
      identity.SetIdentity();
      shape.ComputeAABB(&box, identity, 0);
      if (!box.IsValid() || std::fabs(box.lowerBound.x) > kMaxExtent || std::fabs(box.lowerBound.y) > kMaxExtent ||
          std::fabs(box.upperBound.x) > kMaxExtent || std::fabs(box.upperBound.y) > kMaxExtent) {
        Log::Warningf("{} on '{}': a shape reaching beyond {} units is left out", self->GetType().name, self->Name(), kMaxExtent);
        return;
      }
      def.shape = &shape;
      // CreateFixture clones the shape, so CreateShapes may pass shapes that live on its stack.
      self->fixtures_.push_back(self->b2body_->CreateFixture(&def));
    }
  } sink;
  sink.self = this;
  sink.def.friction = Friction();
  sink.def.restitution = Bounciness();
  // Triggers carry no mass: a sensor must not shift the body's centre or make it heavier.
  sink.def.density = isTrigger_ ? 0.0f : std::max(density_, 0.0f);
  sink.def.isSensor = isTrigger_;
  // ColliderOfFixture reads this pointer back, so the fixtures must not outlive the collider.
  sink.def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  CreateShapes(toBody_, sink);
  // Counts the fixtures really made, not the shapes offered, since the sink may refuse some.
  if (staticChunk_ >= 0) module_->StaticShapesAdded(staticChunk_, static_cast<int>(fixtures_.size()));

  if (rb) {
    rb->ApplyMass();
    if (b2body_->GetType() != b2_staticBody) b2body_->SetAwake(true);
  } else if (b2body_->IsEnabled()) {
    // Changing a static shape does not wake the bodies sleeping against it; without this they
    // could hang in the air where the shape used to be.
    for (b2Fixture* f : fixtures_) module_->WakeBodiesTouching(f);
  }
}

void Collider2D::ShapeChanged() {
  if (registered_) Rebuild();
}

void Collider2D::RefreshMaterial() {
  float f = Friction(), b = Bounciness();
  for (b2Fixture* fx : fixtures_) {
    fx->SetFriction(f);
    fx->SetRestitution(b);
  }
  // Live contacts mixed the old values when they began.
  if (!b2body_) return;
  // The body's contact list also covers the other colliders on the same body, so each contact is
  // checked for a fixture of this one.
  for (b2ContactEdge* ce = b2body_->GetContactList(); ce; ce = ce->next) {
    b2Contact* c = ce->contact;
    if (ColliderOfFixture(c->GetFixtureA()) == this || ColliderOfFixture(c->GetFixtureB()) == this) {
      c->ResetFriction();
      c->ResetRestitution();
    }
  }
}

Collider2D* Collider2D::ColliderOfFixture(const b2Fixture* f) { return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer); }

void Collider2D::SetIsTrigger(bool on) {
  if (on == isTrigger_) return;
  isTrigger_ = on;
  ShapeChanged();
}

void Collider2D::SetOffset(Vector2 o) {
  if (!IsFinite(o)) return RejectNonFinite("Collider2D.SetOffset", Name());
  if (o == offset_) return;
  offset_ = o;
  ShapeChanged();
}

void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> m) {
  // No rebuild is needed, and an equal pointer is not skipped: passing the same material again
  // after editing its values pushes them into the fixtures.
  sharedMaterial_ = std::move(m);
  RefreshMaterial();
}

void Collider2D::SetDensity(float d) {
  if (!IsFinite(d)) return RejectNonFinite("Collider2D.SetDensity", Name());
  if (d == density_) return;
  density_ = d;
  ShapeChanged();
}

float Collider2D::Friction() const {
  if (sharedMaterial_) return sharedMaterial_->friction;
  Rigidbody2D* rb = AttachedRigidbody();
  if (rb && rb->SharedMaterial()) return rb->SharedMaterial()->friction;
  return DefaultMaterial().friction;
}

float Collider2D::Bounciness() const {
  if (sharedMaterial_) return sharedMaterial_->bounciness;
  Rigidbody2D* rb = AttachedRigidbody();
  if (rb && rb->SharedMaterial()) return rb->SharedMaterial()->bounciness;
  return DefaultMaterial().bounciness;
}

// A registered collider answers from the attachment its fixtures were built with; otherwise the
// hierarchy is searched on each call.
Rigidbody2D* Collider2D::AttachedRigidbody() const { return registered_ ? attached_ : FindBody(); }

Rect Collider2D::Bounds() const {
  if (fixtures_.empty()) {
    Vector3 p = GetTransform() ? GetTransform()->Position() : Vector3{};
    return {p.x, p.y, 0, 0};
  }
  b2AABB box;
  // Starts inside out, so the first Combine takes over that shape's box unchanged.
  box.lowerBound.Set(b2_maxFloat, b2_maxFloat);
  box.upperBound.Set(-b2_maxFloat, -b2_maxFloat);
  for (b2Fixture* f : fixtures_) {
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      b2AABB one;
      f->GetShape()->ComputeAABB(&one, f->GetBody()->GetTransform(), i);
      // Box2D pads polygons and edges with a collision skin; the bounds are of the shape itself.
      if (f->GetType() != b2Shape::e_circle) {
        b2Vec2 skin(f->GetShape()->m_radius, f->GetShape()->m_radius);
        one.lowerBound += skin;
        one.upperBound -= skin;
      }
      box.Combine(one);
    }
  }
  return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x, box.upperBound.y - box.lowerBound.y};
}

bool Collider2D::OverlapPoint(Vector2 p) const {
  if (module_ && registered_) module_->SyncTransforms();
  return ContainsPoint(p);
}

bool Collider2D::ContainsPoint(Vector2 p) const {
  for (b2Fixture* f : fixtures_)
    if (f->TestPoint(ToB2(p))) return true;
  return false;
}

bool Collider2D::IsTouching(const Collider2D* other) const { return module_ && registered_ && module_->IsTouching(this, other); }

ENGINE_REGISTER_COMPONENT(Collider2D)

}  // namespace engine
