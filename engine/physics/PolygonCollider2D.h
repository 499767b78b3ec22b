// A polygon through "points" (shifted by "offset"), concave allowed; it is split into convex pieces.
// Default: a unit square.
#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
  ENGINE_COMPONENT(PolygonCollider2D, Collider2D)
 public:
  static void Reflect(TypeBuilder<PolygonCollider2D>& t);

  const std::vector<Vector2>& Points() const { return points_; }
  void SetPoints(std::vector<Vector2> points);
  int PointCount() const { return static_cast<int>(points_.size()); }

 protected:
  void CreateShapes(const physics_detail::Affine2& toBody, ShapeSink& sink) const override;

 private:
  std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
