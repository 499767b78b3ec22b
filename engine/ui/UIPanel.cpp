/*
 * Answers questions about a panel's clip area, opacity and size. Opacity and visibility depend on
 * the whole chain of enclosing panels, which FinalAlpha and IsVisible walk through ParentPanel.
 */
#include "engine/ui/UIPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIRoot.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UIPanel)

void UIPanel::Reflect(TypeBuilder<UIPanel>& t) {
  t.Field("depth", &UIPanel::depth_)
      .Field("alpha", &UIPanel::alpha_)
      .Field("clipping", &UIPanel::clipping_)
      .Field("baseClipRegion", &UIPanel::baseClipRegion_)
      .Field("clipOffset", &UIPanel::clipOffset_)
      .Field("clipSoftness", &UIPanel::clipSoftness_);
}

Rect UIPanel::ClipRect() const {
  const Rect& r = baseClipRegion_;
  // The region is given by its centre: centre (0, 0), offset (10, 0) and size 200 by 100 give a
  // corner at (-90, -50).
  return {r.x + clipOffset_.x - r.width * 0.5f, r.y + clipOffset_.y - r.height * 0.5f, r.width, r.height};
}

UIPanel* UIPanel::ParentPanel() const {
  // Starts at the parent, so the search cannot return this panel and loop forever.
  Transform* p = GetTransform() ? GetTransform()->Parent() : nullptr;
  return p ? p->GetGameObject()->GetComponentInParent<UIPanel>() : nullptr;
}

float UIPanel::FinalAlpha() const {
  float a = alpha_;
  for (UIPanel* p = ParentPanel(); p; p = p->ParentPanel()) a *= p->alpha_;
  return a;
}

bool UIPanel::IsVisible(Vector3 worldPoint) const {
  for (const UIPanel* p = this; p; p = p->ParentPanel()) {
    if (!p->Clips()) continue;
    // Each panel tests in its own local space; points on the border count as inside.
    Vector3 local = p->GetTransform()->InverseTransformPoint(worldPoint);
    Rect r = p->ClipRect();
    if (local.x < r.x || local.x > r.xMax() || local.y < r.y || local.y > r.yMax()) return false;
  }
  return true;
}

Vector2 UIPanel::GetViewSize() const {
  if (clipping_ != UIPanelClipping::None) return {baseClipRegion_.width, baseClipRegion_.height};
  Engine& e = Engine::Current();
  // Converts screen pixels to UI units.
  float adj = UIRoot::GetPixelSizeAdjustment(GetGameObject());
  return {e.ScreenWidth() * adj, e.ScreenHeight() * adj};
}

}  // namespace engine
