/*
 * Gives the sea-cave stages their common timing, their laser as the tool of the Stage base, and
 * null-tolerant helpers for treasures and blocks. The tower variant adds a boat fallback in Awake,
 * starts the tower from the OnArmed hook, and offers TowerDeath and HitEnd for derived stages to
 * call.
 */
#include "worlds/dongxue/HaiShangDongXueStage.h"

#include "engine/core/Log.h"
#include "gameplay/laser/JiGuangPaoScript.h"
#include "gameplay/ship/JiGuangShipScript.h"
#include "worlds/dongxue/HaiShangDongXueDiaoLuo.h"
#include "worlds/dongxue/HaiShangDongXueShouJi.h"
#include "worlds/towers/MoFaTaScript.h"

namespace game {

void HaiShangDongXueStage::Reflect(engine::TypeBuilder<HaiShangDongXueStage>& t) {
  t.Field("jiGuangPaoScript", &HaiShangDongXueStage::jiGuangPaoScript);
}

// A derived stage's constructor runs after this one, so it can replace single values and keep the
// rest.
HaiShangDongXueStage::HaiShangDongXueStage() {
  timing.cameraAfter = 1;
  timing.handBackAfter = 1;
  timing.inertia = true;
  timing.removeAfter = kRemoveAfter;
}

BoatTool* HaiShangDongXueStage::Tool() const { return jiGuangPaoScript.Get(); }

void HaiShangDongXueStage::Collect(const engine::Ref<HaiShangDongXueShouJi>& treasure, float seconds) {
  // Zero or less collects inside this call, before the caller's next step, without going through a
  // timer.
  if (seconds <= 0) {
    if (HaiShangDongXueShouJi* t = treasure.Get()) t->Collect();
    return;
  }
  // The Ref is captured by value because the parameter is only a reference; it is resolved again
  // when the step runs, so a treasure gone by then is skipped.
  After(seconds, [treasure] {
    if (HaiShangDongXueShouJi* t = treasure.Get()) t->Collect();
  });
}

void HaiShangDongXueStage::Drop(const engine::Ref<HaiShangDongXueDiaoLuo>& block) {
  if (HaiShangDongXueDiaoLuo* b = block.Get()) b->Drop();
}

void HaiShangDongXueTowerStage::Reflect(engine::TypeBuilder<HaiShangDongXueTowerStage>& t) {
  t.Field("moFaTaScript", &HaiShangDongXueTowerStage::moFaTaScript)
      .Field("jiGuangShipScript", &HaiShangDongXueTowerStage::jiGuangShipScript);
}

void HaiShangDongXueTowerStage::Awake() {
  if (!ship && jiGuangShipScript) ship = engine::Ref<Ship>(jiGuangShipScript.Get());
}

// A missing tower costs a warning here and is passed over silently in TowerDeath, so the stage can
// still run to its end.
void HaiShangDongXueTowerStage::OnArmed() {
  if (MoFaTaScript* tower = moFaTaScript.Get()) tower->SetPaoState(PaoState::idel);
  else engine::Log::Warningf("{}: moFaTaScript is not set; the stage has no tower", Name());
}

void HaiShangDongXueTowerStage::TowerDeath() {
  if (MoFaTaScript* tower = moFaTaScript.Get()) tower->SetPaoState(PaoState::death);
}

void HaiShangDongXueTowerStage::HitEnd() {
  if (JiGuangShipScript* boat = jiGuangShipScript.Get()) boat->OnHitEnd();
}

ENGINE_REGISTER_COMPONENT(HaiShangDongXueStage)
ENGINE_REGISTER_COMPONENT(HaiShangDongXueTowerStage)

}  // namespace game
