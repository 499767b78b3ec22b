/*
 * Moves a panel by drag, momentum or spring, with MoveRelative as the one place that changes the
 * position and the clip offset together. Press and Drag feed it while the content is held and
 * build up momentum_; Update takes over after release, first gliding, then springing.
 * ConstrainOffset measures how far the content is out of place, and RestrictWithinBounds either
 * applies that at once or stores a spring target for Update.
 */
#include "engine/ui/UIScrollView.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UIScrollView)

void UIScrollView::Reflect(TypeBuilder<UIScrollView>& t) {
  t.Field("movement", &UIScrollView::movement)
      .Field("dragEffect", &UIScrollView::dragEffect)
      .Field("momentumAmount", &UIScrollView::momentumAmount)
      .Field("restrictWithinPanel", &UIScrollView::restrictWithinPanel)
      .Field("disableDragIfFits", &UIScrollView::disableDragIfFits);
}

UIPanel* UIScrollView::Panel() const { return GetGameObject() ? GetGameObject()->GetComponent<UIPanel>() : nullptr; }

Vector3 UIScrollView::Constrain(Vector3 d) const {
  if (movement == UIScrollMovement::Horizontal) d.y = 0;
  else if (movement == UIScrollMovement::Vertical) d.x = 0;
  d.z = 0;
  return d;
}

// Works in the panel's space, where scrolling does not change the widgets' positions; it is the
// clip rectangle that shifts. All four corners are taken so that rotated widgets are measured
// fully.
Rect UIScrollView::ContentBounds() const {
  UIPanel* panel = Panel();
  if (!panel) return {};
  Transform* pt = panel->GetTransform();
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (UIWidget* w : GetGameObject()->GetComponentsInChildren<UIWidget>()) {
    if (w->Panel() != panel) continue;  // belongs to a nested panel
    Vector3 c[4];
    w->WorldCorners(c);
    for (auto& p : c) {
      Vector3 l = pt->InverseTransformPoint(p);
      if (!any) { x0 = x1 = l.x; y0 = y1 = l.y; any = true; }
      x0 = std::min(x0, l.x); x1 = std::max(x1, l.x);
      y0 = std::min(y0, l.y); y1 = std::max(y1, l.y);
    }
  }
  return any ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

// With disableDragIfFits, content must exceed the window by more than half a unit on an axis that
// movement allows.
bool UIScrollView::ShouldMove() const {
  UIPanel* panel = Panel();
  if (!panel) return false;
  if (!disableDragIfFits) return true;
  Rect c = ContentBounds(), clip = panel->ClipRect();
  bool h = movement != UIScrollMovement::Vertical && c.width > clip.width + 0.5f;
  bool v = movement != UIScrollMovement::Horizontal && c.height > clip.height + 0.5f;
  return h || v;
}

void UIScrollView::MoveRelative(Vector3 d) {
  UIPanel* panel = Panel();
  if (!panel) return;
  d = Constrain(d);
  Transform* t = GetTransform();
  t->SetLocalPosition(t->LocalPosition() + d);
  Vector2 o = panel->ClipOffset();
  // The opposite shift keeps the window still: moving up by 30 lowers the offset by 30.
  panel->SetClipOffset({o.x - d.x, o.y - d.y});
}

void UIScrollView::Press(bool pressed) {
  if (!ShouldMove()) return;
  pressed_ = pressed;
  if (pressed) {
    // A new press catches content that is still gliding or springing.
    momentum_ = {};
    springing_ = false;
    return;
  }
  // Content inside the region keeps its momentum; outside it, the momentum is dropped for a spring
  // or a jump back.
  if (restrictWithinPanel) RestrictWithinBounds(dragEffect != UIScrollDragEffect::MomentumAndSpring);
}

void UIScrollView::Drag(Vector2 screenDelta) {
  if (!pressed_ || !ShouldMove()) return;
  float adj = UIRoot::GetPixelSizeAdjustment(GetGameObject());
  Vector3 d = Constrain({screenDelta.x * adj, screenDelta.y * adj, 0});
  // Pulled past the edge, the content follows the finger at half speed.
  if (restrictWithinPanel && dragEffect == UIScrollDragEffect::MomentumAndSpring && ConstrainOffset().SqrMagnitude() > 1e-4f) d *= 0.5f;
  MoveRelative(d);
  // Blends in the newest drag, so a pause before release weakens the throw. At momentumAmount 35 a
  // steady drag of 10 units settles at 14 (14 * 0.5 + 10 * 0.7).
  if (dragEffect != UIScrollDragEffect::None) momentum_ = momentum_ * 0.5f + d * (momentumAmount * 0.02f);
}

Vector3 UIScrollView::ConstrainOffset() const {
  UIPanel* panel = Panel();
  if (!panel) return {};
  Rect c = ContentBounds();
  if (c.width <= 0 && c.height <= 0) return {};
  Rect clip = panel->ClipRect();
  // Content larger than the window must cover it; smaller content must stay inside it.
  auto axis = [](float mn, float mx, float cmn, float cmx) {
    // Window 100..300: content 150..500 is larger and leaves a gap, giving -50; content 50..150 is
    // smaller and sticks out, giving +50.
    if (mx - mn > cmx - cmn) {
      if (mn > cmn) return cmn - mn;
      if (mx < cmx) return cmx - mx;
    } else {
      if (mn < cmn) return cmn - mn;
      if (mx > cmx) return cmx - mx;
    }
    return 0.0f;
  };
  return Constrain({axis(c.x, c.xMax(), clip.x, clip.xMax()), axis(c.y, c.yMax(), clip.y, clip.yMax()), 0});
}

void UIScrollView::RestrictWithinBounds(bool instant) {
  // The panel's own space and its parent's agree on deltas while the panel is not rotated or scaled.
  Vector3 off = ConstrainOffset();
  // Offsets shorter than 0.01 unit count as in place, which leaves momentum_ untouched.
  if (off.SqrMagnitude() < 1e-4f) return;
  momentum_ = {};
  if (instant) {
    MoveRelative(off);
    springing_ = false;
  } else {
    springing_ = true;
    springTarget_ = GetTransform()->LocalPosition() + off;
  }
}

void UIScrollView::OnDisable() {
  pressed_ = false;
  springing_ = false;
  momentum_ = {};
}

void UIScrollView::Update() {
  if (pressed_) return;
  double dt = Engine::Current().Time().unscaledDeltaTime;
  if (momentum_.SqrMagnitude() > 0.01f) {
    MoveRelative(momentum_ * static_cast<float>(dt * 9.0));
    // Exponential decay keeps the glide nearly independent of frame rate; its total length is
    // roughly momentum_ itself.
    momentum_ *= static_cast<float>(std::exp(-9.0 * dt));
    if (momentum_.SqrMagnitude() <= 0.01f) {
      momentum_ = {};
      if (restrictWithinPanel) RestrictWithinBounds(dragEffect != UIScrollDragEffect::MomentumAndSpring);
    } else if (restrictWithinPanel) {
      // Momentum stops at the edge.
      Rect before = ContentBounds();
      // Overshoot is taken back in the same frame, and momentum_ is cleared when that happens.
      RestrictWithinBounds(true);
      if (ContentBounds().x != before.x || ContentBounds().y != before.y) momentum_ = {};
    }
    return;
  }
  if (springing_) {
    Vector3 p = GetTransform()->LocalPosition();
    // The share of the remaining way covered this frame, about 0.19 at 60 frames per second.
    float k = 1 - static_cast<float>(std::exp(-13.0 * dt));
    Vector3 step = (springTarget_ - p) * k;
    // Closer than 0.1 unit, it lands exactly on the target; the easing alone would never arrive.
    if ((springTarget_ - p).SqrMagnitude() < 0.01f) {
      step = springTarget_ - p;
      springing_ = false;
    }
    MoveRelative(step);
  }
}

}  // namespace engine
