// A button: tints its target's widget (its own object unless `tweenTarget` is set) to the hover and
// pressed colours, greys it out when disabled, and raises `onClick` (designer calls and code
// listeners) when clicked while enabled. Being enabled follows the object's 2D collider when it has
// one, so a disabled button also stops taking touches.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {

class UIButton : public Behaviour, public UIEventReceiver {
  ENGINE_COMPONENT(UIButton, Behaviour)
 public:
  static void Reflect(TypeBuilder<UIButton>& t);

  Ref<GameObject> tweenTarget;
  Color hover{0.88f, 0.78f, 0.59f, 1};
  Color pressed{0.72f, 0.64f, 0.48f, 1};
  Color disabledColor{0.5f, 0.5f, 0.5f, 1};
  float duration = 0.2f;
  SceneEvent onClick;

  // The button whose onClick is running (null otherwise).
  static UIButton* Current();

  bool IsEnabled() const;
  void SetIsEnabled(bool on);
  // The target's colour when idle (read when the button starts).
  Color DefaultColor() const { return defaultColor_; }

  void Start() override;
  void OnHover(bool over) override;
  void OnPress(bool down) override;
  void OnClick() override;

 private:
  GameObject* Target() const;
  void TintTo(Color c);
  Color defaultColor_ = Color::White();
  bool started_ = false;
  bool hovered_ = false;
};

}  // namespace engine
