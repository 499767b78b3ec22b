/*
 * Turns the screen size and the scaling settings into a UI height in units, then sizes the
 * orthographic cameras below the root to show it. ActiveHeight does the arithmetic;
 * PixelSizeAdjustment and UpdateScale both build on it, so converted pixel distances and the
 * cameras agree. Nothing is cached, so a new screen size counts from the next call.
 */
#include "engine/ui/UIRoot.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UIRoot)

void UIRoot::Reflect(TypeBuilder<UIRoot>& t) {
  t.Field("scalingStyle", &UIRoot::scalingStyle)
      .Field("manualWidth", &UIRoot::manualWidth)
      .Field("manualHeight", &UIRoot::manualHeight)
      .Field("minimumHeight", &UIRoot::minimumHeight)
      .Field("maximumHeight", &UIRoot::maximumHeight)
      .Field("fitWidth", &UIRoot::fitWidth)
      .Field("fitHeight", &UIRoot::fitHeight);
}

std::vector<UIRoot*> UIRoot::List() {
  std::vector<UIRoot*> out;
  Engine* e = Engine::CurrentOrNull();
  if (!e) return out;
  for (UIRoot* r : e->FindAll<UIRoot>())
    if (r->Enabled()) out.push_back(r);
  return out;
}

float UIRoot::GetPixelSizeAdjustment(const GameObject* go) {
  const UIRoot* r = go ? go->GetComponentInParent<UIRoot>() : nullptr;
  return r ? r->PixelSizeAdjustment() : 1.0f;
}

float UIRoot::ActiveHeight() const {
  Engine& e = Engine::Current();
  float sw = static_cast<float>(std::max(1, e.ScreenWidth()));
  float sh = static_cast<float>(std::max(1, e.ScreenHeight()));
  if (scalingStyle == UIRootScaling::Flexible) {
    float lo = static_cast<float>(std::max(1, minimumHeight));
    // A maximumHeight below minimumHeight counts as minimumHeight, because std::clamp needs
    // ordered bounds.
    float hi = static_cast<float>(std::max(minimumHeight, maximumHeight));
    return std::clamp(sh, lo, hi);
  }
  float aspect = sw / sh;
  float w = static_cast<float>(std::max(1, manualWidth)), h = static_cast<float>(std::max(1, manualHeight));
  float initial = w / h;
  // Example: 1280 x 720 on a 1024 x 768 screen has aspect 1.33 < 1.78, so the height becomes 1280
  // / 1.33 = 960 and the full manual width still fits.
  if (fitWidth && fitHeight) return aspect < initial ? w / aspect : h;
  if (fitWidth) return w / aspect;
  return h;
}

// 960 units on 768 pixels give 1.25.
float UIRoot::PixelSizeAdjustment() const {
  Engine& e = Engine::Current();
  return ActiveHeight() / static_cast<float>(std::max(1, e.ScreenHeight()));
}

void UIRoot::UpdateScale() {
  if (!GetGameObject()) return;
  float half = ActiveHeight() * 0.5f;
  for (Camera* c : GetGameObject()->GetComponentsInChildren<Camera>())
    if (c->Orthographic()) c->SetOrthographicSize(half);
}

}  // namespace engine
