/*
 * Builds a Box2D prismatic joint from the stored angle, motor and limits. Motor and limit setters
 * update a live joint in place, while angle changes go through Recreate because Box2D fixes the
 * axis at creation. Without a joint, motor and limit setters change just the fields, which
 * CreateJoint reads later.
 */
#include "engine/physics/SliderJoint2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SliderJoint2D::Reflect(TypeBuilder<SliderJoint2D>& t) {
  t.Field("autoConfigureAngle", &SliderJoint2D::autoConfigureAngle_)
      .Field("angle", &SliderJoint2D::angle_)
      .Field("useMotor", &SliderJoint2D::useMotor_)
      .Field("motor", &SliderJoint2D::motor_)
      .Field("useLimits", &SliderJoint2D::useLimits_)
      .Field("limits", &SliderJoint2D::limits_);
}

b2Joint* SliderJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* connected) {
  b2PrismaticJointDef d;
  FillBodiesAndAnchors(d, own, connected);
  // The bodies keep the relative rotation they have now, instead of being turned to match.
  d.referenceAngle = connected->GetAngle() - own->GetAngle();
  if (autoConfigureAngle_) {
    b2Vec2 span = connected->GetWorldPoint(d.localAnchorB) - own->GetWorldPoint(d.localAnchorA);
    // Anchors closer than the slop give no usable direction, so the previous angle stays.
    // Otherwise angle_ is overwritten: a span of (1, 1) gives 45.
    if (span.LengthSquared() > b2_linearSlop * b2_linearSlop) angle_ = std::atan2(span.y, span.x) * Mathf::Rad2Deg;
  }
  float a = angle_ * Mathf::Deg2Rad;
  // The axis is stored in the own body's frame, so the line turns with that body afterwards.
  d.localAxisA = own->GetLocalVector(b2Vec2(std::cos(a), std::sin(a)));
  d.enableLimit = useLimits_;
  // Limits entered in reverse are put in order, as Box2D requires lower <= upper.
  d.lowerTranslation = std::min(limits_.min, limits_.max);
  d.upperTranslation = std::max(limits_.min, limits_.max);
  d.enableMotor = useMotor_;
  d.motorSpeed = motor_.motorSpeed;
  d.maxMotorForce = std::max(motor_.maxMotorTorque, 0.0f);
  return world.CreateJoint(&d);
}

void SliderJoint2D::SetAngle(float deg) {
  angle_ = deg;
  // Left on, CreateJoint could replace the given angle with the measured one.
  autoConfigureAngle_ = false;
  Recreate();
}

void SliderJoint2D::SetAutoConfigureAngle(bool on) {
  autoConfigureAngle_ = on;
  Recreate();
}

void SliderJoint2D::SetUseMotor(bool on) {
  useMotor_ = on;
  if (joint_) Prismatic()->EnableMotor(on);
}

void SliderJoint2D::SetMotor(JointMotor2D m) {
  motor_ = m;
  if (!joint_) return;
  Prismatic()->SetMotorSpeed(m.motorSpeed);
  Prismatic()->SetMaxMotorForce(std::max(m.maxMotorTorque, 0.0f));
}

void SliderJoint2D::SetUseLimits(bool on) {
  useLimits_ = on;
  if (joint_) Prismatic()->EnableLimit(on);
}

void SliderJoint2D::SetLimits(JointTranslationLimits2D l) {
  limits_ = l;
  if (joint_) Prismatic()->SetLimits(std::min(l.min, l.max), std::max(l.min, l.max));
}

float SliderJoint2D::JointTranslation() const { return joint_ ? Prismatic()->GetJointTranslation() : 0.0f; }
float SliderJoint2D::JointSpeed() const { return joint_ ? Prismatic()->GetJointSpeed() : 0.0f; }

ENGINE_REGISTER_COMPONENT(SliderJoint2D)

}  // namespace engine
