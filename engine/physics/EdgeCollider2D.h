// An open line through "points" (shifted by "offset"); it collides on both sides and has no inside.
#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
  ENGINE_COMPONENT(EdgeCollider2D, Collider2D)
 public:
  static void Reflect(TypeBuilder<EdgeCollider2D>& t);

  const std::vector<Vector2>& Points() const { return points_; }
  void SetPoints(std::vector<Vector2> points);
  int PointCount() const { return static_cast<int>(points_.size()); }
  int EdgeCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }

 protected:
  void CreateShapes(const physics_detail::Affine2& toBody, ShapeSink& sink) const override;

 private:
  std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
