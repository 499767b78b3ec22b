// A spring between the anchors, resting at "distance": "frequency" (Hz) and "dampingRatio" set its
// stiffness and damping; a frequency of 0 makes it a hard length.
#pragma once
#include "engine/physics/AnchoredJoint2D.h"

namespace engine {

class SpringJoint2D : public AnchoredJoint2D {
  ENGINE_COMPONENT(SpringJoint2D, AnchoredJoint2D)
 public:
  static void Reflect(TypeBuilder<SpringJoint2D>& t);

  float Distance() const { return distance_; }
  void SetDistance(float d);
  bool AutoConfigureDistance() const { return autoConfigureDistance_; }
  void SetAutoConfigureDistance(bool on);
  float Frequency() const { return frequency_; }
  void SetFrequency(float hz);
  float DampingRatio() const { return dampingRatio_; }
  void SetDampingRatio(float r);

 protected:
  b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* connected) override;

 private:
  void ApplySpring();
  bool autoConfigureDistance_ = true;
  float distance_ = 1;
  float dampingRatio_ = 0;
  float frequency_ = 1;
};

}  // namespace engine
