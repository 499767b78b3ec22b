/*
 * Makes the box marker's settings known to the engine by name and turns its local centre into a
 * world point, which Water's buoyancy reads in its physics step.
 */
#include "gameplay/water/FloatingObjectQ.h"

#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FloatingObjectQ)

void FloatingObjectQ::Reflect(engine::TypeBuilder<FloatingObjectQ>& t) {
  t.Field("_Center", &FloatingObjectQ::_Center)
      .Field("_Size", &FloatingObjectQ::_Size)
      .Field("_Density", &FloatingObjectQ::_Density)
      .Field("_SinikDepth", &FloatingObjectQ::_SinikDepth)
      .Field("_FixRotation", &FloatingObjectQ::_FixRotation)
      .Field("useSway", &FloatingObjectQ::useSway)
      .Field("_SwayRange", &FloatingObjectQ::_SwayRange)
      .Field("_SwaySpeed", &FloatingObjectQ::_SwaySpeed);
}

engine::Vector3 FloatingObjectQ::GetWorldCenter() const {
  // The whole transform applies, so an offset centre turns and scales with the body.
  return GetTransform()->TransformPoint(engine::Vector3(_Center));
}

}  // namespace game
