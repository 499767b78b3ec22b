#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Finite.h"

namespace engine {

void BoxCollider2D::Reflect(TypeBuilder<BoxCollider2D>& t) { t.Field("size", &BoxCollider2D::size_); }

void BoxCollider2D::SetSize(Vector2 s) {
  if (!IsFinite(s)) return RejectNonFinite("BoxCollider2D.SetSize", Name());
  if (s == size_) return;
  size_ = s;
  ShapeChanged();
}

void BoxCollider2D::CreateShapes(const physics_detail::Affine2& toBody, ShapeSink& sink) const {
  using physics_detail::ToB2;
  Vector2 h = size_ * 0.5f;
  Vector2 o = Offset();
  // The four corners through the full map, so a rotated or skewed child still gets its true outline.
  std::vector<b2Vec2> corners{toBody.Apply(ToB2(o + Vector2{-h.x, -h.y})), toBody.Apply(ToB2(o + Vector2{h.x, -h.y})),
                              toBody.Apply(ToB2(o + Vector2{h.x, h.y})), toBody.Apply(ToB2(o + Vector2{-h.x, h.y}))};
  if (auto shape = physics_detail::MakeConvex(corners)) sink.Add(*shape);
}

ENGINE_REGISTER_COMPONENT(BoxCollider2D)

}  // namespace engine
