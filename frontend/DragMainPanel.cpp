/*
 * Turns the presses and drags of one touch into moves of a target transform. Start prepares the
 * tween and the outer limits that the other methods rely on. OnPress claims a touch, OnDrag turns
 * its path into world offsets for Move, and the release hands the target to the tween through
 * TweenTo. While dragging is allowed, Update reads the position back, works out the factor Move
 * will use next and holds the target within the outer limits.
 */
#include "frontend/DragMainPanel.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UICamera.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

void DragMainPanel::Reflect(engine::TypeBuilder<DragMainPanel>& t) {
  t.Field("dragDirection", &DragMainPanel::dragDirection)
      .Field("dragTarget", &DragMainPanel::dragTarget)
      .Field("canDrag", &DragMainPanel::canDrag)
      .Field("dragScale", &DragMainPanel::dragScale)
      .Field("minBorder", &DragMainPanel::minBorder)
      .Field("maxBorder", &DragMainPanel::maxBorder)
      .Field("bufferLength", &DragMainPanel::bufferLength)
      .Field("nearPoints", &DragMainPanel::nearPoints);
}

engine::Transform* DragMainPanel::Target() const { return dragTarget ? dragTarget.Get() : GetTransform(); }

Vector2 DragMainPanel::LockedScale() const {
  switch (dragDirection) {
    case DragDirection::Horizontal: return {dragScale.x, 0};
    case DragDirection::Vertical: return {0, dragScale.y};
    default: return dragScale;
  }
}

void DragMainPanel::Start() {
  if (!dragTarget) dragTarget = GetTransform();
  engine::GameObject* go = Target()->GetGameObject();
  engine::TweenPosition* tp = go->GetComponent<engine::TweenPosition>();
  if (!tp) {
    tp = go->AddComponent<engine::TweenPosition>();
    tp->duration = 0.3f;
    tp->method = engine::UITweenMethod::EaseOut;
    tp->SetEnabled(false);
  }
  // Set on a tween that was already there too, which otherwise keeps its own duration and easing.
  tp->ignoreTimeScale = true;
  tween_ = tp;
  // Worked out once: with the default borders and buffer the y limits are -100 and 220. Changing
  // the borders after Start moves the resistance and the spring-back, but not these limits.
  outerMin_ = {minBorder.x - bufferLength, minBorder.y - bufferLength};
  outerMax_ = {maxBorder.x + bufferLength, maxBorder.y + bufferLength};
  // Longer than the buffer, so the factor stays above zero up to the outer limit: 100 units past a
  // border it is still 1 - 100/110, about 0.09, and the panel can be dragged back.
  resistanceLength_ = bufferLength * 1.1f;
  m_dragScale = LockedScale();
}

void DragMainPanel::Update() {
  if (!canDrag) return;
  engine::Transform* t = Target();
  Vector3 p = t->LocalPosition();
  position_ = p;
  // Also keeps a zero buffer, and so a zero resistanceLength_, out of the division below.
  if (bufferLength > 0) {
    // The resisted factor starts from the locked one, so a locked axis stays locked past a border.
    Vector2 base = LockedScale();
    auto resist = [this](float v, float lo, float hi, float full, float& out) {
      float over = v > hi ? v - hi : (v < lo ? lo - v : -1);
      // With the default buffer, 55 units past a border gives 1 - 55/110, half the full factor.
      if (over >= 0) out = full * (1 - engine::Mathf::Clamp(over / resistanceLength_, 0.0f, 1.0f));
    };
    resist(p.x, minBorder.x, maxBorder.x, base.x, m_dragScale.x);
    resist(p.y, minBorder.y, maxBorder.y, base.y, m_dragScale.y);
  }
  t->SetLocalPosition({engine::Mathf::Clamp(p.x, outerMin_.x, outerMax_.x), engine::Mathf::Clamp(p.y, outerMin_.y, outerMax_.y), 0});
}

void DragMainPanel::OnPress(bool down) {
  if (!canDrag) return;
  if (down) {
    if (pressed_) return;
    touchId_ = engine::UICamera::CurrentTouchID();
    pressed_ = true;
    stepped_ = false;
    // A spring-back still running would pull against the finger.
    if (engine::TweenPosition* tp = tween_.Get()) tp->SetEnabled(false);
    return;
  }
  if (!pressed_ || engine::UICamera::CurrentTouchID() != touchId_ || !Enabled()) return;
  pressed_ = false;
  engine::Transform* t = Target();
  Vector3 p = t->LocalPosition();
  // TweenTo sets only the end point, so the start has to be put at the release position before it
  // is called.
  if (engine::TweenPosition* tp = tween_.Get()) tp->from = p;
  bool outside = p.x < minBorder.x || p.x > maxBorder.x || p.y < minBorder.y || p.y > maxBorder.y;
  if (outside)
    TweenTo({engine::Mathf::Clamp(p.x, minBorder.x, maxBorder.x), engine::Mathf::Clamp(p.y, minBorder.y, maxBorder.y), 0});
  // Snap points win over the borders: this second TweenTo replaces the target set above, and
  // distances are measured from the release position in `p`.
  if (!nearPoints.empty()) {
    size_t best = 0;
    float bestDist = INFINITY;
    for (size_t i = 0; i < nearPoints.size(); ++i) {
      float dx = nearPoints[i].x - p.x, dy = nearPoints[i].y - p.y;
      float d = dx * dx + dy * dy;
      if (d < bestDist) {  // strictly nearer: on a tie the earlier point stays
        bestDist = d;
        best = i;
      }
    }
    TweenTo({nearPoints[best].x, nearPoints[best].y, 0});
  }
}

void DragMainPanel::OnDrag(Vector2) {
  if (!pressed_ || !Enabled() || engine::UICamera::CurrentTouchID() != touchId_) return;
  engine::UITouch* touch = engine::UICamera::CurrentTouch();
  engine::Camera* cam = engine::UICamera::CurrentCamera();
  if (!touch || !cam) return;
  // A drag decides by its movement whether the release is still a click.
  touch->clickNotification = engine::ClickNotification::BasedOnDelta;
  Vector3 point = cam->ScreenPointToRay({touch->pos.x, touch->pos.y, 0}).origin;
  // The first drag event after a press only records its point, so the panel doesn't jump. Later
  // offsets are differences of world points, which is why the delta argument goes unused.
  Vector3 offset = stepped_ ? point - lastPoint_ : Vector3{0, 0, 0};
  lastPoint_ = point;
  stepped_ = true;
  if (offset.x != 0 || offset.y != 0) Move(offset);
}

void DragMainPanel::DragStep(Vector2 delta) {
  if (delta.x != 0 || delta.y != 0) Move({delta.x, delta.y, 0});
}

void DragMainPanel::Move(Vector3 worldOffset) {
  engine::Transform* t = Target();
  // The factors apply along the target's own axes, so a locked axis turns with the target.
  Vector3 local = t->InverseTransformDirection(worldOffset);
  local = {local.x * m_dragScale.x, local.y * m_dragScale.y, 0};
  t->SetPosition(t->Position() + t->TransformDirection(local));
}

void DragMainPanel::TweenTo(Vector3 target) {
  engine::TweenPosition* tp = tween_.Get();
  // Without a tween, the target jumps straight to its end position.
  if (!tp) {
    Target()->SetLocalPosition(target);
    return;
  }
  tp->to = target;
  tp->ResetToBeginning();
  tp->PlayForward();
}

ENGINE_REGISTER_COMPONENT(DragMainPanel)

}  // namespace game
