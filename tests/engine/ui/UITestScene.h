// Builds small UI scenes for the UI tests: a "UI Root" with an orthographic UI camera on layer 5,
// widgets with box colliders, and a perspective main camera with a world event camera.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIEventReceiver.h"
#include "support/EngineTest.h"

namespace engine {
class Camera;
class UICamera;
class UISprite;
}  // namespace engine

namespace engine::test {

constexpr int kUILayer = 5;

// Records the event system's messages by name ("press:1", "click", "drag:dx,dy", ...): press and
// click through reflected methods, drags through the receiver interface.
class EventRecorder : public Behaviour, public UIEventReceiver {
  ENGINE_COMPONENT(EventRecorder, Behaviour)
 public:
  static void Reflect(TypeBuilder<EventRecorder>&) {}
  std::vector<std::string> log;
  void OnPress(bool p) override { log.push_back(p ? "press:1" : "press:0"); }
  void OnClick() override { log.push_back("click"); }
  void OnDragStart() override { log.push_back("dragstart"); }
  void OnDrag(Vector2 d) override { log.push_back("drag:" + std::to_string(static_cast<int>(d.x)) + "," + std::to_string(static_cast<int>(d.y))); }
  void OnDragEnd() override { log.push_back("dragend"); }
  void OnHover(bool h) override { log.push_back(h ? "hover:1" : "hover:0"); }
};

// The same messages found by name through the reflection registry (no receiver interface).
class NamedHandlers : public Behaviour {
  ENGINE_COMPONENT(NamedHandlers, Behaviour)
 public:
  static void Reflect(TypeBuilder<NamedHandlers>& t);
  std::vector<std::string> log;
  void OnPress(bool p) { log.push_back(p ? "press:1" : "press:0"); }
  void OnClick() { log.push_back("click"); }
};

// A handler registered with an argument the event system does not pass.
class WrongHandlers : public Behaviour {
  ENGINE_COMPONENT(WrongHandlers, Behaviour)
 public:
  static void Reflect(TypeBuilder<WrongHandlers>& t);
  int calls = 0;
  void OnClick(int) { ++calls; }
};

class UITest : public EngineTest {
 protected:
  void SetUp() override;
  // The UI root and its camera (made in SetUp).
  GameObject* root = nullptr;
  Camera* uiCamera = nullptr;
  UICamera* uiEvents = nullptr;

  // A sprite widget of w x h UI units at (x, y) under `parent` (the root by default), with a box
  // collider of its size, tag "UI" and an EventRecorder.
  GameObject* MakeButton(const std::string& name, float x, float y, int w, int h, GameObject* parent = nullptr, int depth = 0);
  // A panel object under the root.
  GameObject* MakePanel(const std::string& name, int depth);
  // A perspective main camera 14 units in front of the plane with a world event camera.
  Camera* MakeMainCamera();
  EventRecorder* Rec(GameObject* go);
  // The screen point of a world point seen by the camera.
  static Vector2 ScreenOf(Camera* cam, Vector3 world);
  // A tap at a screen point (down now, up two frames later), run to its end.
  void Tap(Vector2 screen);
};

}  // namespace engine::test
