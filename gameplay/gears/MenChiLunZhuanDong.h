// The two door gears: StartTurning spins both at `Speed` degrees per second for 2.8 s of game time,
// then they stop where they are. Every start schedules its own stop, so a second start within those
// 2.8 s does not lengthen the turn. The angle carries on from where the last turn left it.
#pragma once
#include "engine/core/Component.h"

namespace game {

class MenChiLunZhuanDong : public engine::Behaviour {
  ENGINE_COMPONENT(MenChiLunZhuanDong, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MenChiLunZhuanDong>& t);

  static constexpr float kTurnSeconds = 2.8f;

  void StartTurning();
  void StopTurning() { turning_ = false; }
  bool IsTurning() const { return turning_; }
  float Angle() const { return angle_; }

  void FixedUpdate() override;

  engine::Ref<engine::GameObject> chiLun1;
  engine::Ref<engine::GameObject> chiLun2;
  float Speed = 0;

 private:
  float angle_ = 0;
  bool turning_ = false;
};

}  // namespace game
