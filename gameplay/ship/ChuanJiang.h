// An oar or propeller sprite that turns with the boat's horizontal speed: each physics step it
// rotates by -(x velocity) degrees about its own z axis (driving right turns it clockwise).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class ChuanJiang : public engine::Behaviour {
  ENGINE_COMPONENT(ChuanJiang, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ChuanJiang>& t);
  void FixedUpdate() override;

  engine::Ref<engine::Rigidbody2D> ShipRdby2d;
};

}  // namespace game
