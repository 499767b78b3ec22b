/*
 * Works out on each enable how far the object may travel for the current camera view, then clamps
 * every drag step to that span. The one-time side shift and the stored reset position belong to
 * the first enable that finds a main camera.
 */
#include "gameplay/drag/DragRangeObject.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DragRangeObject)

void DragRangeObject::Reflect(engine::TypeBuilder<DragRangeObject>& t) {
  t.Field("_Side", &DragRangeObject::_Side)
      .Field("_MoveRange", &DragRangeObject::_MoveRange)
      .Field("_FixCenter", &DragRangeObject::_FixCenter)
      .Field("_CenterPos", &DragRangeObject::_CenterPos);
  t.Method("ResetPosition", &DragRangeObject::ResetPosition);
}

void DragRangeObject::OnEnable() {
  DragObject::OnEnable();
  engine::Transform* t = GetTransform();
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) {
    // Without a view there is nothing to size the range by: hold the object where it is.
    engine::Log::Warningf("DragRangeObject \"{}\": no main camera; it cannot be dragged", Name());
    // Returning before setUp_ is set leaves the first-time shift and the reset position to a later
    // enable that finds a camera.
    xRange_ = {t->Position().x, t->Position().x};
    yRange_ = {t->Position().y, t->Position().y};
    return;
  }
  if (!cam->Orthographic()) engine::Log::Warning("Main camera is not orthographic camera!");
  const float viewH = 2 * cam->OrthographicSize();
  const float viewW = cam->Aspect() * cam->OrthographicSize() * 2;

  if (_MoveRange.x < viewW) {
    xRange_ = {_CenterPos.x, _CenterPos.x};
  } else {
    // With a range of 20 and a view 16 wide, h is 2 and the object may move from centre - 2 to
    // centre + 2.
    const float h = (_MoveRange.x - viewW) * 0.5f;
    if (!setUp_) {
      const engine::Vector3 p = t->Position();
      if (_Side == DragRangeSide::Right) t->SetPosition({p.x - h, p.y, 0});
      else if (_Side == DragRangeSide::Left) t->SetPosition({p.x + h, p.y, 0});
    }
    xRange_ = {_CenterPos.x - h, _CenterPos.x + h};
  }
  if (_MoveRange.y < viewH) {
    yRange_ = {_CenterPos.y, _CenterPos.y};
  } else {
    const float v = (_MoveRange.y - viewH) * 0.5f;
    yRange_ = {_CenterPos.y - v, _CenterPos.y + v};
  }
  // Must follow the side shift, so that ResetPosition returns to the shifted place.
  if (!setUp_) {
    pos_ = t->Position();
    localPos_ = t->LocalPosition();
    setUp_ = true;
  }
}

void DragRangeObject::ApplyOffset(engine::Transform* t, engine::Vector3 offset) {
  engine::Vector3 p = t->Position() + offset;
  // In both ranges x holds the minimum and y the maximum. Overshoot is not stored: at 1.5 with a
  // maximum of 2, an offset of 3 gives 2, and a following -1 gives 1 at once.
  p.x = engine::Mathf::Clamp(p.x, xRange_.x, xRange_.y);
  p.y = engine::Mathf::Clamp(p.y, yRange_.x, yRange_.y);
  t->SetPosition(p);
}

void DragRangeObject::ResetPosition() {
  if (setUp_) GetTransform()->SetLocalPosition(localPos_);
}

}  // namespace game
