// Re-raises the visibility changes of its object's renderer as two handler lists, for scene wiring.
// Disabled when the application quits, so the visibility changes of shutting down reach no handler;
// a disabled relay raises nothing.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class VisibleEvent : public engine::Behaviour {
  ENGINE_COMPONENT(VisibleEvent, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<VisibleEvent>&) {}

  // The relay already on `go`, or a new one added to it. Null (with a log line) for a null object.
  static VisibleEvent* Get(engine::GameObject* go);

  engine::Event<> Event_BecameVisible;
  engine::Event<> Event_BecameInvisible;

  void OnBecameVisible() override;
  void OnBecameInvisible() override;
  void OnApplicationQuit() override;
};

}  // namespace game
