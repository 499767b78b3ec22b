/*
 * Turns the gear in FixedUpdate while move is set; the stage's two events switch that flag through
 * StartTurning and StopTurning. Awake subscribes to them and OnDestroy unsubscribes, so the stage
 * keeps no callback to a destroyed gear.
 */
#include "worlds/shuicheng/ChiLunScript.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "worlds/shuicheng/FeiQiShuiChengLeave9.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ChiLunScript)

void ChiLunScript::Reflect(engine::TypeBuilder<ChiLunScript>& t) {
  t.Field("feiQiShuiChengLeave9", &ChiLunScript::feiQiShuiChengLeave9)
      .Field("foce", &ChiLunScript::foce)
      .Field("move", &ChiLunScript::move);
  t.Method("StartTurning", &ChiLunScript::StartTurning).Method("StopTurning", &ChiLunScript::StopTurning);
}

void ChiLunScript::Awake() {
  // Starting from the placed rotation keeps the first step from snapping the gear to zero.
  angle_ = GetTransform()->LocalEulerAngles().z;
  FeiQiShuiChengLeave9* stage = feiQiShuiChengLeave9.Get();
  if (!stage) {
    engine::Log::Warningf("ChiLunScript \"{}\": feiQiShuiChengLeave9 is not set; the gear never turns", Name());
    return;
  }
  stage->chiLunZhuan.Add(this, &ChiLunScript::StartTurning);
  stage->chiLunStop.Add(this, &ChiLunScript::StopTurning);
}

void ChiLunScript::OnDestroy() {
  // The stage may be gone before the gear, and then there is nothing to unsubscribe from.
  if (FeiQiShuiChengLeave9* stage = feiQiShuiChengLeave9.Get()) {
    stage->chiLunZhuan.Remove(this, &ChiLunScript::StartTurning);
    stage->chiLunStop.Remove(this, &ChiLunScript::StopTurning);
  }
}

void ChiLunScript::FixedUpdate() {
  if (!move) return;
  // At 90 degrees a second and a 0.02 s step this adds 1.8 degrees. The sum is kept here and not
  // read back from the transform.
  angle_ += static_cast<float>(engine::Time::FixedDeltaTime()) * foce;
  GetTransform()->SetLocalEulerAngles({0, 0, angle_});
}

}  // namespace game
