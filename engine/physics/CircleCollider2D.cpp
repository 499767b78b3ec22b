#include "engine/physics/CircleCollider2D.h"

#include <cmath>

#include "engine/core/Finite.h"

namespace engine {

void CircleCollider2D::Reflect(TypeBuilder<CircleCollider2D>& t) { t.Field("radius", &CircleCollider2D::radius_); }

void CircleCollider2D::SetRadius(float r) {
  if (!IsFinite(r)) return RejectNonFinite("CircleCollider2D.SetRadius", Name());
  if (r == radius_) return;
  radius_ = r;
  ShapeChanged();
}

void CircleCollider2D::CreateShapes(const physics_detail::Affine2& toBody, ShapeSink& sink) const {
  float r = std::fabs(radius_) * toBody.MaxAxisScale();
  // A circle too small to collide is left out, like a box scaled to nothing.
  if (!(r > b2_linearSlop * 0.5f) || !std::isfinite(r)) return;
  b2CircleShape shape;
  shape.m_p = toBody.Apply(physics_detail::ToB2(Offset()));
  shape.m_radius = r;
  sink.Add(shape);
}

ENGINE_REGISTER_COMPONENT(CircleCollider2D)

}  // namespace engine
