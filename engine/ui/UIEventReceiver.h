// What a component implements to receive the UI event system's messages on its object.
//
// The event system calls, on every enabled component of the object it hit:
//   OnPress(true) when a touch goes down on it, OnPress(false) when that touch goes up (wherever),
//   OnClick when it goes up over the same object without having moved past the click threshold,
//   OnDragStart / OnDrag(pixel delta) / OnDragEnd while a pressed touch moves past the drag threshold,
//   OnHover(true / false) when the mouse pointer enters or leaves it.
// Components that do not implement this interface get the same messages by name through the
// reflection registry: methods "OnClick", "OnPress" (bool), "OnHover" (bool), "OnDragStart",
// "OnDragEnd" and "OnDrag" (no argument; read UICamera::CurrentTouch()->delta).
#pragma once
#include "engine/core/Math.h"

namespace engine {

class UIEventReceiver {
 public:
  virtual ~UIEventReceiver() = default;
  virtual void OnPress(bool pressed) { (void)pressed; }
  virtual void OnClick() {}
  virtual void OnDragStart() {}
  virtual void OnDrag(Vector2 delta) { (void)delta; }
  virtual void OnDragEnd() {}
  virtual void OnHover(bool over) { (void)over; }
};

}  // namespace engine
