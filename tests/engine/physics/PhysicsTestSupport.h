// Shared pieces of the physics tests: an engine whose every frame is exactly one physics step, object
// builders, and a component that records the contact callbacks it gets.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineTest.h"

namespace engine::test {

// Counts and remembers every contact callback on its object.
class ContactRecorder : public Behaviour {
  ENGINE_COMPONENT(ContactRecorder, Behaviour)
 public:
  static void Reflect(TypeBuilder<ContactRecorder>&) {}

  int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
  int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
  Ref<Collider2D> lastOther;
  Collision2D lastCollision;
  std::vector<ContactPoint2D> enterContacts;
  float stayImpulse = 0;  // normal impulse of the first point of the last stay
  std::vector<std::string> log;  // "enter:Name", "exit:Name"...
  // Run inside the callbacks, to act from a handler.
  std::function<void(Collider2D*)> onTriggerEnter, onTriggerExit;
  std::function<void(const Collision2D&)> onCollisionEnter;

  void OnTriggerEnter2D(Collider2D* o) override;
  void OnTriggerStay2D(Collider2D* o) override;
  void OnTriggerExit2D(Collider2D* o) override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void OnCollisionStay2D(const Collision2D& c) override;
  void OnCollisionExit2D(const Collision2D& c) override;
};

// Every frame is one 0.02 s fixed step, so "Step(n)" is n physics steps.
class PhysicsTest : public EngineTest {
 protected:
  void Configure(EngineOptions& o) override;

  PhysicsModule& Physics() { return *E().Physics(); }
  GameObject* Make(const std::string& name, Vector2 pos, float angleDeg = 0);
  // A static box, no Rigidbody2D.
  BoxCollider2D* Ground(Vector2 center = {0, -0.5f}, Vector2 size = {40, 1});
  Rigidbody2D* Box(const std::string& name, Vector2 pos, Vector2 size = {1, 1}, RigidbodyType2D type = RigidbodyType2D::Dynamic);
  Rigidbody2D* Ball(const std::string& name, Vector2 pos, float radius = 0.5f, RigidbodyType2D type = RigidbodyType2D::Dynamic);
  // A static trigger box with a recorder.
  ContactRecorder* TriggerZone(const std::string& name, Vector2 center, Vector2 size);
};

}  // namespace engine::test
