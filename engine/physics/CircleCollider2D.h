// A circle of "radius" centred at "offset"; the radius grows with the larger of the x and y scales.
#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
  ENGINE_COMPONENT(CircleCollider2D, Collider2D)
 public:
  static void Reflect(TypeBuilder<CircleCollider2D>& t);

  float Radius() const { return radius_; }
  void SetRadius(float r);

 protected:
  void CreateShapes(const physics_detail::Affine2& toBody, ShapeSink& sink) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
