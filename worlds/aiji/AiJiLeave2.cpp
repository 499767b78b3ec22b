/*
 * Two targets lead to the same ending: a hit on the pillar frees only the pillar, while a hit on
 * the statue also stops a tween and lets the statue drop. Both queue the splash sound and call
 * EndLeave(), and the sun god is marked dead in OnEnd().
 */
#include "worlds/aiji/AiJiLeave2.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "core/SoundVariant.h"
#include "worlds/aiji/AiJiTools.h"
#include "engine/ui/TweenPosition.h"
#include "worlds/aiji/TaiYangShenScript.h"

namespace game {

void AiJiLeave2::Reflect(engine::TypeBuilder<AiJiLeave2>& t) {
  t.Field("taiYangShenScript", &AiJiLeave2::taiYangShenScript)
      .Field("rigidbody2D_DiaoXiao", &AiJiLeave2::rigidbody2D_DiaoXiao)
      .Field("rigidbody2D_ShiZhu", &AiJiLeave2::rigidbody2D_ShiZhu)
      .Field("tweenPosition", &AiJiLeave2::tweenPosition);
  t.Method("OnFire1", &AiJiLeave2::OnFire1)
      .Method("OnFire2", &AiJiLeave2::OnFire2);
}

AiJiLeave2::AiJiLeave2() { timing.removeAfter = 7; }

void AiJiLeave2::FallSoundSoon() {
  After(0.5f, [] { aiji::PlayOnce(SoundVariant("laser_cannon_fall_water", 1, 3)); });
}

void AiJiLeave2::OnFire1() {
  FallSoundSoon();
  aiji::FreeBody(rigidbody2D_ShiZhu.Get());
  EndLeave();
}

void AiJiLeave2::OnFire2() {
  // The tween stops before the bodies are released, so it is not still writing positions when they
  // start to fall.
  if (engine::TweenPosition* tp = tweenPosition.Get()) tp->SetEnabled(false);
  aiji::FreeBody(rigidbody2D_ShiZhu.Get());
  // The statue is let go through its gravity scale, whereas the pillar is let go by clearing its
  // constraints.
  if (engine::Rigidbody2D* statue = rigidbody2D_DiaoXiao.Get()) statue->SetGravityScale(1);
  FallSoundSoon();
  EndLeave();
}

void AiJiLeave2::OnEnd() {
  if (TaiYangShenScript* sun = taiYangShenScript.Get()) sun->death = true;
}

ENGINE_REGISTER_COMPONENT(AiJiLeave2)

}  // namespace game
