// The UI module: the event system, UI tweens, the widget layout pass and the immediate-mode GUI.
//
// Frame phases it uses:
//   Poll (after the input module's): hit test of every touch and of the hovered pointer;
//   DispatchInput (after the gesture library): press, release, click, drag and hover messages;
//   UpdateTweens: UI tweens (TweenPosition, TweenScale, TweenAlpha, TweenColor);
//   Animate (after LateUpdate): UI roots size their cameras, anchors and widget draw order;
//   BeginGui / EndGui: one Dear ImGui frame around the engine's OnGUI pass (see GUI.h).
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Module.h"
#include "engine/core/Object.h"
#include "engine/ui/UICamera.h"

namespace engine {

class Engine;
class Collider2D;
class ImGuiLayer;

class UIModule : public Module {
 public:
  explicit UIModule(Engine& e);
  ~UIModule() override;
  const char* Name() const override { return "UIModule"; }
  void Poll(Engine& e) override;
  void DispatchInput(Engine& e) override;
  void UpdateTweens(Engine& e) override;
  void Animate(Engine& e) override;
  void BeginGui(Engine& e) override;
  void EndGui(Engine& e) override;
  void SceneChanged(Engine& e) override;


  struct Hit {
    Ref<GameObject> object;
    Ref<UICamera> eventCamera;
    Vector3 worldPoint;
    bool throughUI = false;
  };
  // The top-most hit at a screen point for a mouse or touch source (see UICamera.h).
  Hit Raycast(Vector2 screen, bool mouse) const;

  GameObject* Hovered() const { return hovered_.object.Get(); }
  bool HoveredIsUI() const { return hovered_.object && hovered_.throughUI; }
  UITouch* CurrentTouch() const { return current_; }
  int CurrentTouchId() const { return current_ ? current_->id : -100; }
  Camera* CurrentCamera() const { return currentCamera_.Get(); }
  Vector3 LastWorldPosition() const { return lastWorld_; }
  bool IsPressed(const GameObject* go) const;
  void SetInputEnabled(bool on) { inputEnabled_ = on; }
  bool InputEnabled() const { return inputEnabled_; }
  void SetFallThrough(GameObject* go) { fallThrough_ = go; }
  GameObject* FallThrough() const { return fallThrough_.Get(); }

  // The immediate-mode GUI layer (made on first use).
  ImGuiLayer& Gui();
  // True inside the engine's OnGUI pass.
  bool InGuiPass() const { return inGuiPass_; }

 private:
  void Deliver(Engine& e, UITouch& t, const struct Touch& touch, const Hit& hit);
  void UpdateHover(bool mouseHover);
  void Notify(GameObject* go, int message, Vector2 delta = {}, bool flag = false);
  float ClickThreshold(const UITouch& t) const;
  float DragThreshold(const UITouch& t) const;

  Engine& engine_;
  std::map<int, UITouch> touches_;
  std::map<int, Hit> frameHits_;  // finger id -> this frame's hit
  Hit hovered_;
  Hit mouseHit_;                  // under the mouse pointer (when there is a mouse)
  Ref<GameObject> mouseHover_;    // receives OnHover
  UITouch* current_ = nullptr;
  Ref<Camera> currentCamera_;
  Vector3 lastWorld_;
  bool inputEnabled_ = true;
  Ref<GameObject> fallThrough_;
  std::unique_ptr<ImGuiLayer> gui_;
  bool inGuiPass_ = false;
  std::set<std::string> warnedMethods_;
  ServiceHold<UIModule> service_;
};

}  // namespace engine
