#include "gameplay/gears/MenChiLunZhuanDong.h"

#include "core/App.h"
#include "core/MgrTool.h"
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
  engine::Ref<MenChiLunZhuanDong> self(this);
  auto stop = [self] { if (self) self->StopTurning(); };
  if (MgrTool* tool = App::GetMgrTool()) tool->DelayCall(kTurnSeconds, stop);
  else StartRoutine(MgrTool::DelayCallRoutine(kTurnSeconds, stop));  // no root object: keep the stop on ourselves
}

void MenChiLunZhuanDong::FixedUpdate() {
  if (!turning_) return;
  angle_ += static_cast<float>(engine::Time::FixedDeltaTime()) * Speed;
  for (auto* gear : {chiLun1.Get(), chiLun2.Get()})
    if (gear) gear->GetTransform()->SetEulerAngles({0, 0, angle_});
}

}  // namespace game
