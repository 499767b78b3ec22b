// Finger-dragged stage objects. The UI event system's press and drag messages on the object move it
// by the touch's motion on a plane through the pressed point that faces the camera; `_DragScale`
// weighs the motion along the moved object's own x and y (0 locks an axis, also when it is turned).
// A drag belongs to the touch that pressed: other fingers are ignored until that one lifts. The first
// drag message only anchors the drag, so an object never jumps when it is picked up.
//
//   DragObject           moves itself
//   DragRangeObject      moves itself inside a rectangle sized by the camera view
//   DragObjectTool       moves itself, with started / ended hooks
//   DragOtherObjectTool  moves `other_Transform`, with the same hooks
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UIEventReceiver.h"

namespace game {

class DragBase : public engine::Behaviour, public engine::UIEventReceiver {
  ENGINE_COMPONENT(DragBase, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<DragBase>& t);

  void OnEnable() override;
  void OnDisable() override;
  void OnPress(bool pressed) override;
  void OnDrag(engine::Vector2 delta) override;

  bool IsPressed() const { return pressed_; }
  bool IsStarted() const { return started_; }

  engine::Vector2 _DragScale{1, 1};
  engine::Vector3 _CurrentPos;

 protected:
  // The transform a drag moves (null: drags are ignored).
  virtual engine::Transform* Moved() { return mTrans_.Get(); }
  virtual void ApplyOffset(engine::Transform* t, engine::Vector3 offset);
  virtual bool StoresCurrentPos() const { return true; }
  virtual void DragStarted() {}
  virtual void DragEnded() {}

  engine::Ref<engine::Transform> mTrans_;

 private:
  struct Plane {
    engine::Vector3 normal{0, 0, -1};
    float distance = 0;
  };
  Plane plane_;
  bool started_ = false;
  bool pressed_ = false;
  engine::Vector3 lastPos_;
  int touchId_ = -100;
};

class DragObject : public DragBase {
  ENGINE_COMPONENT(DragObject, DragBase)
 public:
  static void Reflect(engine::TypeBuilder<DragObject>&) {}
};

// Both hooks are empty here; they are for objects that react to being dragged.
class DragObjectTool : public DragBase {
  ENGINE_COMPONENT(DragObjectTool, DragBase)
 public:
  static void Reflect(engine::TypeBuilder<DragObjectTool>&) {}
  virtual void OnDragStarted() {}
  virtual void OnDragEnded() {}

 protected:
  void DragStarted() override { OnDragStarted(); }
  void DragEnded() override { OnDragEnded(); }
};

// Drags another object (a handle moving the thing it belongs to). Without one it ignores drags; the
// missing reference is logged once, not on every enable.
class DragOtherObjectTool : public DragBase {
  ENGINE_COMPONENT(DragOtherObjectTool, DragBase)
 public:
  static void Reflect(engine::TypeBuilder<DragOtherObjectTool>& t);
  void OnEnable() override;
  virtual void OnDragStarted() {}
  virtual void OnDragEnded() {}

  engine::Ref<engine::Transform> other_Transform;

 protected:
  engine::Transform* Moved() override { return other_Transform.Get(); }
  void DragStarted() override { OnDragStarted(); }
  void DragEnded() override { OnDragEnded(); }

 private:
  bool warned_ = false;
};

}  // namespace game
