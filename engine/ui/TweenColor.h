// Tweens a colour from `from` to `to`: of the object's widget, else its sprite renderer, else its
// renderer's material colour. Nothing to colour is logged once.
#pragma once
#include "engine/ui/UITweener.h"

namespace engine {

class TweenColor : public UITweener {
  ENGINE_COMPONENT(TweenColor, UITweener)
 public:
  static void Reflect(TypeBuilder<TweenColor>& t);
  // Adds or reuses the object's TweenColor, from the current colour to `color` over `duration`.
  static TweenColor* Begin(GameObject* go, float duration, Color color);

  Color from = Color::White();
  Color to = Color::White();

  Color Value() const;
  void SetValue(Color c);

 protected:
  void OnUpdate(float eased, bool finished) override;

 private:
  bool warned_ = false;
};

}  // namespace engine
