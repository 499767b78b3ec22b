// Tweens the object's local position (or world position with `worldSpace`) from `from` to `to`.
#pragma once
#include "engine/ui/UITweener.h"

namespace engine {

class TweenPosition : public UITweener {
  ENGINE_COMPONENT(TweenPosition, UITweener)
 public:
  static void Reflect(TypeBuilder<TweenPosition>& t);
  // Adds or reuses the object's TweenPosition, from the current position to `pos` over `duration`
  // (a zero duration moves at once). Null for a null object.
  static TweenPosition* Begin(GameObject* go, float duration, Vector3 pos, bool worldSpace = false);

  Vector3 from;
  Vector3 to;
  bool worldSpace = false;

  Vector3 Value() const;
  void SetValue(Vector3 v);
  // from / to = the current value.
  void SetStartToCurrentValue() { from = Value(); }
  void SetEndToCurrentValue() { to = Value(); }

 protected:
  void OnUpdate(float eased, bool finished) override;
};

}  // namespace engine
