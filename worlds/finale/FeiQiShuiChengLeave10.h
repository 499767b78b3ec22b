// The water city's finale, started by the robot arm after the last stage: the boat sails to
// `targetPos` on the push alone; on arrival the chest's platform `MovePos` comes down while the
// three gears turn at 50°/s with their sound. Below local y 24 the platform stops, the chest
// sparkles, idles, takes taps and opens 1 s later.
#pragma once
#include "engine/core/GameObject.h"
#include "worlds/finale/SailingChestFinale.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class FeiQiShuiChengLeave10 : public SailingChestFinale {
  ENGINE_COMPONENT(FeiQiShuiChengLeave10, SailingChestFinale)
 public:
  static void Reflect(engine::TypeBuilder<FeiQiShuiChengLeave10>& t);

  static constexpr float kGearSpeed = 50;
  static constexpr float kStopBelowY = 24;
  static constexpr float kOpenAfter = 1;

  void EndLeave();
  void Update() override;
  float GearAngle() const { return angle_; }

  engine::Ref<engine::GameObject> ChiLun1, ChiLun2, ChiLun3;
  engine::Ref<engine::Rigidbody2D> MovePos;
  // The platform is coming down.
  bool Check = false;

 protected:
  const Timing& GetTiming() const override;
  bool SailWithoutDrive() const override { return true; }
  void Arrive() override { StartChestDrop(); }

 private:
  void StartChestDrop();
  float angle_ = 0;
  bool gearSound_ = false;
};

}  // namespace game
