// The wheel sprite on the boat: turns counter-clockwise by rotateStep degrees every frame while the
// captain drives (the captain sets stopRotate). Tied to the frame rate, as the game has it.
#pragma once
#include "engine/core/Component.h"

namespace game {

class SteeringWheel : public engine::Behaviour {
  ENGINE_COMPONENT(SteeringWheel, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<SteeringWheel>& t);
  void Update() override;

  float speedFactor = 0.1f;  // designer-set, not read
  float rotateStep = 0.5f;   // degrees per frame
  // False at creation: the wheel turns until the captain first stops it.
  bool stopRotate = false;
};

}  // namespace game
