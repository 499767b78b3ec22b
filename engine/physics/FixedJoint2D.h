// Holds the two bodies at their pose relative to each other when the joint was made (a Box2D weld);
// "frequency" above 0 (Hz, with "dampingRatio") lets the hold give a little.
#pragma once
#include "engine/physics/AnchoredJoint2D.h"

namespace engine {

class FixedJoint2D : public AnchoredJoint2D {
  ENGINE_COMPONENT(FixedJoint2D, AnchoredJoint2D)
 public:
  static void Reflect(TypeBuilder<FixedJoint2D>& t);

  float Frequency() const { return frequency_; }
  void SetFrequency(float hz);
  float DampingRatio() const { return dampingRatio_; }
  void SetDampingRatio(float r);

 protected:
  b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* connected) override;

 private:
  void ApplySpring();
  float dampingRatio_ = 0;
  float frequency_ = 0;
};

}  // namespace engine
