/*
 * Runs a stage built round a tower: a successful Begin starts the tower and frees the held bodies,
 * and the first EndLeave stops the tower, ends the stage and drops the frames.
 */
#include "worlds/haidi/HaiDiShiJieTowerStage.h"

#include "engine/physics/Rigidbody2D.h"
#include "worlds/towers/FangYuTaScript.h"

namespace game {

void HaiDiShiJieTowerStage::Reflect(engine::TypeBuilder<HaiDiShiJieTowerStage>& t) {
  t.Field("MuJias", &HaiDiShiJieTowerStage::MuJias)
      .Field("fangYuTaScript", &HaiDiShiJieTowerStage::fangYuTaScript)
      .Field("rigidbody2Ds", &HaiDiShiJieTowerStage::rigidbody2Ds);
}

void HaiDiShiJieTowerStage::StartLeave() {
  if (!Begin()) return;
  TowerOn(fangYuTaScript.Get());
  Unhold(rigidbody2Ds);
}

void HaiDiShiJieTowerStage::EndLeave() {
  // Checked first so that a second call neither stops the tower nor releases the frames again.
  if (Ended()) {
    End();  // logs the repeat
    return;
  }
  TowerOff(fangYuTaScript.Get());
  End();
  Release(MuJias, "MuJias");
}

ENGINE_REGISTER_COMPONENT(HaiDiShiJieTowerStage)
ENGINE_REGISTER_COMPONENT(HaiDiShiJieLeave2)
ENGINE_REGISTER_COMPONENT(HaiDiShiJieLeave5)

}  // namespace game
