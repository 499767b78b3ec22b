/*
 * Holds the floating settings of an object and, when swaying is on, varies its sink depth over
 * game time around the depth it had at Awake.
 */
#include "gameplay/water/FloatingObject2DQ.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "gameplay/water/WaterMath.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FloatingObject2DQ)

void FloatingObject2DQ::Reflect(engine::TypeBuilder<FloatingObject2DQ>& t) {
  t.Field("m_Center", &FloatingObject2DQ::m_Center)
      .Field("m_Size", &FloatingObject2DQ::m_Size)
      .Field("m_Density", &FloatingObject2DQ::m_Density)
      .Field("m_SinikDepth", &FloatingObject2DQ::m_SinikDepth)
      .Field("m_FixRotation", &FloatingObject2DQ::m_FixRotation)
      .Field("isSway", &FloatingObject2DQ::isSway)
      .Field("m_FloatingRange", &FloatingObject2DQ::m_FloatingRange)
      .Field("m_FloatingSpeed", &FloatingObject2DQ::m_FloatingSpeed);
}

engine::Vector3 FloatingObject2DQ::GetWorldCenter() const {
  return GetTransform()->TransformPoint(engine::Vector3(m_Center));
}

// Update computes from this saved depth, not from the last result, so the sway cannot accumulate.
// Values written to m_SinikDepth later are overwritten while swaying.
void FloatingObject2DQ::Awake() { restingDepth_ = m_SinikDepth; }

void FloatingObject2DQ::Update() {
  // Turning the sway off leaves the depth at its last computed value.
  if (!isSway) return;
  m_SinikDepth = restingDepth_ - WaterMath::Sway(m_FloatingRange, m_FloatingSpeed, engine::Time::GameTime());
}

}  // namespace game
