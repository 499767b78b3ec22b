/*
 * Resizes an object by blending its local scale between two vectors, starting from whatever scale
 * it has when Begin is called.
 */
#include "engine/ui/TweenScale.h"

#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TweenScale)

void TweenScale::Reflect(TypeBuilder<TweenScale>& t) { t.Field("from", &TweenScale::from).Field("to", &TweenScale::to); }

TweenScale* TweenScale::Begin(GameObject* go, float duration, Vector3 scale) {
  TweenScale* t = BeginOn<TweenScale>(go, duration);
  if (!t) return nullptr;
  t->from = t->Value();
  t->to = scale;
  // A duration of zero or less applies the end scale at once and leaves the tween disabled, yet
  // still returns it to the caller.
  if (duration <= 0) {
    t->Sample(1, true);
    t->SetEnabled(false);
  }
  return t;
}

Vector3 TweenScale::Value() const { return GetTransform()->LocalScale(); }
void TweenScale::SetValue(Vector3 v) { GetTransform()->SetLocalScale(v); }
void TweenScale::OnUpdate(float f, bool) { SetValue(Vector3::LerpUnclamped(from, to, f)); }

}  // namespace engine
