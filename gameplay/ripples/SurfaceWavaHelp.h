// The bow wave of a boat: every frame while its object is active, a ripple on `waterSurface` at its
// own position, growing linearly with the boat's horizontal speed (none at rest). The boat keeps one
// at each end and activates the one in its driving direction.
#pragma once
#include "engine/core/Component.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class WaterSurface;

class SurfaceWavaHelp : public engine::Behaviour {
  ENGINE_COMPONENT(SurfaceWavaHelp, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<SurfaceWavaHelp>& t);

  void Update() override;

  engine::Ref<WaterSurface> waterSurface;
  float width = 0;
  // Strength of the ripple.
  float hight = 0;
  engine::Ref<engine::Rigidbody2D> shipRigidbody;

 private:
  bool warned_ = false;
};

}  // namespace game
