// A rectangle of "size" centred at "offset" in the object's space.
#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  ENGINE_COMPONENT(BoxCollider2D, Collider2D)
 public:
  static void Reflect(TypeBuilder<BoxCollider2D>& t);

  Vector2 Size() const { return size_; }
  void SetSize(Vector2 s);

 protected:
  void CreateShapes(const physics_detail::Affine2& toBody, ShapeSink& sink) const override;

 private:
  Vector2 size_{1, 1};
};

}  // namespace engine
