// The floating marker of Water: a box, in the body's local space, that the water holds up. The
// object also needs a Rigidbody2D and a collider that enters the water's trigger.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class FloatingObjectQ : public engine::Behaviour {
  ENGINE_COMPONENT(FloatingObjectQ, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<FloatingObjectQ>& t);

  // `_Center` in world space.
  engine::Vector3 GetWorldCenter() const;

  engine::Vector2 _Center;
  engine::Vector2 _Size{1, 1};
  float _Density = 1;
  // How deep the box rests below the still surface.
  float _SinikDepth = 0;
  // Pull the body upright.
  bool _FixRotation = false;
  bool useSway = false;
  float _SwayRange = 0.1f;
  // Cycles per second.
  float _SwaySpeed = 0.2f;
};

}  // namespace game
