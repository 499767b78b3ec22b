// The left edge of the view as a wall for the player's left drive: while a collider tagged "Ship"
// touches this trigger, driving left is blocked on the boat.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class Ship;

class StartStopScript : public engine::Behaviour {
  ENGINE_COMPONENT(StartStopScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<StartStopScript>& t);

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

  engine::Ref<Ship> ship;

 private:
  void Block(engine::Collider2D* other, bool on);
};

}  // namespace game
