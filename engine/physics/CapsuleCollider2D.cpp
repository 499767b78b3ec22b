/*
 * Turns a capsule's size and direction into up to three Box2D shapes: a circle at each end and a
 * convex box between them. The setters refuse non-finite sizes, ignore unchanged values and
 * otherwise have the base class rebuild the fixtures, which calls CreateShapes again.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Finite.h"

namespace engine {

void CapsuleCollider2D::Reflect(TypeBuilder<CapsuleCollider2D>& t) {
  t.Field("size", &CapsuleCollider2D::size_).Field("direction", &CapsuleCollider2D::direction_);
}

void CapsuleCollider2D::SetSize(Vector2 s) {
  if (!IsFinite(s)) return RejectNonFinite("CapsuleCollider2D.SetSize", Name());
  if (s == size_) return;
  size_ = s;
  ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D d) {
  if (d == direction_) return;
  direction_ = d;
  ShapeChanged();
}

void CapsuleCollider2D::CreateShapes(const physics_detail::Affine2& toBody, ShapeSink& sink) const {
  using physics_detail::ToB2;
  bool vertical = direction_ == CapsuleDirection2D::Vertical;
  float w = std::fabs(size_.x), h = std::fabs(size_.y);
  // The default size 0.5 x 1, vertical, gives along 1, across 0.5, r 0.25 and half 0.25: circles
  // at y -0.25 and 0.25 around a 0.5 x 0.5 box.
  float along = vertical ? h : w, across = vertical ? w : h;
  float r = across * 0.5f;
  // Shorter along its axis than across it, a capsule is a circle.
  float half = std::max(0.0f, along * 0.5f - r);
  Vector2 axis = vertical ? Vector2{0, 1} : Vector2{1, 0};
  Vector2 side = vertical ? Vector2{1, 0} : Vector2{0, 1};
  Vector2 o = Offset();
  float cr = r * toBody.MaxAxisScale();
  // Written as a negated "greater than" so that a NaN radius is left out too.
  if (!(cr > b2_linearSlop * 0.5f)) return;
  for (float s : {-1.0f, 1.0f}) {
    b2CircleShape c;
    c.m_p = toBody.Apply(ToB2(o + axis * (half * s)));
    c.m_radius = cr;
    sink.Add(c);
    // With no straight part both circles would coincide, so one is enough.
    if (half == 0) break;
  }
  if (half > 0) {
    std::vector<b2Vec2> box{toBody.Apply(ToB2(o - axis * half - side * r)), toBody.Apply(ToB2(o + axis * half - side * r)),
                            toBody.Apply(ToB2(o + axis * half + side * r)), toBody.Apply(ToB2(o - axis * half + side * r))};
    if (auto shape = physics_detail::MakeConvex(box)) sink.Add(*shape);
  }
}

ENGINE_REGISTER_COMPONENT(CapsuleCollider2D)

}  // namespace engine
