// A simpler follow with bounds fitted to the screen's aspect ratio: a screen wider than the design
// resolution narrows the allowed x range by the extra half-width on each side. Both bounds zero
// means unbounded; with one side set, the other side's zero is a real limit.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace game {

class CameraFollow : public engine::Behaviour {
  ENGINE_COMPONENT(CameraFollow, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<CameraFollow>& t);

  void Awake() override;
  void LateUpdate() override;

  engine::Vector2 DefaultResolution{1024, 768};
  float XSmooth = 1;
  float YSmooth = 1;
  engine::Vector2 MaxXAndY;
  engine::Vector2 MinXAndY;
  engine::Ref<engine::Transform> Target;
  float XOffset = 0;
  float YOffset = 0;

  bool IsBounded() const { return bounded_; }

 private:
  engine::Transform* self_ = nullptr;
  bool bounded_ = false;
};

}  // namespace game
