// Tweens an alpha from `from` to `to`: of the object's widget, else its panel, else its sprite
// renderer's colour, else its renderer's material colour. Nothing to fade is logged once.
#pragma once
#include "engine/ui/UITweener.h"

namespace engine {

class TweenAlpha : public UITweener {
  ENGINE_COMPONENT(TweenAlpha, UITweener)
 public:
  static void Reflect(TypeBuilder<TweenAlpha>& t);
  // Adds or reuses the object's TweenAlpha, from the current alpha to `alpha` over `duration`.
  static TweenAlpha* Begin(GameObject* go, float duration, float alpha);

  float from = 1;
  float to = 1;

  float Value() const;
  void SetValue(float a);

 protected:
  void OnUpdate(float eased, bool finished) override;

 private:
  bool warned_ = false;
};

}  // namespace engine
