/*
 * Builds a Box2D distance joint that is either a spring or, at a frequency of 0 or less, a rigid
 * length. Distance changes recreate the joint; frequency and damping are changed in place while it
 * stays a spring.
 */
#include "engine/physics/SpringJoint2D.h"

#include <algorithm>
#include <cfloat>

namespace engine {

void SpringJoint2D::Reflect(TypeBuilder<SpringJoint2D>& t) {
  t.Field("autoConfigureDistance", &SpringJoint2D::autoConfigureDistance_)
      .Field("distance", &SpringJoint2D::distance_)
      .Field("dampingRatio", &SpringJoint2D::dampingRatio_)
      .Field("frequency", &SpringJoint2D::frequency_);
}

b2Joint* SpringJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* connected) {
  b2DistanceJointDef d;
  FillBodiesAndAnchors(d, own, connected);
  // Stores the measured length, so Distance() reports it afterwards.
  if (autoConfigureDistance_) distance_ = b2Distance(own->GetWorldPoint(d.localAnchorA), connected->GetWorldPoint(d.localAnchorB));
  float len = std::max(distance_, b2_linearSlop);
  d.length = len;
  if (frequency_ > 0) {
    // An open range leaves the length to the spring; equal limits below make it rigid.
    d.minLength = b2_linearSlop;
    d.maxLength = FLT_MAX;
    b2LinearStiffness(d.stiffness, d.damping, frequency_, std::max(dampingRatio_, 0.0f), own, connected);
  } else {
    d.minLength = d.maxLength = len;
  }
  return world.CreateJoint(&d);
}

void SpringJoint2D::ApplySpring() {
  if (!joint_) return;
  // A change between a soft and a hard spring changes the lengths too.
  Recreate();
}

void SpringJoint2D::SetDistance(float d) {
  distance_ = d;
  autoConfigureDistance_ = false;
  Recreate();
}

void SpringJoint2D::SetAutoConfigureDistance(bool on) {
  autoConfigureDistance_ = on;
  Recreate();
}

void SpringJoint2D::SetFrequency(float hz) {
  frequency_ = hz;
  if (!joint_) return;
  auto* j = static_cast<b2DistanceJoint*>(joint_);
  // Only a joint already made as a spring can be retuned: 2 to 5 Hz happens in place, 2 to 0 needs
  // new length limits and so a rebuild.
  if (hz > 0 && j->GetMaxLength() > j->GetMinLength()) {
    float k, c;
    b2LinearStiffness(k, c, hz, std::max(dampingRatio_, 0.0f), j->GetBodyA(), j->GetBodyB());
    j->SetStiffness(k);
    j->SetDamping(c);
  } else {
    ApplySpring();
  }
}

void SpringJoint2D::SetDampingRatio(float r) {
  dampingRatio_ = r;
  // Same frequency, but stiffness and damping are recomputed with the new ratio.
  SetFrequency(frequency_);
}

ENGINE_REGISTER_COMPONENT(SpringJoint2D)

}  // namespace engine
