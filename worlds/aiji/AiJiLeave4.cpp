/*
 * One handler resolves this stage: it frees both supports, stops both particle systems and ends
 * the stage. Arming starts the god's glow, and OnEnd() plays the splash and calls Die() on the
 * god.
 */
#include "worlds/aiji/AiJiLeave4.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "core/SoundVariant.h"
#include "worlds/aiji/AiJiTools.h"
#include "worlds/aiji/HeShenScript.h"

namespace game {

void AiJiLeave4::Reflect(engine::TypeBuilder<AiJiLeave4>& t) {
  t.Field("ZhiCheng1", &AiJiLeave4::ZhiCheng1)
      .Field("ZhiCheng2", &AiJiLeave4::ZhiCheng2)
      .Field("heShenScript", &AiJiLeave4::heShenScript)
      .Field("LiZi1", &AiJiLeave4::LiZi1)
      .Field("LiZi2", &AiJiLeave4::LiZi2);
  t.Method("OnFire1", &AiJiLeave4::OnFire1);
}

AiJiLeave4::AiJiLeave4() { timing.removeAfter = 5; }

void AiJiLeave4::OnArmed() {
  if (HeShenScript* god = heShenScript.Get()) god->StartGlowLoop();
}

void AiJiLeave4::OnFire1() {
  // The helpers accept null, so a support or particle system left unset is skipped and the stage
  // still ends.
  aiji::FreeBody(ZhiCheng1.Get());
  aiji::FreeBody(ZhiCheng2.Get());
  aiji::StopEmission(LiZi1.Get());
  aiji::StopEmission(LiZi2.Get());
  EndLeave();
}

void AiJiLeave4::OnEnd() {
  aiji::PlayOnce(SoundVariant("statue_fall_water", 1, 2));
  // This also runs when the god's own sinking called OnFire1(), so Die() has to cope with a god
  // that is already going down.
  if (HeShenScript* god = heShenScript.Get()) god->Die();
}

ENGINE_REGISTER_COMPONENT(AiJiLeave4)

}  // namespace game
