/*
 * Lights a row of sprites in turn and then clears them, using two routines in sequence. RunLights
 * first cancels whatever is left of an earlier run.
 */
#include "worlds/props/LiuShanScript.h"

#include "engine/anim/Tween.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void LiuShanScript::Reflect(engine::TypeBuilder<LiuShanScript>& t) {
  t.Field("spriteRenderers_shan", &LiuShanScript::spriteRenderers_shan)
      .Field("delay", &LiuShanScript::delay)
      .Field("duration", &LiuShanScript::duration)
      .Method("bright", &LiuShanScript::RunLights);
}

void LiuShanScript::OnEnable() { RunLights(); }

void LiuShanScript::RunLights() {
  StopAllRoutines();
  // Stopping the routines does not end fades already handed to the tweens, so these are killed
  // separately.
  for (const auto& s : spriteRenderers_shan)
    if (engine::SpriteRenderer* r = s.Get()) engine::Tweens::Kill(r);
  StartRoutine(LightRoutine());
}

engine::Routine LiuShanScript::LightRoutine() {
  for (size_t i = 0; i < spriteRenderers_shan.size(); ++i) {
    if (i > 0) co_await engine::WaitForSeconds(delay);
    if (engine::SpriteRenderer* r = spriteRenderers_shan[i].Get()) engine::Tweens::ColorTo(r, engine::Color::White(), duration);
  }
  // Lets the last fade finish before the reset begins. With three sprites and the default times,
  // fades start at 0, 0.1 and 0.2 s and the reset at 0.44 s.
  co_await engine::WaitForSeconds(duration + 0.04f);
  StartRoutine(ResetRoutine());
}

engine::Routine LiuShanScript::ResetRoutine() {
  for (size_t i = 0; i < spriteRenderers_shan.size(); ++i) {
    if (i > 0) co_await engine::WaitForSeconds(delay);
    // Set at once, without a fade.
    if (engine::SpriteRenderer* r = spriteRenderers_shan[i].Get()) r->SetColor({1, 1, 1, 0});
  }
}

ENGINE_REGISTER_COMPONENT(LiuShanScript)

}  // namespace game
