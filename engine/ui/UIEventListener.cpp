/*
 * Republishes an object's UI events as callbacks that code can subscribe to without writing a
 * component.
 */
#include "engine/ui/UIEventListener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UIEventListener)

UIEventListener* UIEventListener::Get(GameObject* go) {
  if (!go) {
    Log::Error("UIEventListener.Get: the object is missing");
    return nullptr;
  }
  // Reusing the existing listener means that separate callers share one set of callbacks on the
  // object.
  if (auto* l = go->GetComponent<UIEventListener>()) return l;
  return go->AddComponent<UIEventListener>();
}

// The object is passed along with the event, so one handler can serve many objects and tell them
// apart.
void UIEventListener::OnPress(bool pressed) { onPress.Invoke(GetGameObject(), pressed); }
void UIEventListener::OnClick() { onClick.Invoke(GetGameObject()); }
void UIEventListener::OnDragStart() { onDragStart.Invoke(GetGameObject()); }
void UIEventListener::OnDrag(Vector2 delta) { onDrag.Invoke(GetGameObject(), delta); }
void UIEventListener::OnDragEnd() { onDragEnd.Invoke(GetGameObject()); }
void UIEventListener::OnHover(bool over) { onHover.Invoke(GetGameObject(), over); }

}  // namespace engine
