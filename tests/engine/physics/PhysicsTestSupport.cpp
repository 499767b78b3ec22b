/*
 * Implements the recorder and the object builders that the physics tests share. Each contact
 * callback first updates its counter and the last contact seen, and enters and exits also add a
 * line to the log. The hooks run after that, so a hook sees the recorder already up to date. The
 * builders return the component a test works with, and its object is reached from there.
 */
#include "PhysicsTestSupport.h"

namespace engine::test {

void ContactRecorder::OnTriggerEnter2D(Collider2D* o) {
  ++triggerEnter;
  lastOther = o;
  log.push_back("enter:" + o->Name());
  // Last on purpose: a hook may destroy this very object, so no member is touched after it
  // returns.
  if (onTriggerEnter) onTriggerEnter(o);
}
void ContactRecorder::OnTriggerStay2D(Collider2D* o) {
  ++triggerStay;
  lastOther = o;
}
void ContactRecorder::OnTriggerExit2D(Collider2D* o) {
  ++triggerExit;
  lastOther = o;
  log.push_back("exit:" + o->Name());
  if (onTriggerExit) onTriggerExit(o);
}
void ContactRecorder::OnCollisionEnter2D(const Collision2D& c) {
  ++collisionEnter;
  lastCollision = c;
  // Copied apart from lastCollision, which later stays and the exit overwrite.
  enterContacts.assign(c.Contacts().begin(), c.Contacts().end());
  log.push_back("center:" + c.Collider()->Name());
  if (onCollisionEnter) onCollisionEnter(c);
}
void ContactRecorder::OnCollisionStay2D(const Collision2D& c) {
  ++collisionStay;
  lastCollision = c;
  // A stay without contact points keeps the impulse recorded before it, as there is no first point
  // to read.
  if (c.ContactCount() > 0) stayImpulse = c.GetContact(0).normalImpulse;
}
void ContactRecorder::OnCollisionExit2D(const Collision2D& c) {
  ++collisionExit;
  lastCollision = c;
  log.push_back("cexit:" + c.Collider()->Name());
}

ENGINE_REGISTER_COMPONENT(ContactRecorder)

void PhysicsTest::Configure(EngineOptions& o) {
  // A clock already set in the options is kept, so a test can choose another frame length.
  if (!o.clock) o.clock = std::make_shared<VirtualClock>(0.02);
}

GameObject* PhysicsTest::Make(const std::string& name, Vector2 pos, float angleDeg) {
  GameObject* go = GameObject::Create(name);
  go->GetTransform()->SetPositionAndRotation(pos, Quaternion::Euler(0, 0, angleDeg));
  return go;
}

BoxCollider2D* PhysicsTest::Ground(Vector2 center, Vector2 size) {
  auto* c = Make("Ground", center)->AddComponent<BoxCollider2D>();
  c->SetSize(size);
  return c;
}

Rigidbody2D* PhysicsTest::Box(const std::string& name, Vector2 pos, Vector2 size, RigidbodyType2D type) {
  GameObject* go = Make(name, pos);
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetBodyType(type);
  go->AddComponent<BoxCollider2D>()->SetSize(size);
  return rb;
}

Rigidbody2D* PhysicsTest::Ball(const std::string& name, Vector2 pos, float radius, RigidbodyType2D type) {
  GameObject* go = Make(name, pos);
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetBodyType(type);
  go->AddComponent<CircleCollider2D>()->SetRadius(radius);
  return rb;
}

ContactRecorder* PhysicsTest::TriggerZone(const std::string& name, Vector2 center, Vector2 size) {
  GameObject* go = Make(name, center);
  auto* c = go->AddComponent<BoxCollider2D>();
  c->SetSize(size);
  c->SetIsTrigger(true);
  return go->AddComponent<ContactRecorder>();
}

}  // namespace engine::test
