/*
 * Builds the scene the UI tests share and the helpers that fill and poke it. SetUp makes the root
 * and its orthographic camera, and the Make functions hang widgets and panels under that root or
 * add a separate perspective camera. The two cameras split the layers between them: one draws just
 * the UI layer, the other everything else. Taps are injected as input and then stepped through, so
 * handlers run inside the engine's own frames.
 */
#include "UITestScene.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace engine::test {

ENGINE_REGISTER_COMPONENT(EventRecorder)
ENGINE_REGISTER_COMPONENT(NamedHandlers)
ENGINE_REGISTER_COMPONENT(WrongHandlers)

void WrongHandlers::Reflect(TypeBuilder<WrongHandlers>& t) { t.Method("OnClick", &WrongHandlers::OnClick); }

// The names given here are the ones the event system looks up; the class has no receiver interface
// to fall back on.
void NamedHandlers::Reflect(TypeBuilder<NamedHandlers>& t) { t.Method("OnPress", &NamedHandlers::OnPress).Method("OnClick", &NamedHandlers::OnClick); }

void UITest::SetUp() {
  EngineTest::SetUp();
  root = GameObject::Create("UI Root");
  root->SetLayer(kUILayer);
  root->AddComponent<UIRoot>();
  GameObject* cam = GameObject::Create("Camera", root->GetTransform());
  cam->SetLayer(kUILayer);
  cam->GetTransform()->SetLocalPosition({0, 0, -100});
  uiCamera = cam->AddComponent<Camera>();
  uiCamera->SetOrthographic(true);
  // A mask has one bit per layer: 1 << 5 is 32, so objects on other layers are not drawn by this
  // camera.
  uiCamera->SetCullingMask(1 << kUILayer);
  uiCamera->SetDepth(10);
  uiCamera->SetClearFlags(CameraClearFlags::Depth);
  uiEvents = cam->AddComponent<UICamera>();
  root->GetComponent<UIRoot>()->UpdateScale();
}

// The layer must be the UI one for the UI camera to see the widget. Sprite and collider get the
// same size, so the area that takes taps matches the drawn one.
GameObject* UITest::MakeButton(const std::string& name, float x, float y, int w, int h, GameObject* parent, int depth) {
  GameObject* go = GameObject::Create(name, (parent ? parent : root)->GetTransform());
  go->SetLayer(kUILayer);
  go->SetTag("UI");
  go->GetTransform()->SetLocalPosition({x, y, 0});
  auto* s = go->AddComponent<UISprite>();
  s->SetDimensions(w, h);
  s->SetDepth(depth);
  go->AddComponent<BoxCollider2D>()->SetSize({static_cast<float>(w), static_cast<float>(h)});
  go->AddComponent<EventRecorder>();
  return go;
}

GameObject* UITest::MakePanel(const std::string& name, int depth) {
  GameObject* go = GameObject::Create(name, root->GetTransform());
  go->SetLayer(kUILayer);
  go->AddComponent<UIPanel>()->SetDepth(depth);
  return go;
}

Camera* UITest::MakeMainCamera() {
  GameObject* go = GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->GetTransform()->SetPosition({0, 0, -14});
  auto* cam = go->AddComponent<Camera>();
  // The complement leaves out the UI layer alone, so widgets are not seen a second time through
  // this camera.
  cam->SetCullingMask(~(1 << kUILayer));
  go->AddComponent<UICamera>()->eventType = UICameraEventType::World_2D;
  return cam;
}

EventRecorder* UITest::Rec(GameObject* go) { return go->GetComponent<EventRecorder>(); }

// Drops the depth from the projected point, as input positions are 2D.
Vector2 UITest::ScreenOf(Camera* cam, Vector3 world) {
  Vector3 s = cam->WorldToScreenPoint(world);
  return {s.x, s.y};
}

// Returns after four frames, which covers the press and the later release, so callers can check
// the log at once.
void UITest::Tap(Vector2 screen) {
  Input::InjectTap(screen);
  Step(4);
}

}  // namespace engine::test
