/*
 * Drives a tower that repeatedly jams the player's gun, stuns the boat and then frees both, until
 * it is killed or tilts too far. SetPaoState is the hub: idel starts a named timer, fire starts a
 * chain of delayed steps, and death cancels the timer and cuts an attack short. The steps that hit
 * the boat or end the attack check for fire first, so a death in between disarms them.
 */
#include "worlds/towers/FangYuTaScript.h"

#include <cmath>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/emgun/DianCiPaoScript.h"
#include "gameplay/ship/DianCiPaoShipScript.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FangYuTaScript)

void FangYuTaScript::Reflect(engine::TypeBuilder<FangYuTaScript>& t) {
  t.Field("GunTime", &FangYuTaScript::GunTime)
      .Field("skeletonAnimation_FangYuTa", &FangYuTaScript::skeletonAnimation_FangYuTa)
      .Field("dianCiPaoShipScript", &FangYuTaScript::dianCiPaoShipScript)
      .Field("dianCiPaoScript", &FangYuTaScript::dianCiPaoScript)
      .Field("particleSystem_quan", &FangYuTaScript::particleSystem_quan)
      .Field("CheckDeath", &FangYuTaScript::CheckDeath)
      .Field("waitTime", &FangYuTaScript::waitTime)
      .Field("m_paoState", &FangYuTaScript::m_paoState);
  t.Method("SetPaoState", &FangYuTaScript::SetPaoStateNumber).Method("FireIfIdle", &FangYuTaScript::FireIfIdle);
}

void FangYuTaScript::SetPaoState(PaoState s) {
  if (s == m_paoState) return;
  const PaoState was = m_paoState;
  m_paoState = s;
  switch (s) {
    case PaoState::idel:
      // The timer takes the current waitTime before the next line redraws it. Starting from 4, the
      // attack begins at 4 s and ends at 8 s, release and idel follow at 8.5 s, and the next
      // attack comes 13 to 15 s later.
      Invoke("FireIfIdle", waitTime);
      waitTime = static_cast<float>(RandomInclusive(13, 15));
      break;
    case PaoState::fire:
      Fire();
      break;
    case PaoState::death:
      CancelInvoke("FireIfIdle");
      // Only an attacking tower holds the gun and the boat, so one killed while waiting has
      // nothing to release. OnFireTimeout will now return early, which is why its clean-up is
      // repeated here.
      if (was == PaoState::fire) {
        if (MgrAudio* audio = App::GetMgrAudio()) audio->StopAudio("magnetic_shot", 0, false);
        Anim("idle", true);
        Ring(0);
        AttackStep(this, 0.5f, [this] { ReleasePlayer(); });
      }
      break;
    case PaoState::none:
      break;
  }
}

void FangYuTaScript::FireIfIdle() {
  if (m_paoState == PaoState::idel) SetPaoState(PaoState::fire);
}

void FangYuTaScript::Fire() {
  if (DianCiPaoScript* gun = dianCiPaoScript.Get()) gun->SetCanNotFire(true);
  Ring(1.2f);
  Anim("attack", true);
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio("magnetic_shot", false, 1, 1, nullptr, false);
  AttackStep(this, 0.25f, [this] { ScheduleHit(); });
  AttackStep(this, 4, [this] { OnFireTimeout(); });
}

void FangYuTaScript::ScheduleHit() {
  if (m_paoState != PaoState::fire) return;
  // Added to the 0.25 s already passed, this puts the hit 1.75 s into the attack.
  AttackStep(this, 1.5f, [this] { HitShip(); });
}

void FangYuTaScript::HitShip() {
  if (m_paoState != PaoState::fire || !GetGameObject()->ActiveInHierarchy()) return;
  if (DianCiPaoShipScript* boat = dianCiPaoShipScript.Get()) boat->OnHit();
}

void FangYuTaScript::OnFireTimeout() {
  if (m_paoState != PaoState::fire) return;
  if (MgrAudio* audio = App::GetMgrAudio()) audio->StopAudio("magnetic_shot", 0, false);
  Anim("idle", true);
  Ring(0);
  // The state stays fire for this last half second, so the next wait is not armed before the
  // release.
  AttackStep(this, 0.5f, [this] { EndFire(); });
}

void FangYuTaScript::EndFire() {
  // Done before the state check, so gun and boat are freed even if the state changed meanwhile.
  ReleasePlayer();
  if (m_paoState == PaoState::fire) SetPaoState(PaoState::idel);
}

void FangYuTaScript::ReleasePlayer() {
  if (DianCiPaoScript* gun = dianCiPaoScript.Get()) gun->SetCanNotFire(false);
  if (DianCiPaoShipScript* boat = dianCiPaoShipScript.Get()) boat->OnHitEnd();
}

void FangYuTaScript::Update() {
  if (m_paoState != PaoState::idel && m_paoState != PaoState::fire) return;
  float z = GetTransform()->EulerAngles().z;
  // Maps 0 to 360 onto -180 to 180, so a small lean either way stays small. With CheckDeath 3, a
  // reading of 358 becomes -2 and the tower stands, while 356 becomes -4 and kills it.
  if (z > 180) z -= 360;
  if (std::fabs(z) > CheckDeath) SetPaoState(PaoState::death);
}

void FangYuTaScript::Ring(float rate) {
  if (engine::ParticleSystem* p = particleSystem_quan.Get()) p->SetRateOverTime(rate);
}

void FangYuTaScript::Anim(const char* name, bool loop) {
  if (engine::SkeletonAnimation* a = skeletonAnimation_FangYuTa.Get()) a->SetAnimation(0, name, loop);
}

}  // namespace game
