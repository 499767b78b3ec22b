/*
 * Builds a Box2D distance joint with its spring switched off, holding the anchors at a fixed
 * length or below a maximum. Each setter stores its value and recreates the joint.
 */
#include "engine/physics/DistanceJoint2D.h"

#include <algorithm>

namespace engine {

void DistanceJoint2D::Reflect(TypeBuilder<DistanceJoint2D>& t) {
  t.Field("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance_)
      .Field("distance", &DistanceJoint2D::distance_)
      .Field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly_);
}

b2Joint* DistanceJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* connected) {
  b2DistanceJointDef d;
  FillBodiesAndAnchors(d, own, connected);
  // The measured length replaces the stored one, so Distance() reports it: anchors at (0, 0) and
  // (3, 4) give 5.
  if (autoConfigureDistance_) distance_ = b2Distance(own->GetWorldPoint(d.localAnchorA), connected->GetWorldPoint(d.localAnchorB));
  float len = std::max(distance_, b2_linearSlop);
  d.length = len;
  d.maxLength = len;
  d.minLength = maxDistanceOnly_ ? b2_linearSlop : len;
  d.stiffness = 0;  // no spring: a hard length
  d.damping = 0;
  return world.CreateJoint(&d);
}

void DistanceJoint2D::SetDistance(float d) {
  distance_ = d;
  // Cleared before Recreate, as a joint made with the flag on would measure the bodies and
  // overwrite d.
  autoConfigureDistance_ = false;
  Recreate();
}

void DistanceJoint2D::SetAutoConfigureDistance(bool on) {
  autoConfigureDistance_ = on;
  Recreate();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool on) {
  maxDistanceOnly_ = on;
  Recreate();
}

ENGINE_REGISTER_COMPONENT(DistanceJoint2D)

}  // namespace engine
