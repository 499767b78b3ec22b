// The floating marker of Water2D: a box, in the body's local space, that the water holds up. With
// `isSway` its resting depth drifts up and down by up to `m_FloatingRange` every frame.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class FloatingObject2DQ : public engine::Behaviour {
  ENGINE_COMPONENT(FloatingObject2DQ, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<FloatingObject2DQ>& t);

  // `m_Center` in world space.
  engine::Vector3 GetWorldCenter() const;
  // `m_SinikDepth` as it was when the component was created.
  float RestingDepth() const { return restingDepth_; }

  void Awake() override;
  void Update() override;

  engine::Vector2 m_Center;
  engine::Vector2 m_Size{1, 1};
  float m_Density = 0.5f;
  // The depth the buoyancy uses now.
  float m_SinikDepth = 0;
  bool m_FixRotation = false;
  bool isSway = false;
  float m_FloatingRange = 0.1f;
  // Cycles per second.
  float m_FloatingSpeed = 0.2f;

 private:
  float restingDepth_ = 0;
};

}  // namespace game
