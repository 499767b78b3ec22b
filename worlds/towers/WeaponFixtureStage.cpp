/*
 * Arms whichever guns the scene has and then switches on its towers, all in one pass at Start.
 * Every reference may be empty and is then skipped, so one stage serves scenes with a single gun
 * or a single kind of tower.
 */
#include "worlds/towers/WeaponFixtureStage.h"

#include "gameplay/emgun/DianCiPaoScript.h"
#include "gameplay/laser/JiGuangPaoScript.h"
#include "worlds/towers/FangYuTaScript.h"
#include "worlds/towers/MoFaTaScript.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WeaponFixtureStage)

void WeaponFixtureStage::Reflect(engine::TypeBuilder<WeaponFixtureStage>& t) {
  t.Field("laser", &WeaponFixtureStage::laser)
      .Field("emgun", &WeaponFixtureStage::emgun)
      .Field("seabedTowers", &WeaponFixtureStage::seabedTowers)
      .Field("caveTowers", &WeaponFixtureStage::caveTowers);
}

void WeaponFixtureStage::Start() {
  if (JiGuangPaoScript* gun = laser.Get()) {
    gun->AddFingerHandlers();
    gun->SetState(JiGuangPaoScript::State::Idle);
  }
  if (DianCiPaoScript* gun = emgun.Get()) {
    gun->AddFingerHandlers();
    gun->SetState(DianCiPaoScript::State::Idle);
  }
  // From idel on, the towers time their own attacks; this stage does not touch them again.
  for (auto& t : seabedTowers)
    if (FangYuTaScript* tower = t.Get()) tower->SetPaoState(PaoState::idel);
  for (auto& t : caveTowers)
    if (MoFaTaScript* tower = t.Get()) tower->SetPaoState(PaoState::idel);
}

}  // namespace game
