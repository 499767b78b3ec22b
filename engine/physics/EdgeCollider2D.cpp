#include "engine/physics/EdgeCollider2D.h"

#include "engine/core/Finite.h"

namespace engine {

void EdgeCollider2D::Reflect(TypeBuilder<EdgeCollider2D>& t) { t.Field("points", &EdgeCollider2D::points_); }

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
  if (!IsFinite(points)) return RejectNonFinite("EdgeCollider2D.SetPoints", Name());
  points_ = std::move(points);
  ShapeChanged();
}

void EdgeCollider2D::CreateShapes(const physics_detail::Affine2& toBody, ShapeSink& sink) const {
  std::vector<b2Vec2> pts;
  pts.reserve(points_.size());
  for (Vector2 p : points_) pts.push_back(toBody.Apply(physics_detail::ToB2(p + Offset())));
  // Separate two-sided segments: Box2D 2.4 chains collide on one side only, and the line must block
  // bodies from both.
  pts = physics_detail::WeldPath(pts, false);
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    b2EdgeShape edge;
    edge.SetTwoSided(pts[i], pts[i + 1]);
    sink.Add(edge);
  }
}

ENGINE_REGISTER_COMPONENT(EdgeCollider2D)

}  // namespace engine
