/*
 * Switches the water between blue and green by fading out the layer in front and then swapping
 * sorting orders. No colour is stored: BlueShown() reads it from the orders of the two back
 * layers, and these normally change only when a fade completes. Change() therefore finishes
 * running fades before it asks which colour is shown, then starts separate tweens for back layer,
 * overlay and tint. Both directions share that one path, with toBlue picking the outgoing and
 * incoming parts.
 */
#include "worlds/yezihai/ShuiChuanChangeColor.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {

// Gives null for a missing renderer, which callers use to skip their fade.
std::shared_ptr<engine::Material> OwnMaterial(engine::Renderer* r) {
  if (!r) return nullptr;
  r->GetMaterial();  // makes the renderer's own copy, so the fade touches this layer only
  return r->SharedMaterial();
}

void SetAlpha(engine::SpriteRenderer* r, float a) {
  if (!r) return;
  engine::Color c = r->GetColor();
  c.a = a;
  r->SetColor(c);
}

// The pointer's type picks the overload: the back layers are sprites and fade by their own colour,
// the overlays by the colour of their material.
void SetAlpha(engine::Renderer* r, float a) {
  if (auto m = OwnMaterial(r)) {
    engine::Color c = m->GetColor();
    c.a = a;
    m->SetColor(c);
  }
}

}  // namespace

void ShuiChuanChangeColor::Reflect(engine::TypeBuilder<ShuiChuanChangeColor>& t) {
  t.Field("changeBlue", &ShuiChuanChangeColor::changeBlue)
      .Field("changeGreen", &ShuiChuanChangeColor::changeGreen)
      .Field("box_blue", &ShuiChuanChangeColor::box_blue)
      .Field("box_green", &ShuiChuanChangeColor::box_green)
      .Field("waterbg_blue", &ShuiChuanChangeColor::waterbg_blue)
      .Field("waterbg_green", &ShuiChuanChangeColor::waterbg_green)
      .Field("colorBlue", &ShuiChuanChangeColor::colorBlue)
      .Field("colorGreen", &ShuiChuanChangeColor::colorGreen)
      .Field("water", &ShuiChuanChangeColor::water)
      .Field("water_materiaBlue", &ShuiChuanChangeColor::water_materiaBlue)
      .Field("water_materiaGreen", &ShuiChuanChangeColor::water_materiaGreen);
  t.Method("ChangeBlue", &ShuiChuanChangeColor::ChangeBlue).Method("ChangeGreen", &ShuiChuanChangeColor::ChangeGreen);
}

bool ShuiChuanChangeColor::BlueShown() const {
  engine::SpriteRenderer* blue = waterbg_blue.Get();
  engine::SpriteRenderer* green = waterbg_green.Get();
  // With one layer set, that layer's colour counts as shown: only blue gives true, only green
  // gives false.
  if (!blue || !green) return blue || !green;
  return blue->SortingOrder() > green->SortingOrder();
}

void ShuiChuanChangeColor::ChangeBlue() { Change(true); }
void ShuiChuanChangeColor::ChangeGreen() { Change(false); }

void ShuiChuanChangeColor::Change(bool toBlue) {
  // Finishing the running fades first keeps their reordering from landing after this change began.
  bgFade_.Complete();
  overlayFade_.Complete();
  tint_.Complete();
  // Say green (46) is fading out over blue (45) and green is asked for. Completing the fade has
  // made it blue 46, green 45, so blue counts as shown and the way back starts. Without that,
  // green would still be 46 and the request would be lost here.
  if (BlueShown() == toBlue) return;

  // The switch back to the other colour becomes touchable; this one goes.
  if (engine::GameObject* other = (toBlue ? changeGreen : changeBlue).Get()) other->SetActive(true);
  if (engine::BoxCollider2D* box = (toBlue ? box_green : box_blue).Get()) box->SetEnabled(true);

  // The layer in front now is the old colour: it fades out, then goes behind, opaque again.
  engine::Ref<engine::SpriteRenderer> bgOut = toBlue ? waterbg_green : waterbg_blue;
  engine::Ref<engine::SpriteRenderer> bgIn = toBlue ? waterbg_blue : waterbg_green;
  engine::Ref<engine::Renderer> ovOut = toBlue ? water_materiaGreen : water_materiaBlue;
  engine::Ref<engine::Renderer> ovIn = toBlue ? water_materiaBlue : water_materiaGreen;
  if (engine::SpriteRenderer* out = bgOut.Get()) {
    // The callback holds Refs and looks them up again, since a layer may be gone when the fade
    // ends.
    bgFade_ = engine::Tweens::FadeTo(out, 0, kFadeSeconds).OnComplete([bgOut, bgIn] {
      engine::SpriteRenderer* o = bgOut.Get();
      if (!o) return;
      o->SetSortingOrder(kBackOrder);
      if (engine::SpriteRenderer* i = bgIn.Get()) i->SetSortingOrder(kFrontOrder);
      // The next switch reveals this layer by fading the one in front of it, so it has to wait
      // there opaque; left at 0 there would be nothing to reveal.
      SetAlpha(o, 1);
    });
  } else if (engine::SpriteRenderer* in = bgIn.Get()) {
    // With no old layer to fade, the new one comes to the front at once.
    in->SetSortingOrder(kFrontOrder);
  }
  // The overlay has its own tween and orders (55 and 56), so it still swaps when a back layer is
  // missing. Without an outgoing overlay the incoming one keeps its order.
  if (auto m = OwnMaterial(ovOut.Get())) {
    overlayFade_ = engine::Tweens::FadeTo(m, 0, kFadeSeconds).OnComplete([ovOut, ovIn] {
      engine::Renderer* o = ovOut.Get();
      if (!o) return;
      o->SetSortingOrder(kOverlayBackOrder);
      if (engine::Renderer* i = ovIn.Get()) i->SetSortingOrder(kOverlayFrontOrder);
      SetAlpha(o, 1);
    });
  }

  // The switch for the new colour goes as the fade starts, not when it ends, which leaves the way
  // back as the one to touch.
  if (engine::GameObject* self = (toBlue ? changeBlue : changeGreen).Get()) self->SetActive(false);
  // Changing() does not look at this tween, only at the two fades.
  if (auto m = OwnMaterial(water.Get())) tint_ = engine::Tweens::ColorTo(m, toBlue ? colorBlue : colorGreen, kFadeSeconds);
  else engine::Log::Warningf("{}: water is not set; the water keeps its tint", Name());
}

ENGINE_REGISTER_COMPONENT(ShuiChuanChangeColor)

}  // namespace game
