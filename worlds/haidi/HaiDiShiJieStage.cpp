/*
 * Shared ground of the seabed stages: default timing, the aim test for the gears, and helpers that
 * switch towers, free bodies and run gear clips. The helpers accept unset references, mostly with
 * a warning, so that a gap in the scene data does not stop a stage from ending.
 */
#include "worlds/haidi/HaiDiShiJieStage.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/emgun/DianCiPaoScript.h"
#include "worlds/towers/FangYuTaScript.h"

namespace game {

void HaiDiShiJieStage::Reflect(engine::TypeBuilder<HaiDiShiJieStage>& t) {
  t.Field("dianCiPaoScript", &HaiDiShiJieStage::dianCiPaoScript);
}

// Base constructors run first, so a stage that sets timing in its own constructor overrides these
// defaults.
HaiDiShiJieStage::HaiDiShiJieStage() {
  timing.cameraAfter = 1;
  timing.handBackAfter = 1;
  timing.inertia = true;
}

BoatTool* HaiDiShiJieStage::Tool() const { return dianCiPaoScript.Get(); }

bool HaiDiShiJieStage::GunAimsAtGear() const {
  const DianCiPaoScript* gun = dianCiPaoScript.Get();
  // No gun counts as not aimed. The comparison is strict and does not wrap: with the limit at 300,
  // a z of 310 passes while 300 and 10 do not.
  return gun && gun->GetTransform()->EulerAngles().z > kGearAngle;
}

void HaiDiShiJieStage::TowerOn(FangYuTaScript* tower) const {
  if (tower) tower->SetPaoState(PaoState::idel);
  else engine::Log::Warningf("{}: fangYuTaScript is not set; no tower attacks", Name());
}

void HaiDiShiJieStage::TowerOff(FangYuTaScript* tower) const {
  // A tower that has already died is left alone, so its death state is not entered twice.
  if (tower && tower->GetPaoState() != PaoState::death) tower->SetPaoState(PaoState::death);
}

void HaiDiShiJieStage::Release(const std::vector<engine::Ref<engine::Rigidbody2D>>& bodies, const char* field) const {
  for (const auto& b : bodies) {
    if (engine::Rigidbody2D* body = b.Get()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    else engine::Log::Warningf("{}: a body of {} is missing", Name(), field);
  }
}

// Lifts the constraints but leaves the body type as it is; unlike Release, it passes over missing
// bodies silently.
void HaiDiShiJieStage::Unhold(const std::vector<engine::Ref<engine::Rigidbody2D>>& bodies) const {
  for (const auto& b : bodies)
    if (engine::Rigidbody2D* body = b.Get()) body->SetConstraints(engine::RigidbodyConstraints2D::None);
}

void HaiDiShiJieStage::Gear(const engine::Ref<engine::SkeletonAnimation>& gear, const char* name, float timeScale) const {
  engine::SkeletonAnimation* a = gear.Get();
  if (!a) {
    engine::Log::Warningf("{}: skeletonAnimiaton_ChiLun is not set; the gear does not turn", Name());
    return;
  }
  // Written on each call, because an earlier stop may have left the scale at 0, where the clip
  // would not advance.
  a->SetTimeScale(timeScale);
  a->SetAnimation(0, name, false);
}

ENGINE_REGISTER_COMPONENT(HaiDiShiJieStage)

}  // namespace game
