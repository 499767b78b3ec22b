// Lets the bodies slide along one line and not turn against each other (a Box2D prismatic joint).
// The line runs at "angle" degrees in the world when the joint is made (with "autoConfigureAngle",
// along the line from the anchor to the connected anchor); limits are in units along it, the motor in
// units per second with "maxMotorTorque" as its force.
#pragma once
#include "engine/physics/AnchoredJoint2D.h"

namespace engine {

class SliderJoint2D : public AnchoredJoint2D {
  ENGINE_COMPONENT(SliderJoint2D, AnchoredJoint2D)
 public:
  static void Reflect(TypeBuilder<SliderJoint2D>& t);

  float Angle() const { return angle_; }
  // Turns automatic angle off.
  void SetAngle(float deg);
  bool AutoConfigureAngle() const { return autoConfigureAngle_; }
  void SetAutoConfigureAngle(bool on);
  bool UseMotor() const { return useMotor_; }
  void SetUseMotor(bool on);
  JointMotor2D Motor() const { return motor_; }
  void SetMotor(JointMotor2D m);
  bool UseLimits() const { return useLimits_; }
  void SetUseLimits(bool on);
  JointTranslationLimits2D Limits() const { return limits_; }
  void SetLimits(JointTranslationLimits2D l);

  float JointTranslation() const;
  float JointSpeed() const;

 protected:
  b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* connected) override;

 private:
  b2PrismaticJoint* Prismatic() const { return static_cast<b2PrismaticJoint*>(joint_); }
  bool autoConfigureAngle_ = true;
  float angle_ = 0;
  bool useMotor_ = false;
  JointMotor2D motor_;
  bool useLimits_ = false;
  JointTranslationLimits2D limits_;
};

}  // namespace engine
