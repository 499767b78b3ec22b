// One of the small triggers along a Water's surface: reports every body that enters or leaves it to
// the water as a splash at the detector's place. Made by Water::Build as a child named "Trigger".
#pragma once
#include "engine/core/Component.h"

namespace game {

class Water;

class WaterDetector : public engine::Behaviour {
  ENGINE_COMPONENT(WaterDetector, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<WaterDetector>&) {}

  // The water of the parent object (null when the parent has none).
  Water* GetWater() const { return water_.Get(); }

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  void Report(engine::Collider2D* other);
  engine::Ref<Water> water_;
};

}  // namespace game
