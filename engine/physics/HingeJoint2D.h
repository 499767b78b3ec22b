// Pins the two bodies together at the anchors and lets them turn: a Box2D revolute joint, with
// optional angle limits (degrees, from the angle between the bodies when the joint was made) and a
// motor (degrees per second).
#pragma once
#include "engine/physics/AnchoredJoint2D.h"

namespace engine {

class HingeJoint2D : public AnchoredJoint2D {
  ENGINE_COMPONENT(HingeJoint2D, AnchoredJoint2D)
 public:
  static void Reflect(TypeBuilder<HingeJoint2D>& t);

  bool UseMotor() const { return useMotor_; }
  void SetUseMotor(bool on);
  JointMotor2D Motor() const { return motor_; }
  void SetMotor(JointMotor2D m);
  bool UseLimits() const { return useLimits_; }
  void SetUseLimits(bool on);
  JointAngleLimits2D Limits() const { return limits_; }
  void SetLimits(JointAngleLimits2D l);

  // The connected body's angle relative to the own one, minus the angle when made (degrees).
  float JointAngle() const;
  float JointSpeed() const;
  float ReferenceAngle() const;
  float MotorTorque() const;

 protected:
  b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* connected) override;

 private:
  b2RevoluteJoint* Revolute() const { return static_cast<b2RevoluteJoint*>(joint_); }
  bool useMotor_ = false;
  JointMotor2D motor_;
  bool useLimits_ = false;
  JointAngleLimits2D limits_;
};

}  // namespace engine
