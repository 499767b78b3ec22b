#include "gameplay/ship/SteeringWheel.h"

#include "engine/core/Transform.h"

namespace game {

void SteeringWheel::Reflect(engine::TypeBuilder<SteeringWheel>& t) {
  t.Field("speedFactor", &SteeringWheel::speedFactor).Field("rotateStep", &SteeringWheel::rotateStep).Field("stopRotate", &SteeringWheel::stopRotate);
}

void SteeringWheel::Update() {
  engine::Transform* tr = GetTransform();
  float z = tr->EulerAngles().z;
  // Rewritten every frame even when stopped: x and y are kept flat whatever the hull does.
  tr->SetEulerAngles({0, 0, stopRotate ? z : z + rotateStep});
}

ENGINE_REGISTER_COMPONENT(SteeringWheel)

}  // namespace game
