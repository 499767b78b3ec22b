// Keeps the anchors at "distance" (taken from the bodies when made with "autoConfigureDistance"); with
// "maxDistanceOnly" they may come closer, like a rope.
#pragma once
#include "engine/physics/AnchoredJoint2D.h"

namespace engine {

class DistanceJoint2D : public AnchoredJoint2D {
  ENGINE_COMPONENT(DistanceJoint2D, AnchoredJoint2D)
 public:
  static void Reflect(TypeBuilder<DistanceJoint2D>& t);

  float Distance() const { return distance_; }
  // Turns automatic distance off.
  void SetDistance(float d);
  bool AutoConfigureDistance() const { return autoConfigureDistance_; }
  void SetAutoConfigureDistance(bool on);
  bool MaxDistanceOnly() const { return maxDistanceOnly_; }
  void SetMaxDistanceOnly(bool on);

 protected:
  b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* connected) override;

 private:
  bool autoConfigureDistance_ = true;
  float distance_ = 1;
  bool maxDistanceOnly_ = false;
};

}  // namespace engine
