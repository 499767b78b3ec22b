/*
 * Welds two bodies at their current relative angle, rigidly or with a soft angular spring. Unlike
 * a new pose, a spring change is written into the live joint.
 */
#include "engine/physics/FixedJoint2D.h"

#include <algorithm>

namespace engine {

void FixedJoint2D::Reflect(TypeBuilder<FixedJoint2D>& t) {
  t.Field("dampingRatio", &FixedJoint2D::dampingRatio_).Field("frequency", &FixedJoint2D::frequency_);
}

b2Joint* FixedJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* connected) {
  b2WeldJointDef d;
  FillBodiesAndAnchors(d, own, connected);
  // Bodies at 0.2 and 0.5 radians give 0.3, the difference the weld then holds.
  d.referenceAngle = connected->GetAngle() - own->GetAngle();
  if (frequency_ > 0) b2AngularStiffness(d.stiffness, d.damping, frequency_, std::max(dampingRatio_, 0.0f), own, connected);
  return world.CreateJoint(&d);
}

void FixedJoint2D::ApplySpring() {
  if (!joint_) return;
  auto* j = static_cast<b2WeldJoint*>(joint_);
  // Both stay 0 when the frequency is not positive, which makes a softened weld rigid again.
  float k = 0, c = 0;
  if (frequency_ > 0) b2AngularStiffness(k, c, frequency_, std::max(dampingRatio_, 0.0f), j->GetBodyA(), j->GetBodyB());
  j->SetStiffness(k);
  j->SetDamping(c);
}

void FixedJoint2D::SetFrequency(float hz) {
  frequency_ = hz;
  ApplySpring();
}

void FixedJoint2D::SetDampingRatio(float r) {
  dampingRatio_ = r;
  ApplySpring();
}

ENGINE_REGISTER_COMPONENT(FixedJoint2D)

}  // namespace engine
