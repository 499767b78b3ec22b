/*
 * Keeps the object's x scale swinging through an endless chain of tweens: Narrow and Widen each
 * start one, and its completion starts the other with fresh random targets and durations.
 */
#include "gameplay/splash/ShuiLiuScript.h"

#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ShuiLiuScript)

void ShuiLiuScript::Reflect(engine::TypeBuilder<ShuiLiuScript>& t) { t.Field("scale", &ShuiLiuScript::scale); }

void ShuiLiuScript::Start() { Narrow(); }

void ShuiLiuScript::Narrow() { SwingTo(engine::Random::Range(0.8f, 0.9f), engine::Random::Range(1.0f, 1.5f), true); }

void ShuiLiuScript::Widen() { SwingTo(engine::Random::Range(1.0f, 1.1f), engine::Random::Range(1.0f, 1.5f), false); }

void ShuiLiuScript::SwingTo(float to, float seconds, bool narrowing) {
  engine::Ref<ShuiLiuScript> self(this);
  // Each swing begins at the stored scale, so it joins the last one smoothly; the first begins at
  // the field's value, not the transform's.
  engine::Tweens::To([self] { return self ? self->scale : 1.0f; },
                     [self](float v) {
                       if (!self) return;
                       self->scale = v;
                       // Overwrites y and z with 1, whatever the scene gave them.
                       self->GetTransform()->SetLocalScale({v, 1, 1});
                     },
                     to, seconds, this)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self, narrowing] {
        // A destroyed object ends the chain here.
        if (!self) return;
        if (narrowing) self->Widen();
        else self->Narrow();
      });
}

}  // namespace game
