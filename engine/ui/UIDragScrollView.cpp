/*
 * Forwards presses and drags to a scroll view, looking up the target again for each event.
 */
#include "engine/ui/UIDragScrollView.h"

#include "engine/core/Transform.h"
#include "engine/ui/UIScrollView.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UIDragScrollView)

void UIDragScrollView::Reflect(TypeBuilder<UIDragScrollView>& t) { t.Field("scrollView", &UIDragScrollView::scrollView); }

UIScrollView* UIDragScrollView::Target() {
  // The search runs only while the reference is empty, and its result is stored, so moving the
  // object under another scroll view later does not change the target.
  if (!scrollView) scrollView = GetGameObject()->GetComponentInParent<UIScrollView>();
  return scrollView.Get();
}

void UIDragScrollView::OnPress(bool pressed) {
  // A disabled or inactive scroll view receives nothing.
  if (UIScrollView* s = Target(); s && s->IsActiveAndEnabled()) s->Press(pressed);
}

void UIDragScrollView::OnDrag(Vector2 delta) {
  if (UIScrollView* s = Target(); s && s->IsActiveAndEnabled()) s->Drag(delta);
}

}  // namespace engine
