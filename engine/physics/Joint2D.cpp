/*
 * Runs the life of a Box2D joint behind a component: enabling registers with the physics module
 * and tries to create the joint, disabling destroys it and unregisters. TryCreate resolves both
 * bodies and leaves the kind of joint to the subclass's CreateJoint. When a body is not there yet
 * it sets pending_, which asks for another try; a destroyed or identical connected body leaves
 * pending_ clear, since waiting would not help. warned_ limits the log to one message until a
 * joint is made or the connected body is set again.
 */
#include "engine/physics/Joint2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void Joint2D::Reflect(TypeBuilder<Joint2D>& t) {
  t.Field("connectedBody", &Joint2D::connectedBody_)
      .Field("enableCollision", &Joint2D::enableCollision_)
      .Field("breakForce", &Joint2D::breakForce_)
      .Field("breakTorque", &Joint2D::breakTorque_)
      .Field("onJointBreak", &Joint2D::onJointBreak);
}

Joint2D::~Joint2D() {
  if (joint_ && module_) DestroyJoint();
}

void Joint2D::OnEnable() {
  module_ = Engine::Current().Physics();
  if (!module_) return;
  module_->AddJoint(this);
  TryCreate();
}

void Joint2D::OnDisable() {
  DestroyJoint();
  pending_ = false;
  if (module_) module_->RemoveJoint(this);
}

void Joint2D::OnDestroy() {}

Rigidbody2D* Joint2D::AttachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

void Joint2D::TryCreate() {
  pending_ = false;
  if (!module_ || joint_) return;
  Rigidbody2D* own = GetComponent<Rigidbody2D>();
  if (!own) {
    if (!warned_) Log::Warningf("{} on '{}' needs a Rigidbody2D on the same object; it holds nothing until one is added", GetType().name, Name());
    warned_ = true;
    pending_ = true;
    return;
  }
  b2Body* a = own->EnsureBody();
  if (!a) {
    pending_ = true;
    return;
  }
  b2Body* b = module_->StaticBody();
  // Tests whether a body was ever assigned, not whether it still lives. Testing Get() here would
  // take a destroyed body for none and pin the joint to the world.
  if (HasConnectedBody()) {
    Rigidbody2D* rb = connectedBody_.Get();
    if (!rb) {
      if (!warned_) Log::Warningf("{} on '{}': its connected body was destroyed; the joint stays broken", GetType().name, Name());
      warned_ = true;
      return;
    }
    // The connected object may not be active yet (scene activation order); try again each step.
    b = rb->EnsureBody();
    if (!b) {
      pending_ = true;
      return;
    }
  }
  // Box2D asserts that a joint's two bodies differ, so this must be caught before CreateJoint.
  if (a == b) {
    if (!warned_) Log::Warningf("{} on '{}' is connected to its own body; it holds nothing", GetType().name, Name());
    warned_ = true;
    return;
  }
  joint_ = CreateJoint(module_->World(), a, b);
  if (!joint_) return;
  joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
  // Box2D refilters the contacts with the world's body alone; the scenery's bodies stand in for it.
  if (b == module_->StaticBody() && !joint_->GetCollideConnected()) module_->RefilterStaticContacts(a);
  module_->TrackJoint(this, true);
  warned_ = false;
}

// Can be called with no joint: Break destroys it first, and disabling then comes here again
// through OnDisable.
void Joint2D::DestroyJoint() {
  if (joint_ && module_) {
    module_->World().DestroyJoint(joint_);
    module_->TrackJoint(this, false);
  }
  joint_ = nullptr;
}

// Does nothing while inactive, as the next OnEnable builds from the current fields. While enabled
// it also makes a joint where none existed.
void Joint2D::Recreate() {
  if (!module_ || !IsActiveAndEnabled()) return;
  DestroyJoint();
  TryCreate();
}

void Joint2D::Break() {
  // Disabling and the handlers may destroy this component, so the weak handle is checked before
  // each later use of a member.
  Ref<Joint2D> self(this);
  DestroyJoint();
  SetEnabled(false);
  if (!self) return;
  jointBroken.Invoke(this);
  if (!self) return;
  onJointBreak.Invoke();
}

void Joint2D::SetConnectedBody(Rigidbody2D* rb) {
  connectedBody_ = rb;
  warned_ = false;
  Recreate();
}

void Joint2D::SetEnableCollision(bool on) {
  if (on == enableCollision_) return;
  enableCollision_ = on;
  Recreate();
}

Vector2 Joint2D::ReactionForce() const {
  if (!joint_ || !module_) return {};
  b2Vec2 f = joint_->GetReactionForce(1.0f / module_->LastStepDt());
  return {f.x, f.y};
}

float Joint2D::ReactionTorque() const {
  if (!joint_ || !module_) return 0;
  return joint_->GetReactionTorque(1.0f / module_->LastStepDt());
}

Vector2 Joint2D::OwnScale() const {
  Transform* t = GetTransform();
  Vector3 s = t ? t->LossyScale() : Vector3::One();
  return {s.x, s.y};
}

Vector2 Joint2D::ConnectedScale() const {
  Rigidbody2D* rb = connectedBody_.Get();
  // Without a live connected body the scale is 1, which leaves a world anchor unscaled.
  Vector3 s = rb ? rb->GetTransform()->LossyScale() : Vector3::One();
  return {s.x, s.y};
}

ENGINE_REGISTER_COMPONENT(Joint2D)

}  // namespace engine
