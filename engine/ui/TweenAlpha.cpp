/*
 * Fades an object by reading and writing one alpha value, wherever that alpha is stored. Value and
 * SetValue test the same components in the same order, so a fade starts from the very alpha it
 * goes on to change. Begin prepares the tween, and OnUpdate turns each eased factor into a
 * SetValue call.
 */
#include "engine/ui/TweenAlpha.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TweenAlpha)

void TweenAlpha::Reflect(TypeBuilder<TweenAlpha>& t) { t.Field("from", &TweenAlpha::from).Field("to", &TweenAlpha::to); }

TweenAlpha* TweenAlpha::Begin(GameObject* go, float duration, float alpha) {
  TweenAlpha* t = BeginOn<TweenAlpha>(go, duration);
  if (!t) return nullptr;
  // Reading the live alpha lets a new fade take over a running one without a jump: a fade cut off
  // at 0.4 continues from 0.4.
  t->from = t->Value();
  t->to = alpha;
  if (duration <= 0) {
    t->Sample(1, true);
    t->SetEnabled(false);
  }
  return t;
}

float TweenAlpha::Value() const {
  GameObject* go = GetGameObject();
  if (auto* w = go->GetComponent<UIWidget>()) return w->Alpha();
  if (auto* p = go->GetComponent<UIPanel>()) return p->Alpha();
  if (auto* s = go->GetComponent<SpriteRenderer>()) return s->GetColor().a;
  // A renderer without a material counts as fully opaque.
  if (auto* r = go->GetComponent<Renderer>()) return r->MaterialFor(0) ? r->MaterialFor(0)->GetColor().a : 1.0f;
  return 1;
}

void TweenAlpha::SetValue(float a) {
  GameObject* go = GetGameObject();
  if (auto* w = go->GetComponent<UIWidget>()) { w->SetAlpha(a); return; }
  if (auto* p = go->GetComponent<UIPanel>()) { p->SetAlpha(a); return; }
  if (auto* s = go->GetComponent<SpriteRenderer>()) {
    Color c = s->GetColor();
    c.a = a;
    s->SetColor(c);
    return;
  }
  if (auto* r = go->GetComponent<Renderer>()) {
    Material* m = r->GetMaterial();
    Color c = m->GetColor();
    c.a = a;
    m->SetColor(c);
    return;
  }
  // SetValue runs on each update, so the flag keeps this from filling the log.
  if (!warned_) Log::Warningf("TweenAlpha on \"{}\": no widget, panel or renderer to fade", Name());
  warned_ = true;
}

void TweenAlpha::OnUpdate(float f, bool) { SetValue(Mathf::LerpUnclamped(from, to, f)); }

}  // namespace engine
