/*
 * Either shot releases the pillar's body, queues a splash sound for half a second later and ends
 * the stage. OnFire2 forwards to OnFire1, so both targets act the same.
 */
#include "worlds/aiji/AiJiLeave1.h"

#include "core/SoundVariant.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "worlds/aiji/AiJiTools.h"

namespace game {

void AiJiLeave1::Reflect(engine::TypeBuilder<AiJiLeave1>& t) {
  t.Field("rigidbody2D_ShiZhu", &AiJiLeave1::rigidbody2D_ShiZhu);
  t.Method("OnFire1", &AiJiLeave1::OnFire1).Method("OnFire2", &AiJiLeave1::OnFire2);
}

AiJiLeave1::AiJiLeave1() {
  timing.armAfter = kArmAfter;
  // This stage disarms in its delayed hand-back step, not at the end.
  timing.disarmAtEnd = false;
  timing.removeAfter = 5;
}

void AiJiLeave1::OnArmed() { engine::Log::Info("add finger listen event"); }

void AiJiLeave1::OnFire1() {
  aiji::FreeBody(rigidbody2D_ShiZhu.Get());
  After(0.5f, [] { aiji::PlayOnce(SoundVariant("laser_cannon_fall_water", 1, 3)); });
  EndLeave();
}

void AiJiLeave1::OnFire2() { OnFire1(); }

void AiJiLeave1::EndLeave() {
  // A false result from End() leaves here, so a later hit does not queue a second DisarmTool().
  if (!End()) return;
  After(timing.handBackAfter, [this] { DisarmTool(); });
}

ENGINE_REGISTER_COMPONENT(AiJiLeave1)

}  // namespace game
