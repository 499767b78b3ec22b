/*
 * Keeps one Box2D body in step with a component's fields and its object's transform. Option
 * setters store the value first and touch the body only when there is one; EnsureBody copies the
 * stored fields when it makes the body, so early settings are not lost. OnEnable creates or
 * revives the body, OnDisable only switches it off, and OnDestroy rebuilds the attached colliders
 * before destroying it. Angles are degrees in the public calls but radians in Box2D and in the
 * stored poses. seenVersion_ tells the body's own transform writes from moves made by other code.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Finite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsModule.h"

namespace engine {

using physics_detail::FromB2;
using physics_detail::ToB2;

namespace {
b2BodyType ToB2Type(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}
// NaN compares false with 0, so it gives 0 as well.
float NonNegative(float v) { return v > 0 ? v : 0; }
}  // namespace

void Rigidbody2D::Reflect(TypeBuilder<Rigidbody2D>& t) {
  t.Field("bodyType", &Rigidbody2D::bodyType_)
      .Field("simulated", &Rigidbody2D::simulated_)
      .Field("useAutoMass", &Rigidbody2D::useAutoMass_)
      .Field("mass", &Rigidbody2D::mass_)
      .Field("drag", &Rigidbody2D::drag_)
      .Field("angularDrag", &Rigidbody2D::angularDrag_)
      .Field("gravityScale", &Rigidbody2D::gravityScale_)
      .Field("interpolation", &Rigidbody2D::interpolation_)
      .Field("sleepMode", &Rigidbody2D::sleepMode_)
      .Field("collisionDetection", &Rigidbody2D::collisionDetection_)
      .Field("constraints", &Rigidbody2D::constraints_)
      .Field("sharedMaterial", &Rigidbody2D::sharedMaterial_);
  t.Method("WakeUp", &Rigidbody2D::WakeUp)
      .Method("Sleep", &Rigidbody2D::Sleep)
      .Method("SetIsKinematic", &Rigidbody2D::SetIsKinematic)
      .Method("SetSimulated", &Rigidbody2D::SetSimulated)
      .Method("SetMass", &Rigidbody2D::SetMass)
      .Method("SetGravityScale", &Rigidbody2D::SetGravityScale);
}

// OnDestroy clears body_, so after it this does nothing and the body is not destroyed twice.
Rigidbody2D::~Rigidbody2D() {
  // Normally OnDestroy has done this; a body made for a collider before our Awake can reach here.
  if (body_ && module_) {
    module_->RemoveBody(this);
    module_->World().DestroyBody(body_);
    module_->TrackBody(this, false);
  }
}

// Returns the existing body or makes one at the transform's pose. The result is null without a
// physics module or while the object is inactive, so callers must check it.
b2Body* Rigidbody2D::EnsureBody() {
  if (body_) return body_;
  if (!module_) module_ = Engine::Current().Physics();
  GameObject* go = GetGameObject();
  if (!module_ || !go || !go->ActiveInHierarchy()) return nullptr;
  Transform* t = GetTransform();
  b2BodyDef def;
  def.type = ToB2Type(bodyType_);
  def.position = physics_detail::PosePosition(*t);
  def.angle = physics_detail::PoseAngle(*t);
  def.linearVelocity = ToB2(pendingVelocity_);
  def.angularVelocity = pendingAngularVelocity_ * Mathf::Deg2Rad;
  // Reflection binds the drag fields directly, past the clamping setters, so negative values are
  // cut to 0 again here.
  def.linearDamping = NonNegative(drag_);
  def.angularDamping = NonNegative(angularDrag_);
  def.gravityScale = gravityScale_;
  def.fixedRotation = FreezeRotation();
  def.bullet = collisionDetection_ == CollisionDetectionMode2D::Continuous;
  def.allowSleep = sleepMode_ != RigidbodySleepMode2D::NeverSleep;
  def.awake = sleepMode_ != RigidbodySleepMode2D::StartAsleep;
  def.enabled = simulated_;
  // Lets code that holds only the b2Body get back to this component; the address must stay valid
  // as long as the body lives.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = module_->World().CreateBody(&def);
  module_->TrackBody(this, true);
  ApplyMass();
  // The pose was just read from the transform, so its current version counts as seen and causes no
  // teleport. Equal previous and current poses keep interpolation from blending in from the
  // origin.
  seenVersion_ = t->Version();
  prevPos_ = currPos_ = FromB2(def.position);
  prevAngle_ = currAngle_ = def.angle;
  return body_;
}

void Rigidbody2D::OnEnable() {
  module_ = Engine::Current().Physics();
  if (!module_) {
    // Once per run: an engine without its physics module (tests switch it off) has many bodies.
    static bool warned = false;
    if (!warned) Log::Warningf("Rigidbody2D on '{}': physics is not running; bodies stay still", Name());
    warned = true;
    return;
  }
  // Must be read before EnsureBody: a body made by that call already has the transform's pose, and
  // only an older one needs the teleport.
  bool existed = body_ != nullptr;
  if (!EnsureBody()) return;
  // Back from inactive: start where the transform is now.
  if (existed) TeleportToTransform();
  // Undoes the SetEnabled(false) of OnDisable, unless the body is set not to be simulated.
  ApplyEnabled();
  module_->AddBody(this);
  // Colliders below that sat on the static body (or a body further up) belong to us now.
  for (Collider2D* c : GetGameObject()->GetComponentsInChildren<Collider2D>(false))
    if (c->registered_ && c->attached_ != this && c->FindBody() == this) c->Rebuild();
}

// The body stays in the world, disabled, so that OnEnable can use it again.
void Rigidbody2D::OnDisable() {
  if (!module_ || !body_) return;
  module_->RemoveBody(this);
  body_->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
  if (!module_ || !body_) return;
  // Colliders that stay (only this component went) move to the next body up, or become static.
  std::vector<Collider2D*> left = colliders_;
  // Walks a copy, so the loop stays valid if a rebuild detaches the collider from this body. It
  // runs before DestroyBody because Box2D frees a body's fixtures along with it.
  for (Collider2D* c : left) c->Rebuild();
  colliders_.clear();
  module_->RemoveBody(this);
  module_->World().DestroyBody(body_);
  module_->TrackBody(this, false);
  body_ = nullptr;
}

// Adding a collider twice leaves one entry, so loops over colliders_ visit it once.
void Rigidbody2D::Attach(Collider2D* c) {
  if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}

void Rigidbody2D::Detach(Collider2D* c) { std::erase(colliders_, c); }

// Does nothing for static and kinematic bodies, which have no mass in Box2D. Call it again after
// anything that makes Box2D recompute mass, or the explicit mass is lost.
void Rigidbody2D::ApplyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // Start from the fixtures' own mass data, so that a mass set earlier does not feed into the
  // scaling below. With automatic mass this result is final.
  body_->ResetMassData();
  if (useAutoMass_) return;
  b2MassData md;
  body_->GetMassData(&md);
  // Keep where the colliders put the centre of mass; scale the turning inertia to the chosen mass.
  float m = std::max(mass_, 0.0001f);
  float c2 = b2Dot(md.center, md.center);
  // Box2D gives inertia about the body's origin; taking off mass times squared centre distance
  // leaves it about the centre. With mass 2, centre (1, 0) and inertia 5 that is 5 - 2 * 1 = 3.
  // For a chosen mass of 4 it scales to 3 * 4 / 2 = 6, and moving back to the origin gives 6 + 4 *
  // 1 = 10.
  float aboutCenter = md.I - md.mass * c2;
  b2MassData out;
  out.mass = m;
  out.center = md.center;
  // Without solid colliders, or with rotation fixed, there is no inertia to scale. An inertia of 0
  // then goes to Box2D, which leaves the body unable to be turned by torque.
  float scaled = (md.mass > 0 && aboutCenter > 0) ? aboutCenter * (m / md.mass) : 0;
  out.I = scaled > 0 ? scaled + m * c2 : 0;
  body_->SetMassData(&out);
}

// Both conditions must hold, so turning simulation on for an inactive object does not bring its
// body back early.
void Rigidbody2D::ApplyEnabled() {
  if (!body_) return;
  GameObject* go = GetGameObject();
  body_->SetEnabled(simulated_ && go && go->ActiveInHierarchy());
}

// Needs an existing body, as body_ is used unchecked. Velocity is left alone; only the pose
// changes.
void Rigidbody2D::TeleportToTransform() {
  Transform* t = GetTransform();
  b2Vec2 p = physics_detail::PosePosition(*t);
  float a = physics_detail::PoseAngle(*t);
  if (body_->GetType() != b2_dynamicBody && body_->IsEnabled()) {
    // Bodies resting on a moved static or kinematic body must notice it has gone.
    for (b2ContactEdge* ce = body_->GetContactList(); ce; ce = ce->next) ce->other->SetAwake(true);
  }
  body_->SetTransform(p, a);
  // A static body cannot be awake itself. Its fixtures are passed on after the move, so the bodies
  // at the new place are meant; the contact loop above dealt with the old ones.
  if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
  else if (body_->IsEnabled())
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) module_->WakeBodiesTouching(f);
  seenVersion_ = t->Version();
  prevPos_ = currPos_ = FromB2(p);
  prevAngle_ = currAngle_ = a;
}

// ---- options ----

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == bodyType_) return;
  bodyType_ = type;
  if (!body_) return;
  body_->SetType(ToB2Type(type));
  // Box2D recomputes mass from density on every type change; the explicit mass comes back here.
  ApplyMass();
}

Vector2 Rigidbody2D::Velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : pendingVelocity_; }

void Rigidbody2D::SetVelocity(Vector2 v) {
  if (!IsFinite(v)) return RejectNonFinite("Rigidbody2D.SetVelocity", Name());
  if (body_) body_->SetLinearVelocity(ToB2(v));
  else pendingVelocity_ = v;
}

float Rigidbody2D::AngularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : pendingAngularVelocity_;
}

// The pending value stays in degrees and is converted when the body is made; a live body gets
// radians at once, so 90 degrees per second is handed on as about 1.571.
void Rigidbody2D::SetAngularVelocity(float deg) {
  if (!IsFinite(deg)) return RejectNonFinite("Rigidbody2D.SetAngularVelocity", Name());
  if (body_) body_->SetAngularVelocity(deg * Mathf::Deg2Rad);
  else pendingAngularVelocity_ = deg;
}

// Box2D reports mass 0 for static and kinematic bodies, so for these the stored field is returned,
// even with automatic mass on.
float Rigidbody2D::Mass() const {
  if (useAutoMass_ && body_ && body_->GetType() == b2_dynamicBody) return body_->GetMass();
  return mass_;
}

void Rigidbody2D::SetMass(float mass) {
  if (!IsFinite(mass)) return RejectNonFinite("Rigidbody2D.SetMass", Name());
  mass_ = std::max(mass, 0.0001f);
  // Must come before ApplyMass, which otherwise stops at the mass computed from the colliders.
  useAutoMass_ = false;
  ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool on) {
  if (on == useAutoMass_) return;
  useAutoMass_ = on;
  ApplyMass();
}

float Rigidbody2D::Inertia() const {
  if (!body_) return 0;
  // Box2D's GetInertia is about the body's origin, so the share due to the centre's offset is
  // taken off.
  return body_->GetInertia() - body_->GetMass() * b2Dot(body_->GetLocalCenter(), body_->GetLocalCenter());
}

Vector2 Rigidbody2D::CenterOfMass() const { return body_ ? FromB2(body_->GetLocalCenter()) : Vector2{}; }
Vector2 Rigidbody2D::WorldCenterOfMass() const { return body_ ? FromB2(body_->GetWorldCenter()) : Position(); }

void Rigidbody2D::SetGravityScale(float s) {
  if (!IsFinite(s)) return RejectNonFinite("Rigidbody2D.SetGravityScale", Name());
  gravityScale_ = s;
  if (body_) {
    body_->SetGravityScale(s);
    // A sleeping body is not integrated and would hang still under its new gravity until something
    // else woke it.
    body_->SetAwake(true);
  }
}

void Rigidbody2D::SetDrag(float d) {
  if (!IsFinite(d)) return RejectNonFinite("Rigidbody2D.SetDrag", Name());
  drag_ = NonNegative(d);
  if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float d) {
  if (!IsFinite(d)) return RejectNonFinite("Rigidbody2D.SetAngularDrag", Name());
  angularDrag_ = NonNegative(d);
  if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D c) {
  // Stored first because FreezeRotation() below reads constraints_. The mask drops bits outside
  // the known flags. Freezing x or y changes only this field; no Box2D setting matches it.
  constraints_ = c & RigidbodyConstraints2D::FreezeAll;
  if (!body_) return;
  if (body_->IsFixedRotation() != FreezeRotation()) {
    body_->SetFixedRotation(FreezeRotation());
    ApplyMass();  // fixed rotation resets Box2D's mass data
  }
  // A sleeping body would otherwise not start to move when a constraint is released.
  body_->SetAwake(true);
}

// Goes through SetConstraints, so the x and y flags are kept and the mass is restored when fixed
// rotation changes.
void Rigidbody2D::SetFreezeRotation(bool on) {
  SetConstraints(on ? constraints_ | RigidbodyConstraints2D::FreezeRotation : constraints_ & ~RigidbodyConstraints2D::FreezeRotation);
}

void Rigidbody2D::SetInterpolation(RigidbodyInterpolation2D mode) {
  interpolation_ = mode;
  if (body_) {
    // Both poses start at the body's present one, so the first blended frame cannot jump back to
    // an old pose.
    prevPos_ = currPos_ = FromB2(body_->GetPosition());
    prevAngle_ = currAngle_ = body_->GetAngle();
  }
}

void Rigidbody2D::SetCollisionDetection(CollisionDetectionMode2D mode) {
  collisionDetection_ = mode;
  if (body_) body_->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
  sleepMode_ = mode;
  // Forbidding sleep also wakes the body in Box2D. StartAsleep takes effect only in EnsureBody;
  // chosen for a live body, it merely allows sleep.
  if (body_) body_->SetSleepingAllowed(mode != RigidbodySleepMode2D::NeverSleep);
}

void Rigidbody2D::SetSimulated(bool on) {
  if (on == simulated_) return;
  simulated_ = on;
  if (!body_) return;
  // The body is disabled before the contacts are dropped. The loop walks a copy of colliders_, so
  // changes to the list on the way do not upset it.
  ApplyEnabled();
  // Leaving the simulation ends every contact, so the colliders' exits are due now.
  if (!on && module_)
    for (Collider2D* c : std::vector<Collider2D*>(colliders_)) module_->DropContacts(c);
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}
void Rigidbody2D::Sleep() {
  if (body_) body_->SetAwake(false);
}

// ---- forces and moves ----

void Rigidbody2D::AddForce(Vector2 f, ForceMode2D mode) {
  if (!IsFinite(f)) return RejectNonFinite("Rigidbody2D.AddForce", Name());
  // Unlike a velocity, a force given before the body exists is dropped, not kept for later. The
  // true below wakes a sleeping body.
  if (!body_) return;
  if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter(ToB2(f), true);
  else body_->ApplyForceToCenter(ToB2(f), true);
}

void Rigidbody2D::AddRelativeForce(Vector2 f, ForceMode2D mode) {
  if (!IsFinite(f)) return RejectNonFinite("Rigidbody2D.AddRelativeForce", Name());
  if (!body_) return;
  // Turns the force by the body's angle: at 90 degrees, (1, 0) becomes (0, 1) in the world.
  AddForce(FromB2(body_->GetWorldVector(ToB2(f))), mode);
}

void Rigidbody2D::AddForceAtPosition(Vector2 f, Vector2 p, ForceMode2D mode) {
  if (!IsFinite(f) || !IsFinite(p)) return RejectNonFinite("Rigidbody2D.AddForceAtPosition", Name());
  if (!body_) return;
  // The point is in world space. Off the centre of mass it also adds torque: (0, 2) applied 3
  // units to the right gives 3 * 2 = 6.
  if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulse(ToB2(f), ToB2(p), true);
  else body_->ApplyForce(ToB2(f), ToB2(p), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!IsFinite(torque)) return RejectNonFinite("Rigidbody2D.AddTorque", Name());
  if (!body_) return;
  if (mode == ForceMode2D::Impulse) body_->ApplyAngularImpulse(torque, true);
  else body_->ApplyTorque(torque, true);
}

Vector2 Rigidbody2D::Position() const {
  if (body_) return FromB2(body_->GetPosition());
  Transform* t = GetTransform();
  return t ? Vector2(t->Position()) : Vector2{};
}

float Rigidbody2D::Rotation() const {
  if (body_) return body_->GetAngle() * Mathf::Rad2Deg;
  Transform* t = GetTransform();
  return t ? physics_detail::PoseAngle(*t) * Mathf::Rad2Deg : 0.0f;
}

void Rigidbody2D::SetPosition(Vector2 p) {
  if (!IsFinite(p)) return RejectNonFinite("Rigidbody2D.SetPosition", Name());
  Transform* t = GetTransform();
  if (!body_) {
    if (t) t->SetPosition({p.x, p.y, t->Position().z});
    return;
  }
  body_->SetTransform(ToB2(p), body_->GetAngle());
  if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
  // Compare before WritePose changes the transform. If it was up to date, our own write is marked
  // as seen and causes no teleport. If other code had already moved it, seenVersion_ stays behind
  // so that the move is still noticed.
  bool upToDate = t->Version() == seenVersion_;
  physics_detail::WritePose(*t, ToB2(p), body_->GetAngle());
  if (upToDate) seenVersion_ = t->Version();
  // Interpolation must not slide the object from its old place to the new one.
  prevPos_ = currPos_ = p;
}

void Rigidbody2D::SetRotation(float deg) {
  if (!IsFinite(deg)) return RejectNonFinite("Rigidbody2D.SetRotation", Name());
  Transform* t = GetTransform();
  float a = deg * Mathf::Deg2Rad;
  if (!body_) {
    if (t) t->SetRotation(Quaternion::Euler(0, 0, deg));
    return;
  }
  body_->SetTransform(body_->GetPosition(), a);
  if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
  // As in SetPosition, a transform change not yet seen must stay noticeable after our own write.
  bool upToDate = t->Version() == seenVersion_;
  physics_detail::WritePose(*t, body_->GetPosition(), a);
  if (upToDate) seenVersion_ = t->Version();
  prevAngle_ = currAngle_ = a;
}

// Only records the target, so it works without a body; a second call before the step replaces the
// first.
void Rigidbody2D::MovePosition(Vector2 p) {
  if (!IsFinite(p)) return RejectNonFinite("Rigidbody2D.MovePosition", Name());
  hasMovePosition_ = true;
  moveTarget_ = p;
}

void Rigidbody2D::MoveRotation(float deg) {
  if (!IsFinite(deg)) return RejectNonFinite("Rigidbody2D.MoveRotation", Name());
  hasMoveRotation_ = true;
  // Kept in radians, unlike the degrees passed in.
  moveAngleTarget_ = deg * Mathf::Deg2Rad;
}

Vector2 Rigidbody2D::GetPointVelocity(Vector2 p) const {
  return body_ ? FromB2(body_->GetLinearVelocityFromWorldPoint(ToB2(p))) : Vector2{};
}
// Local to world, with GetPoint as its inverse: for a body at (2, 0) turned 90 degrees, local (1,
// 0) is world (2, 1). Without a body both return the point unchanged.
Vector2 Rigidbody2D::GetRelativePoint(Vector2 p) const { return body_ ? FromB2(body_->GetWorldPoint(ToB2(p))) : p; }
Vector2 Rigidbody2D::GetPoint(Vector2 p) const { return body_ ? FromB2(body_->GetLocalPoint(ToB2(p))) : p; }

void Rigidbody2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> m) {
  sharedMaterial_ = std::move(m);
  for (Collider2D* c : colliders_) c->RefreshMaterial();
}

ENGINE_REGISTER_COMPONENT(Rigidbody2D)

}  // namespace engine
