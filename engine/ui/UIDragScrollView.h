// Hands the presses and drags on its object's collider to a scroll view (the nearest one above
// unless `scrollView` is set), so the items of a list can be dragged to scroll it.
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {

class UIScrollView;

class UIDragScrollView : public Behaviour, public UIEventReceiver {
  ENGINE_COMPONENT(UIDragScrollView, Behaviour)
 public:
  static void Reflect(TypeBuilder<UIDragScrollView>& t);

  Ref<UIScrollView> scrollView;

  UIScrollView* Target();
  void OnPress(bool pressed) override;
  void OnDrag(Vector2 delta) override;
};

}  // namespace engine
