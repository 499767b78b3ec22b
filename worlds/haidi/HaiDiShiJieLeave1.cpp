#include "worlds/haidi/HaiDiShiJieLeave1.h"

#include "engine/physics/Rigidbody2D.h"

namespace game {

void HaiDiShiJieLeave1::Reflect(engine::TypeBuilder<HaiDiShiJieLeave1>& t) { t.Field("MuJia", &HaiDiShiJieLeave1::MuJia); }

HaiDiShiJieLeave1::HaiDiShiJieLeave1() {
  // The camera first, the boat a second later; the stage object goes once both have run.
  timing.cameraAfter = 1;
  timing.handBackAfter = 2;
  timing.removeAfter = 5;
}

void HaiDiShiJieLeave1::EndLeave() {
  if (!End()) return;
  Release({MuJia}, "MuJia");
}

ENGINE_REGISTER_COMPONENT(HaiDiShiJieLeave1)

}  // namespace game
