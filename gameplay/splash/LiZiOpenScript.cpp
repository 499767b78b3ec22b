/*
 * Tweens a particle system's emission rate up on request and back down by timer, with both
 * directions sharing TweenRate.
 */
#include "gameplay/splash/LiZiOpenScript.h"

#include "core/App.h"
#include "engine/anim/Tween.h"
#include "engine/render/ParticleSystem.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LiZiOpenScript)

void LiZiOpenScript::Reflect(engine::TypeBuilder<LiZiOpenScript>& t) {
  t.Field("M_particleSystem", &LiZiOpenScript::M_particleSystem).Field("rate", &LiZiOpenScript::rate);
  t.Method("OpenParticle", &LiZiOpenScript::OpenParticle).Method("FadeOut", &LiZiOpenScript::FadeOut);
}

void LiZiOpenScript::OpenParticle() {
  // Timers are independent: after calls at 0 s and 3 s, the first one fades the emission at 5 s.
  After(5, [this] { FadeOut(); });
  TweenRate(1.5f);
}

void LiZiOpenScript::FadeOut() { TweenRate(0); }

void LiZiOpenScript::TweenRate(float to) {
  engine::Ref<LiZiOpenScript> self(this);
  // Starts from the current rate, so a fade begun mid-rise continues without a jump.
  engine::Tweens::To([self] { return self ? self->rate : 0.0f; },
                     [self](float v) {
                       if (!self) return;
                       self->rate = v;
                       if (engine::ParticleSystem* ps = self->M_particleSystem.Get()) ps->SetRateOverTime(v);
                     },
                     to, 0.2f, this);
}

}  // namespace game
