// A capsule of "size" at "offset": two half circles joined by a box, along "direction".
#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

class CapsuleCollider2D : public Collider2D {
  ENGINE_COMPONENT(CapsuleCollider2D, Collider2D)
 public:
  static void Reflect(TypeBuilder<CapsuleCollider2D>& t);

  Vector2 Size() const { return size_; }
  void SetSize(Vector2 s);
  CapsuleDirection2D Direction() const { return direction_; }
  void SetDirection(CapsuleDirection2D d);

 protected:
  void CreateShapes(const physics_detail::Affine2& toBody, ShapeSink& sink) const override;

 private:
  Vector2 size_{0.5f, 1};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
