// A boat-mounted tool that a stage arms and disarms: the iron and fireball cannons, the water gun,
// the laser, the electromagnetic gun and the robot arm. Arming subscribes the tool to the touch hub
// and puts it in its ready state; disarming unsubscribes it and leaves it off. Arming an armed tool
// does nothing (the hub would otherwise call it twice per touch); disarming always runs.
#pragma once

namespace game {

class BoatTool {
 public:
  virtual ~BoatTool() = default;
  void Arm() {
    if (armed_) return;
    armed_ = true;
    OnArm();
  }
  void Disarm() {
    armed_ = false;
    OnDisarm();
  }
  bool Armed() const { return armed_; }

 protected:
  virtual void OnArm() = 0;
  virtual void OnDisarm() = 0;

 private:
  bool armed_ = false;
};

}  // namespace game
