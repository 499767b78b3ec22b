/*
 * Keeps suspension and motor settings on the component and mirrors them into a live Box2D joint if
 * there is one. Setters store first, so values set before the joint exists are picked up when
 * CreateJoint builds it. Angles and angular speeds are in degrees here and in radians in Box2D.
 */
#include "engine/physics/WheelJoint2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void WheelJoint2D::Reflect(TypeBuilder<WheelJoint2D>& t) {
  t.Field("suspension", &WheelJoint2D::suspension_).Field("useMotor", &WheelJoint2D::useMotor_).Field("motor", &WheelJoint2D::motor_);
  t.Method("SetUseMotor", &WheelJoint2D::SetUseMotor);
}

b2Joint* WheelJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* connected) {
  b2WheelJointDef d;
  FillBodiesAndAnchors(d, own, connected);
  float a = suspension_.angle * Mathf::Deg2Rad;
  // The angle is a world direction: 90 gives (0, 1). Box2D wants it in the own body's frame, and
  // from then on it turns with that body.
  d.localAxisA = own->GetLocalVector(b2Vec2(std::cos(a), std::sin(a)));
  if (suspension_.frequency > 0)
    b2LinearStiffness(d.stiffness, d.damping, suspension_.frequency, std::max(suspension_.dampingRatio, 0.0f), own, connected);
  d.enableMotor = useMotor_;
  d.motorSpeed = motor_.motorSpeed * Mathf::Deg2Rad;
  d.maxMotorTorque = std::max(motor_.maxMotorTorque, 0.0f);
  return world.CreateJoint(&d);
}

void WheelJoint2D::SetSuspension(JointSuspension2D s) {
  bool axisChanged = s.angle != suspension_.angle;
  suspension_ = s;
  if (!joint_) return;
  // Box2D has no setter for a wheel joint's axis, so a new angle needs a new joint. Stiffness and
  // damping can change in place.
  if (axisChanged) {
    Recreate();
    return;
  }
  float k = 0, c = 0;
  if (s.frequency > 0) b2LinearStiffness(k, c, s.frequency, std::max(s.dampingRatio, 0.0f), Wheel()->GetBodyA(), Wheel()->GetBodyB());
  Wheel()->SetStiffness(k);
  Wheel()->SetDamping(c);
}

void WheelJoint2D::SetUseMotor(bool on) {
  useMotor_ = on;
  if (joint_) Wheel()->EnableMotor(on);
}

void WheelJoint2D::SetMotor(JointMotor2D m) {
  motor_ = m;
  if (!joint_) return;
  Wheel()->SetMotorSpeed(m.motorSpeed * Mathf::Deg2Rad);
  Wheel()->SetMaxMotorTorque(std::max(m.maxMotorTorque, 0.0f));
}

float WheelJoint2D::JointTranslation() const { return joint_ ? Wheel()->GetJointTranslation() : 0.0f; }
float WheelJoint2D::JointSpeed() const { return joint_ ? Wheel()->GetJointAngularSpeed() * Mathf::Rad2Deg : 0.0f; }

ENGINE_REGISTER_COMPONENT(WheelJoint2D)

}  // namespace engine
