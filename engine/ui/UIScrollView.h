// Scrolls the content of the clipping panel on its object by dragging: the panel's object moves and
// its clip offset moves the other way, so the content slides under a still window. Drags come from
// a collider on the panel's object or from UIDragScrollView components below it. On release the
// content keeps some momentum (real time) and springs back inside the clip region when it was
// pulled beyond it (`restrictWithinPanel`).
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {

class UIPanel;

enum class UIScrollMovement { Horizontal = 0, Vertical = 1, Unrestricted = 2 };
enum class UIScrollDragEffect { None = 0, Momentum = 1, MomentumAndSpring = 2 };

class UIScrollView : public Behaviour, public UIEventReceiver {
  ENGINE_COMPONENT(UIScrollView, Behaviour)
 public:
  static void Reflect(TypeBuilder<UIScrollView>& t);

  UIScrollMovement movement = UIScrollMovement::Vertical;
  UIScrollDragEffect dragEffect = UIScrollDragEffect::MomentumAndSpring;
  float momentumAmount = 35;
  bool restrictWithinPanel = true;
  bool disableDragIfFits = false;

  UIPanel* Panel() const;
  // A press on the content began (true) or ended (false).
  void Press(bool pressed);
  // A drag of `screenDelta` pixels.
  void Drag(Vector2 screenDelta);
  // Moves the content by a delta in the panel's parent space, keeping the window still.
  void MoveRelative(Vector3 delta);
  // Brings the content back inside the clip region (at once, or by springing in later frames).
  void RestrictWithinBounds(bool instant);
  // How far the content must move to be back inside the clip region (zero when it is).
  Vector3 ConstrainOffset() const;
  // The widgets' extent in the panel's space (x, y of the bottom-left); empty when none.
  Rect ContentBounds() const;
  // True when the content fits the clip region along the movement axes.
  bool ShouldMove() const;
  bool IsDragging() const { return pressed_; }

  void OnPress(bool pressed) override { Press(pressed); }
  void OnDrag(Vector2 delta) override { Drag(delta); }
  void OnDisable() override;
  void Update() override;

 private:
  Vector3 Constrain(Vector3 d) const;
  bool pressed_ = false;
  Vector3 momentum_;
  bool springing_ = false;
  Vector3 springTarget_;
};

}  // namespace engine
