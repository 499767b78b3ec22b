/*
 * Tints an object by blending all four colour channels, alpha included, and writing the result to
 * the first colour holder found. The getter and the setter search in the same order, so the start
 * colour comes from the component that will be changed. Begin stores both ends, and OnUpdate does
 * the blending.
 */
#include "engine/ui/TweenColor.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIWidget.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TweenColor)

void TweenColor::Reflect(TypeBuilder<TweenColor>& t) { t.Field("from", &TweenColor::from).Field("to", &TweenColor::to); }

TweenColor* TweenColor::Begin(GameObject* go, float duration, Color color) {
  TweenColor* t = BeginOn<TweenColor>(go, duration);
  if (!t) return nullptr;
  // Must come after BeginOn, since Value reads through the component, and before any sampling,
  // which would overwrite the current colour.
  t->from = t->Value();
  t->to = color;
  if (duration <= 0) {
    t->Sample(1, true);
    t->SetEnabled(false);
  }
  return t;
}

Color TweenColor::Value() const {
  GameObject* go = GetGameObject();
  if (auto* w = go->GetComponent<UIWidget>()) return w->GetColor();
  if (auto* s = go->GetComponent<SpriteRenderer>()) return s->GetColor();
  if (auto* r = go->GetComponent<Renderer>()) return r->MaterialFor(0) ? r->MaterialFor(0)->GetColor() : Color::White();
  // With nothing to colour, white stands in as the start value.
  return Color::White();
}

void TweenColor::SetValue(Color c) {
  GameObject* go = GetGameObject();
  if (auto* w = go->GetComponent<UIWidget>()) { w->SetColor(c); return; }
  if (auto* s = go->GetComponent<SpriteRenderer>()) { s->SetColor(c); return; }
  if (auto* r = go->GetComponent<Renderer>()) { r->GetMaterial()->SetColor(c); return; }
  if (!warned_) Log::Warningf("TweenColor on \"{}\": no widget or renderer to colour", Name());
  warned_ = true;
}

void TweenColor::OnUpdate(float f, bool) {
  // Unclamped, so an eased factor beyond 1 overshoots: red going from 0.2 to 0.6 at 1.1 gives
  // 0.64.
  SetValue({Mathf::LerpUnclamped(from.r, to.r, f), Mathf::LerpUnclamped(from.g, to.g, f), Mathf::LerpUnclamped(from.b, to.b, f),
            Mathf::LerpUnclamped(from.a, to.a, f)});
}

}  // namespace engine
