/*
 * Turns an outline of local points into convex Box2D shapes. SetPoints swaps in a new list only if
 * it is wholly finite, then reports the change; CreateShapes offsets and transforms the points and
 * splits them into pieces.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Finite.h"
#include "engine/core/Log.h"

namespace engine {

void PolygonCollider2D::Reflect(TypeBuilder<PolygonCollider2D>& t) { t.Field("points", &PolygonCollider2D::points_); }

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  if (!IsFinite(points)) return RejectNonFinite("PolygonCollider2D.SetPoints", Name());
  points_ = std::move(points);
  ShapeChanged();
}

void PolygonCollider2D::CreateShapes(const physics_detail::Affine2& toBody, ShapeSink& sink) const {
  std::vector<b2Vec2> pts;
  pts.reserve(points_.size());
  for (Vector2 p : points_) pts.push_back(toBody.Apply(physics_detail::ToB2(p + Offset())));
  auto pieces = physics_detail::DecomposePolygon(std::move(pts));
  // Fewer than three points, or a transform flattened to zero determinant, give no shape without a
  // warning.
  if (pieces.empty() && points_.size() >= 3 && toBody.Determinant() != 0)
    Log::Warningf("PolygonCollider2D on '{}': the points do not make a polygon with an area; it has no shape", Name());
  for (auto& piece : pieces)
    if (auto shape = physics_detail::MakeConvex(piece)) sink.Add(*shape);
}

ENGINE_REGISTER_COMPONENT(PolygonCollider2D)

}  // namespace engine
