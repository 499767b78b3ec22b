/*
 * Keeps a Box2D revolute joint in step with stored motor and limit fields. CreateJoint reads the
 * fields into a definition; the setters store the new value first and then pass it to the live
 * joint, so a change made while there is no joint waits for the next creation. Angles and speeds
 * are degrees in the fields and radians in Box2D, converted on each crossing. The readers give 0
 * without a joint.
 */
#include "engine/physics/HingeJoint2D.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsModule.h"

namespace engine {

namespace {
// Box2D wants lower <= upper; designers sometimes give them the other way round.
void LimitsRad(const JointAngleLimits2D& l, float& lo, float& hi) {
  // Limits given as min 40, max -10 come out as lo = -10 and hi = 40 degrees, about -0.175 and
  // 0.698 rad.
  lo = std::min(l.min, l.max) * Mathf::Deg2Rad;
  hi = std::max(l.min, l.max) * Mathf::Deg2Rad;
}
}  // namespace

void HingeJoint2D::Reflect(TypeBuilder<HingeJoint2D>& t) {
  t.Field("useMotor", &HingeJoint2D::useMotor_)
      .Field("motor", &HingeJoint2D::motor_)
      .Field("useLimits", &HingeJoint2D::useLimits_)
      .Field("limits", &HingeJoint2D::limits_);
  t.Method("SetUseMotor", &HingeJoint2D::SetUseMotor).Method("SetUseLimits", &HingeJoint2D::SetUseLimits);
}

b2Joint* HingeJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* connected) {
  b2RevoluteJointDef d;
  FillBodiesAndAnchors(d, own, connected);
  // Makes the present pose angle zero: own body at 30 degrees and connected at 75 store 45, and
  // the limits count from there.
  d.referenceAngle = connected->GetAngle() - own->GetAngle();
  d.enableLimit = useLimits_;
  LimitsRad(limits_, d.lowerAngle, d.upperAngle);
  d.enableMotor = useMotor_;
  d.motorSpeed = motor_.motorSpeed * Mathf::Deg2Rad;
  d.maxMotorTorque = std::max(motor_.maxMotorTorque, 0.0f);
  return world.CreateJoint(&d);
}

void HingeJoint2D::SetUseMotor(bool on) {
  useMotor_ = on;
  if (joint_) Revolute()->EnableMotor(on);
}

void HingeJoint2D::SetMotor(JointMotor2D m) {
  motor_ = m;
  if (!joint_) return;
  Revolute()->SetMotorSpeed(m.motorSpeed * Mathf::Deg2Rad);
  Revolute()->SetMaxMotorTorque(std::max(m.maxMotorTorque, 0.0f));
  // Box2D does not solve sleeping bodies, so both are woken for the new motor values to act.
  Revolute()->GetBodyA()->SetAwake(true);
  Revolute()->GetBodyB()->SetAwake(true);
}

void HingeJoint2D::SetUseLimits(bool on) {
  useLimits_ = on;
  if (joint_) Revolute()->EnableLimit(on);
}

void HingeJoint2D::SetLimits(JointAngleLimits2D l) {
  limits_ = l;
  if (!joint_) return;
  float lo, hi;
  LimitsRad(l, lo, hi);
  Revolute()->SetLimits(lo, hi);
}

float HingeJoint2D::JointAngle() const { return joint_ ? Revolute()->GetJointAngle() * Mathf::Rad2Deg : 0.0f; }
float HingeJoint2D::JointSpeed() const { return joint_ ? Revolute()->GetJointSpeed() * Mathf::Rad2Deg : 0.0f; }
float HingeJoint2D::ReferenceAngle() const { return joint_ ? Revolute()->GetReferenceAngle() * Mathf::Rad2Deg : 0.0f; }

float HingeJoint2D::MotorTorque() const {
  PhysicsModule* m = Engine::Current().Physics();
  // Box2D keeps impulses; multiplying by 1/dt gives torque, so 0.2 over a 0.02 s step reads as 10.
  return joint_ && m ? Revolute()->GetMotorTorque(1.0f / m->LastStepDt()) : 0.0f;
}

ENGINE_REGISTER_COMPONENT(HingeJoint2D)

}  // namespace engine
