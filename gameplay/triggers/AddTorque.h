// Turns a body with a constant torque, applied every frame (not every physics step), so the spin-up
// depends on the frame rate.
#pragma once
#include "engine/core/Component.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class AddTorque : public engine::Behaviour {
  ENGINE_COMPONENT(AddTorque, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<AddTorque>& t);

  void Update() override;

  engine::Ref<engine::Rigidbody2D> rigidbody2;
  float force = 0;

 private:
  bool warned_ = false;
};

}  // namespace game
