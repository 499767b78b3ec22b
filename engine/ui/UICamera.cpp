/*
 * Gives static access to the event system and finds event cameras by layer. Apart from the camera
 * lookups, the static calls forward to the engine's UI module, which holds the touch, hover and
 * input state. Without that module they return a neutral answer such as null, false or a zero
 * vector, and the setters do nothing.
 */
#include "engine/ui/UICamera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIModule.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UICamera)

void UICamera::Reflect(TypeBuilder<UICamera>& t) {
  t.Field("eventType", &UICamera::eventType)
      .Field("eventReceiverMask", &UICamera::eventReceiverMask)
      .Field("useMouse", &UICamera::useMouse)
      .Field("useTouch", &UICamera::useTouch)
      .Field("mouseClickThreshold", &UICamera::mouseClickThreshold)
      .Field("touchClickThreshold", &UICamera::touchClickThreshold)
      .Field("mouseDragThreshold", &UICamera::mouseDragThreshold)
      .Field("touchDragThreshold", &UICamera::touchDragThreshold);
}

Camera* UICamera::GetCamera() const { return GetGameObject() ? GetGameObject()->GetComponent<Camera>() : nullptr; }

std::vector<UICamera*> UICamera::All() {
  std::vector<UICamera*> out;
  // Unlike the forwarding calls below, this accepts that no engine exists and returns an empty
  // list.
  Engine* e = Engine::CurrentOrNull();
  if (!e) return out;
  for (UICamera* c : e->FindAll<UICamera>())
    if (c->Enabled()) out.push_back(c);
  return out;
}

UICamera* UICamera::FindCameraForLayer(int layer) {
  UICamera* best = nullptr;
  for (UICamera* c : All()) {
    Camera* cam = c->GetCamera();
    // The layer number selects one bit of the mask: layer 5 tests bit value 32, so a mask of 33
    // passes and a mask of 1 does not.
    if (!cam || !(cam->CullingMask() & (1 << layer))) continue;
    // The first match is kept until a UI camera turns up, and that one is then final. Among
    // cameras of the same kind the earliest in All wins, whatever their depth.
    if (!best || (c->IsUICamera() && !best->IsUICamera())) best = c;
  }
  return best;
}

GameObject* UICamera::HoveredObject() {
  UIModule* m = Engine::Current().UI();
  return m ? m->Hovered() : nullptr;
}

bool UICamera::IsOverUI() {
  UIModule* m = Engine::Current().UI();
  return m && m->HoveredIsUI();
}

bool UICamera::IsOverUI(Vector2 screenPos) {
  UIModule* m = Engine::Current().UI();
  if (!m) return false;
  // Passing false tests the point as a touch, so cameras are chosen by useTouch and not useMouse.
  UIModule::Hit h = m->Raycast(screenPos, false);
  // A hit alone is not enough, since a world camera can supply one too.
  return h.object && h.throughUI;
}

GameObject* UICamera::Raycast(Vector2 screenPos, bool mouse) {
  UIModule* m = Engine::Current().UI();
  return m ? m->Raycast(screenPos, mouse).object.Get() : nullptr;
}

UITouch* UICamera::CurrentTouch() {
  UIModule* m = Engine::Current().UI();
  return m ? m->CurrentTouch() : nullptr;
}

int UICamera::CurrentTouchID() {
  UIModule* m = Engine::Current().UI();
  // The same id as outside event delivery, so callers need only one check.
  return m ? m->CurrentTouchId() : -100;
}

Camera* UICamera::CurrentCamera() {
  UIModule* m = Engine::Current().UI();
  return m ? m->CurrentCamera() : nullptr;
}

Vector3 UICamera::LastWorldPosition() {
  UIModule* m = Engine::Current().UI();
  return m ? m->LastWorldPosition() : Vector3{};
}

bool UICamera::IsPressed(const GameObject* go) {
  UIModule* m = Engine::Current().UI();
  return m && m->IsPressed(go);
}

void UICamera::SetInputEnabled(bool on) {
  if (UIModule* m = Engine::Current().UI()) m->SetInputEnabled(on);
}

bool UICamera::InputEnabled() {
  UIModule* m = Engine::Current().UI();
  // Reports off when there is no UI module, as no events could be delivered.
  return m && m->InputEnabled();
}

void UICamera::SetFallThrough(GameObject* go) {
  if (UIModule* m = Engine::Current().UI()) m->SetFallThrough(go);
}

GameObject* UICamera::FallThrough() {
  UIModule* m = Engine::Current().UI();
  return m ? m->FallThrough() : nullptr;
}

}  // namespace engine
