// A wheel on a suspension (a Box2D wheel joint): the joint sits on the chassis, the wheel is the
// connected body. The wheel turns freely (or by the motor, degrees per second) and springs along the
// suspension's world angle.
#pragma once
#include "engine/physics/AnchoredJoint2D.h"

namespace engine {

class WheelJoint2D : public AnchoredJoint2D {
  ENGINE_COMPONENT(WheelJoint2D, AnchoredJoint2D)
 public:
  static void Reflect(TypeBuilder<WheelJoint2D>& t);

  JointSuspension2D Suspension() const { return suspension_; }
  void SetSuspension(JointSuspension2D s);
  bool UseMotor() const { return useMotor_; }
  void SetUseMotor(bool on);
  JointMotor2D Motor() const { return motor_; }
  void SetMotor(JointMotor2D m);

  float JointTranslation() const;
  // The wheel's turning speed relative to the chassis, degrees per second.
  float JointSpeed() const;

 protected:
  b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* connected) override;

 private:
  b2WheelJoint* Wheel() const { return static_cast<b2WheelJoint*>(joint_); }
  JointSuspension2D suspension_;
  bool useMotor_ = false;
  JointMotor2D motor_;
};

}  // namespace engine
