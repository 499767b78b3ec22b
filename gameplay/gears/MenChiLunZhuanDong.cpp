/*
 * Turns two objects about z by one shared angle, which grows in fixed steps while a flag raised by
 * StartTurning stays up; a delayed call lowers it again.
 */
#include "gameplay/gears/MenChiLunZhuanDong.h"

#include "core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MenChiLunZhuanDong)

void MenChiLunZhuanDong::Reflect(engine::TypeBuilder<MenChiLunZhuanDong>& t) {
  t.Field("chiLun1", &MenChiLunZhuanDong::chiLun1)
      .Field("chiLun2", &MenChiLunZhuanDong::chiLun2)
      .Field("Speed", &MenChiLunZhuanDong::Speed);
  t.Method("StartTurning", &MenChiLunZhuanDong::StartTurning).Method("StopTurning", &MenChiLunZhuanDong::StopTurning);
}

void MenChiLunZhuanDong::StartTurning() {
  turning_ = true;
  After(kTurnSeconds, [this] { StopTurning(); });
}

void MenChiLunZhuanDong::FixedUpdate() {
  if (!turning_) return;
  // At Speed 100 and a step of 0.02 s this adds 2 degrees; the sum is not wrapped at 360.
  angle_ += static_cast<float>(engine::Time::FixedDeltaTime()) * Speed;
  // The rotation is absolute, so both gears match and any x or y tilt becomes 0.
  for (auto* gear : {chiLun1.Get(), chiLun2.Get()})
    if (gear) gear->GetTransform()->SetEulerAngles({0, 0, angle_});
}

}  // namespace game
