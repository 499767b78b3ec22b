/*
 * Moves an object along a straight line between two points, in local or world space. One flag
 * picks the space for both reading and writing, so the two ends and the written position must all
 * be given in that same space.
 */
#include "engine/ui/TweenPosition.h"

#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TweenPosition)

void TweenPosition::Reflect(TypeBuilder<TweenPosition>& t) {
  t.Field("from", &TweenPosition::from).Field("to", &TweenPosition::to).Field("worldSpace", &TweenPosition::worldSpace);
}

TweenPosition* TweenPosition::Begin(GameObject* go, float duration, Vector3 pos, bool worldSpace) {
  TweenPosition* t = BeginOn<TweenPosition>(go, duration);
  if (!t) return nullptr;
  // Set before Value is called, because Value uses the flag to choose which position to return.
  t->worldSpace = worldSpace;
  t->from = t->Value();
  t->to = pos;
  if (duration <= 0) {
    t->Sample(1, true);
    t->SetEnabled(false);
  }
  return t;
}

Vector3 TweenPosition::Value() const { return worldSpace ? GetTransform()->Position() : GetTransform()->LocalPosition(); }

void TweenPosition::SetValue(Vector3 v) {
  if (worldSpace) GetTransform()->SetPosition(v);
  else GetTransform()->SetLocalPosition(v);
}

void TweenPosition::OnUpdate(float f, bool) { SetValue(Vector3::LerpUnclamped(from, to, f)); }

}  // namespace engine
