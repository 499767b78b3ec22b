// Couples two gear bodies: while this object's renderer is on screen, gear B spins at gear A's angular
// velocity times `rata` (a negative ratio turns it the other way, as meshing teeth do). Off screen, or
// before it was ever seen, B is left alone.
#pragma once
#include "engine/core/Component.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class JointChiLunScript : public engine::Behaviour {
  ENGINE_COMPONENT(JointChiLunScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<JointChiLunScript>& t);

  void Update() override;
  void OnBecameVisible() override { visible = true; }
  void OnBecameInvisible() override { visible = false; }

  engine::Ref<engine::Rigidbody2D> rigidbody2A;
  engine::Ref<engine::Rigidbody2D> rigidbody2B;
  bool visible = false;
  float rata = 1;

 private:
  bool warned_ = false;
};

}  // namespace game
