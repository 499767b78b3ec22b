// Re-raises the 2D contact messages of its object as handler lists that carry the owner object, so
// code on another object can react to this object's contacts without a script of its own here.
//
//   Collider2DEvent::Get(door)->Event_TriggerEnter2D.Add(this, &Stage::OnDoorTrigger);
//
// The lists are public: subscribers add and remove (owner, member function) handlers directly.
// Handlers of destroyed owners are skipped and dropped. Nothing is filtered: every contact message
// reaches every handler of its list, in the order they were added.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Collider2D;
class Collision2D;
}  // namespace engine

namespace game {

// (owner object, contact record)
using Collision2DEventHandler = engine::Event<engine::GameObject*, const engine::Collision2D&>;
// (owner object, the other collider)
using Trigger2DEventHandler = engine::Event<engine::GameObject*, engine::Collider2D*>;

class Collider2DEvent : public engine::Behaviour {
  ENGINE_COMPONENT(Collider2DEvent, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<Collider2DEvent>&) {}

  // The relay already on `go`, or a new one added to it. Null (with a log line) for a null object.
  static Collider2DEvent* Get(engine::GameObject* go);

  Collision2DEventHandler Event_ColliderEnter2D;
  Collision2DEventHandler Event_ColliderStay2D;
  Collision2DEventHandler Event_ColliderExit2D;
  Trigger2DEventHandler Event_TriggerEnter2D;
  Trigger2DEventHandler Event_TriggerStay2D;
  Trigger2DEventHandler Event_TriggerExit2D;

  void OnCollisionEnter2D(const engine::Collision2D& c) override;
  void OnCollisionStay2D(const engine::Collision2D& c) override;
  void OnCollisionExit2D(const engine::Collision2D& c) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerStay2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
};

}  // namespace game
