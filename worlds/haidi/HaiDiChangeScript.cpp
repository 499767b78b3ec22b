/*
 * One flag, night_, says which state was asked for last, and ChangeBlue and ChangeGreen are mirror
 * images that return early when it already agrees. Otherwise they flip it and bring the ambience
 * volumes, jingle, switch objects, background pictures and water colour into line. Each kind of
 * fade keeps its own tween handle, which is killed before the next fade starts, so that a quick
 * reversal never leaves two tweens writing the same value.
 */
#include "worlds/haidi/HaiDiChangeScript.h"

#include <memory>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {
void SetAlpha(engine::SpriteRenderer* r, float a) {
  engine::Color c = r->GetColor();
  c.a = a;
  r->SetColor(c);
}
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
// Only switches a collider on; this class never disables one itself.
void Enable(const engine::Ref<engine::BoxCollider2D>& box) {
  if (engine::BoxCollider2D* b = box.Get()) b->SetEnabled(true);
}
}  // namespace

void HaiDiChangeScript::Reflect(engine::TypeBuilder<HaiDiChangeScript>& t) {
  t.Field("changeBlue", &HaiDiChangeScript::changeBlue)
      .Field("box_blue", &HaiDiChangeScript::box_blue)
      .Field("waterbg_blue", &HaiDiChangeScript::waterbg_blue)
      .Field("changeGreen", &HaiDiChangeScript::changeGreen)
      .Field("box_green", &HaiDiChangeScript::box_green)
      .Field("waterbg_green", &HaiDiChangeScript::waterbg_green)
      .Field("colorBlue", &HaiDiChangeScript::colorBlue)
      .Field("colorGreen", &HaiDiChangeScript::colorGreen)
      .Field("water", &HaiDiChangeScript::water);
  t.Method("ChangeBlue", &HaiDiChangeScript::ChangeBlue).Method("ChangeGreen", &HaiDiChangeScript::ChangeGreen);
}

// Both loops are started at volume 0 and keep playing for good; later changes move only their
// volumes. As night_ begins false, the evening loop is then faded up to 1 while the night loop
// stays at 0.
void HaiDiChangeScript::Start() {
  if (MgrAudio* audio = App::GetMgrAudio()) {
    eveningSource_ = audio->PlayAudio("amb_sea_evening_loop", true, 0, 1, nullptr, false);
    nightSource_ = audio->PlayAudio("amb_sea_night_loop", true, 0, 1, nullptr, false);
  }
  CrossFade(1, 0);
}

// The volumes live in fields of their own, so the fade keeps its place even when a source is
// missing. If a reversal comes with evening at 0.7 and night at 0.3, the new pair runs from 0.7 to
// 1 and from 0.3 to 0, again over the full kFadeSeconds.
void HaiDiChangeScript::CrossFade(float evening, float night) {
  // Restarted from the volumes reached so far; the running pair would fight the new one.
  eveningTween_.Kill();
  nightTween_.Kill();
  eveningTween_ = engine::Tweens::To(
      [this] { return eveningVolume_; },
      [this](float v) {
        eveningVolume_ = v;
        if (engine::AudioSource* s = eveningSource_.Get()) s->SetVolume(v);
      },
      evening, kFadeSeconds, this);
  nightTween_ = engine::Tweens::To(
      [this] { return nightVolume_; },
      [this](float v) {
        nightVolume_ = v;
        if (engine::AudioSource* s = nightSource_.Get()) s->SetVolume(v);
      },
      night, kFadeSeconds, this);
}

void HaiDiChangeScript::ChangeBlue() {
  if (night_) {
    engine::Log::Info("HaiDiChangeScript: night already");
    return;
  }
  night_ = true;
  CrossFade(0, 1);
  if (MgrAudio* audio = App::GetMgrAudio()) {
    // The opposite jingle may still be sounding when the switches are hit in quick succession, so
    // it is cut before this one plays.
    audio->StopAudio("night_to_day", 0, false);
    audio->PlayAudio("day_to_night", false, 1, 1, nullptr, false);
  }
  Show(changeGreen, true);
  Enable(box_green);
  ShowPicture(waterbg_blue.Get(), waterbg_green.Get());
  Show(changeBlue, false);
  TintWater(colorBlue);
}

void HaiDiChangeScript::ChangeGreen() {
  if (!night_) {
    engine::Log::Info("HaiDiChangeScript: day already");
    return;
  }
  night_ = false;
  CrossFade(1, 0);
  if (MgrAudio* audio = App::GetMgrAudio()) {
    audio->StopAudio("day_to_night", 0, false);
    audio->PlayAudio("night_to_day", false, 1, 1, nullptr, false);
  }
  Show(changeBlue, true);
  Enable(box_blue);
  ShowPicture(waterbg_green.Get(), waterbg_blue.Get());
  Show(changeGreen, false);
  TintWater(colorGreen);
}

void HaiDiChangeScript::ShowPicture(engine::SpriteRenderer* wanted, engine::SpriteRenderer* other) {
  if (!wanted || !other) {
    engine::Log::Warning("HaiDiChangeScript: a background picture is not set; the backdrop stays");
    return;
  }
  pictureTween_.Kill();
  // Sorting orders are swapped only when a fade completes, so during an unfinished fade the
  // picture being left still has the higher order. That is how a request to go back is recognised.
  if (wanted->SortingOrder() > other->SortingOrder()) {
    // Asked back while it was fading out: it comes back in from where it got to.
    SetAlpha(other, 1);
    const float a = wanted->GetColor().a;
    // The time shrinks with the distance left, which keeps the fading speed constant: from an
    // alpha of 0.4 the way back to 1 takes 0.6 s.
    pictureTween_ = engine::Tweens::FadeTo(wanted, 1, kFadeSeconds * (1 - a));
    return;
  }
  // The top picture is not always opaque here: if it was on its way back in and had reached 0.6,
  // fading it out takes 0.6 s rather than a full second.
  const float a = other->GetColor().a;
  SetAlpha(wanted, 1);
  engine::Ref<engine::SpriteRenderer> w(wanted), o(other);
  pictureTween_ = engine::Tweens::FadeTo(other, 0, kFadeSeconds * a).OnComplete([w, o] {
    engine::SpriteRenderer* wr = w.Get();
    engine::SpriteRenderer* orr = o.Get();
    if (!wr || !orr) return;
    // The order of these steps matters: the faded picture goes underneath while it is still
    // transparent and becomes opaque only afterwards. Made opaque first, it would cover the
    // picture just revealed.
    orr->SetSortingOrder(kUnder);
    wr->SetSortingOrder(kOnTop);
    SetAlpha(orr, 1);
  });
}

void HaiDiChangeScript::TintWater(engine::Color c) {
  engine::Renderer* r = water.Get();
  if (!r) {
    engine::Log::Warning("HaiDiChangeScript: water is not set; the sea keeps its colour");
    return;
  }
  waterTween_.Kill();
  r->GetMaterial();  // the water's own copy, so the tint stays on this renderer
  waterTween_ = engine::Tweens::ColorTo(r->SharedMaterial(), c, kFadeSeconds);
}

ENGINE_REGISTER_COMPONENT(HaiDiChangeScript)

}  // namespace game
