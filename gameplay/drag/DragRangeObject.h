// A dragged object kept inside a rectangle of `_MoveRange` around `_CenterPos` (saved with the scene).
// On each axis a range no larger than the camera view pins the object to the centre; a larger one lets
// it travel by the amount it exceeds the view. A Left or Right side first shifts the object to that end
// of its travel, once: enabling it again later does not shift it again.
#pragma once
#include "gameplay/drag/DragObject.h"

namespace game {

enum class DragRangeSide { Center = 0, Left = 1, Right = 2 };

class DragRangeObject : public DragObject {
  ENGINE_COMPONENT(DragRangeObject, DragObject)
 public:
  static void Reflect(engine::TypeBuilder<DragRangeObject>& t);

  void OnEnable() override;
  // Back to the local position it had when it was first set up.
  void ResetPosition();

  engine::Vector2 XRange() const { return xRange_; }
  engine::Vector2 YRange() const { return yRange_; }

  DragRangeSide _Side = DragRangeSide::Center;
  engine::Vector2 _MoveRange;
  engine::Vector2 _FixCenter;
  engine::Vector3 _CenterPos;

 protected:
  void ApplyOffset(engine::Transform* t, engine::Vector3 offset) override;
  bool StoresCurrentPos() const override { return false; }

 private:
  engine::Vector2 xRange_;
  engine::Vector2 yRange_;
  engine::Vector3 pos_;
  engine::Vector3 localPos_;
  bool setUp_ = false;
};

}  // namespace game
