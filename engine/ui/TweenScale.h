// Tweens the object's local scale from `from` to `to`.
#pragma once
#include "engine/ui/UITweener.h"

namespace engine {

class TweenScale : public UITweener {
  ENGINE_COMPONENT(TweenScale, UITweener)
 public:
  static void Reflect(TypeBuilder<TweenScale>& t);
  // Adds or reuses the object's TweenScale, from the current scale to `scale` over `duration`
  // (a zero duration scales at once). Null for a null object.
  static TweenScale* Begin(GameObject* go, float duration, Vector3 scale);

  Vector3 from{1, 1, 1};
  Vector3 to{1, 1, 1};

  Vector3 Value() const;
  void SetValue(Vector3 v);
  void SetStartToCurrentValue() { from = Value(); }
  void SetEndToCurrentValue() { to = Value(); }

 protected:
  void OnUpdate(float eased, bool finished) override;
};

}  // namespace engine
