/*
 * Fades a group of particle systems in and out by tweening three stored numbers instead of the
 * systems themselves. Open and Close both go through TweenAll, whose tweens read a number through
 * its getter and write it back through a setter that passes it on to the particles. Because the
 * numbers persist between calls, a close can begin partway through an opening.
 */
#include "gameplay/ship/ChuanSongMenScript.h"

#include "core/App.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"

namespace game {

namespace {
constexpr float kOpenSeconds = 1;
// Counted from the call to Open, not from the end of its fade: 1.5 - 1 leaves about half a second
// at full strength.
constexpr float kCloseAfter = 1.5f;
constexpr float kCloseSeconds = 2;
}  // namespace

void ChuanSongMenScript::Reflect(engine::TypeBuilder<ChuanSongMenScript>& t) {
  t.Field("particleSystem1", &ChuanSongMenScript::particleSystem1)
      .Field("particleSystem2", &ChuanSongMenScript::particleSystem2)
      .Field("particleSystem3", &ChuanSongMenScript::particleSystem3)
      .Field("particleSystem4", &ChuanSongMenScript::particleSystem4)
      .Field("ParticleZu", &ChuanSongMenScript::ParticleZu);
  t.Method("Open", &ChuanSongMenScript::Open).Method("Close", &ChuanSongMenScript::Close);
}

void ChuanSongMenScript::Open() {
  if (engine::GameObject* group = ParticleZu.Get()) group->SetActive(true);
  TweenAll(1, 7, 15, kOpenSeconds, false);
  After(kCloseAfter, [this] { Close(); });
}

// OutCubic falls fastest at the start: one second in, it has covered 1 - 0.5^3 = 0.875 of the way,
// so a rate of 15 is already below 2.
void ChuanSongMenScript::Close() { TweenAll(0, 0, 0, kCloseSeconds, true); }

void ChuanSongMenScript::TweenAll(float size, float rate3, float rate4, float seconds, bool easeOut) {
  engine::Ease ease = easeOut ? engine::Ease::OutCubic : engine::Ease::Linear;
  engine::Tweens::To([this] { return size_; }, [this](float v) { SetSize(v); }, size, seconds, this).SetEase(ease);
  engine::Tweens::To([this] { return rate3_; }, [this](float v) { SetRate3(v); }, rate3, seconds, this).SetEase(ease);
  engine::Tweens::To([this] { return rate4_; }, [this](float v) { SetRate4(v); }, rate4, seconds, this).SetEase(ease);
}

void ChuanSongMenScript::SetSize(float v) {
  // Stored before the references are checked, so the tween keeps advancing even when a particle
  // system is unset.
  size_ = v;
  for (auto* ref : {&particleSystem1, &particleSystem2})
    if (engine::ParticleSystem* p = ref->Get()) {
      p->SetStartSize(engine::RandomRange(v));
      p->SetStartColor(engine::RandomColor(engine::Color(1, 1, 1, v)));
    }
}

void ChuanSongMenScript::SetRate3(float v) {
  rate3_ = v;
  if (engine::ParticleSystem* p = particleSystem3.Get()) p->SetRateOverTime(v);
}

void ChuanSongMenScript::SetRate4(float v) {
  rate4_ = v;
  if (engine::ParticleSystem* p = particleSystem4.Get()) p->SetRateOverTime(v);
}

ENGINE_REGISTER_COMPONENT(ChuanSongMenScript)

}  // namespace game
