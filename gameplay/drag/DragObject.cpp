/*
 * Turns press and drag messages into movement of a transform. OnPress records the touch and a
 * plane through the pressed point; OnDrag casts the touch's ray onto that plane and passes the
 * change since the last hit to ApplyOffset. Subclasses choose the transform through Moved and may
 * replace the final step.
 */
#include "gameplay/drag/DragObject.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DragBase)
ENGINE_REGISTER_COMPONENT(DragObject)
ENGINE_REGISTER_COMPONENT(DragObjectTool)
ENGINE_REGISTER_COMPONENT(DragOtherObjectTool)

void DragBase::Reflect(engine::TypeBuilder<DragBase>& t) {
  t.Field("_DragScale", &DragBase::_DragScale).Field("_CurrentPos", &DragBase::_CurrentPos);
}

void DragBase::ApplyOffset(engine::Transform* t, engine::Vector3 offset) { t->SetPosition(t->Position() + offset); }

void DragBase::OnEnable() { mTrans_ = GetTransform(); }

// Clearing this makes the next accepted drag message anchor afresh instead of jumping by the
// distance the finger moved meanwhile.
void DragBase::OnDisable() { started_ = false; }

void DragBase::OnPress(bool pressed) {
  if (pressed) {
    if (pressed_) return;  // a second finger while one drags
    touchId_ = engine::UICamera::CurrentTouchID();
    started_ = false;
    pressed_ = true;
    engine::Camera* cam = engine::UICamera::CurrentCamera();
    plane_.normal = cam ? cam->GetTransform()->Rotation() * engine::Vector3{0, 0, -1} : engine::Vector3{0, 0, -1};
    // Points on the plane satisfy dot(normal, p) + distance = 0. With normal (0, 0, -1) and a
    // pressed point at z = 5, distance is 5.
    plane_.distance = -engine::Vector3::Dot(plane_.normal, engine::UICamera::LastWorldPosition());
    return;
  }
  if (!pressed_ || engine::UICamera::CurrentTouchID() != touchId_) return;
  pressed_ = false;
  // A press released without a drag message never started, so it gets no DragEnded.
  if (started_) DragEnded();
}

void DragBase::OnDrag(engine::Vector2) {
  if (!pressed_ || engine::UICamera::CurrentTouchID() != touchId_ || !IsActiveAndEnabled()) return;
  engine::UITouch* touch = engine::UICamera::CurrentTouch();
  engine::Camera* cam = engine::UICamera::CurrentCamera();
  if (!touch || !cam) return;
  touch->clickNotification = engine::ClickNotification::BasedOnDelta;

  const engine::Ray ray = cam->ScreenPointToRay({touch->pos.x, touch->pos.y, 0});
  const float denom = engine::Vector3::Dot(plane_.normal, ray.direction);
  if (std::fabs(denom) < 1e-6f) return;
  const float enter = -(engine::Vector3::Dot(plane_.normal, ray.origin) + plane_.distance) / denom;
  if (enter <= 0) return;
  const engine::Vector3 p = ray.GetPoint(enter);
  if (StoresCurrentPos()) _CurrentPos = p;
  engine::Vector3 offset = p - lastPos_;
  lastPos_ = p;
  if (!started_) {
    started_ = true;
    DragStarted();
    // A zero offset still reaches ApplyOffset, so an override that clamps already acts on the
    // first message.
    offset = {};
  }
  engine::Transform* t = Moved();
  if (!t) return;
  if (offset.x != 0 || offset.y != 0) {
    // Scaling happens in the object's own axes. Turned 90 degrees with scale (1, 0), a world
    // offset (0, 2) becomes local (2, 0) and survives intact.
    engine::Vector3 local = t->InverseTransformDirection(offset);
    local = {local.x * _DragScale.x, local.y * _DragScale.y, 0};
    offset = t->TransformDirection(local);
  }
  ApplyOffset(t, offset);
}

void DragOtherObjectTool::Reflect(engine::TypeBuilder<DragOtherObjectTool>& t) {
  t.Field("other_Transform", &DragOtherObjectTool::other_Transform);
}

void DragOtherObjectTool::OnEnable() {
  DragBase::OnEnable();
  if (!other_Transform && !warned_) {
    engine::Log::Error("other_Transform：null");
    warned_ = true;
  }
}

}  // namespace game
