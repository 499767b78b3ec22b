/*
 * Drives a tower that bobs while waiting, then jams the player's gun and hits the boat with a beam
 * before freeing both. SetPaoState starts the wait timer or the attack, and the attack's delayed
 * steps check that the state is still fire. Update handles only the bobbing and its looping sound,
 * both tied to idel. The glow is a single alpha kept in glowAlpha_, which the fades read and
 * write.
 */
#include "worlds/towers/MoFaTaScript.h"

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/laser/JiGuangPaoScript.h"
#include "gameplay/ship/JiGuangShipScript.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MoFaTaScript)

namespace {
constexpr float kBobTop = 19;
constexpr float kBobBottom = 15.7f;
}

void MoFaTaScript::Reflect(engine::TypeBuilder<MoFaTaScript>& t) {
  t.Field("GunTime", &MoFaTaScript::GunTime)
      .Field("skeletonAnimation_MoFaTa", &MoFaTaScript::skeletonAnimation_MoFaTa)
      .Field("jiGuangShipScript", &MoFaTaScript::jiGuangShipScript)
      .Field("jiGuangPaoScript", &MoFaTaScript::jiGuangPaoScript)
      .Field("YiDong", &MoFaTaScript::YiDong)
      .Field("YiDong_Up", &MoFaTaScript::YiDong_Up)
      .Field("move", &MoFaTaScript::move)
      .Field("waitTime", &MoFaTaScript::waitTime)
      .Field("particleSystem_1", &MoFaTaScript::particleSystem_1)
      .Field("particleSystem_2", &MoFaTaScript::particleSystem_2)
      .Field("particleSystem_3", &MoFaTaScript::particleSystem_3)
      .Field("m_paoState", &MoFaTaScript::m_paoState);
  t.Method("SetPaoState", &MoFaTaScript::SetPaoStateNumber)
      .Method("FireIfIdle", &MoFaTaScript::FireIfIdle)
      .Method("Die", &MoFaTaScript::Die)
      .Method("ShutDown", &MoFaTaScript::ShutDown);
}

void MoFaTaScript::SetPaoState(PaoState s) {
  if (s == m_paoState) return;
  const PaoState was = m_paoState;
  m_paoState = s;
  switch (s) {
    case PaoState::idel:
      // Armed with the present waitTime; the redraw below applies to the wait after this one.
      Invoke("FireIfIdle", waitTime);
      waitTime = static_cast<float>(RandomInclusive(13, 15));
      break;
    case PaoState::fire:
      Fire();
      break;
    case PaoState::death:
      CancelInvoke("FireIfIdle");
      if (MgrAudio* audio = App::GetMgrAudio()) audio->StopAudio("eye_light_bright", 0, false);
      // Gun and boat are held only during an attack. Since OnFireTimeout does nothing once the
      // state is death, glow, animation and release are dealt with here.
      if (was == PaoState::fire) {
        StopGlow();
        Anim("idle", true);
        AttackStep(this, 0.1f, [this] { ReleasePlayer(); });
      }
      break;
    case PaoState::none:
      break;
  }
}

void MoFaTaScript::FireIfIdle() {
  if (m_paoState == PaoState::idel) SetPaoState(PaoState::fire);
}

void MoFaTaScript::Fire() {
  if (JiGuangPaoScript* gun = jiGuangPaoScript.Get()) gun->SetCanNotFire(true);
  Anim("fashekaishi", false);
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio("eye_light_bright", false, 1, 1, nullptr, false);
  StartGlow();
  AttackStep(this, 0.5f, [this] { StartBeamLoop(); });
  // Counted from the start of the attack, not from the beam: the loop starts at 0.5 s, the hit
  // lands at 0.7 s and the attack ends at 4 s.
  AttackStep(this, 4, [this] { OnFireTimeout(); });
}

void MoFaTaScript::StartBeamLoop() {
  if (m_paoState != PaoState::fire) return;
  Anim("fashechixu", true);
  AttackStep(this, 0.2f, [this] { HitShip(); });
}

void MoFaTaScript::HitShip() {
  if (m_paoState != PaoState::fire || !GetGameObject()->ActiveInHierarchy()) return;
  if (JiGuangShipScript* boat = jiGuangShipScript.Get()) boat->OnHit();
}

void MoFaTaScript::OnFireTimeout() {
  if (m_paoState != PaoState::fire) return;
  StopGlow();
  Anim("fashejieshu", false);
  QueueIdle();
  // ReleasePlayer has no state check because it runs 0.1 s later, when the state is already idel.
  // A test for fire there would leave the gun jammed.
  AttackStep(this, 0.1f, [this] { ReleasePlayer(); });
  SetPaoState(PaoState::idel);
}

void MoFaTaScript::ReleasePlayer() {
  if (JiGuangPaoScript* gun = jiGuangPaoScript.Get()) gun->SetCanNotFire(false);
  if (JiGuangShipScript* boat = jiGuangShipScript.Get()) boat->OnHitEnd();
}

// Closes the tower's effects without touching m_paoState. The gun is freed at once, the boat 0.1 s
// later.
void MoFaTaScript::ShutDown() {
  Anim("fashejieshu", false);
  if (engine::ParticleSystem* p = particleSystem_1.Get()) p->GetGameObject()->SetActive(false);
  if (engine::ParticleSystem* p = particleSystem_2.Get()) p->GetGameObject()->SetActive(false);
  AttackStep(this, 0.1f, [this] {
    if (JiGuangShipScript* boat = jiGuangShipScript.Get()) boat->OnHitEnd();
  });
  QueueIdle();
  if (JiGuangPaoScript* gun = jiGuangPaoScript.Get()) gun->SetCanNotFire(false);
}

// Appends idle behind the closing animation, so callers must set that one first. The 0.6 s delay
// gives it time to show.
void MoFaTaScript::QueueIdle() {
  if (engine::SkeletonAnimation* a = skeletonAnimation_MoFaTa.Get()) a->AddAnimation(0, "idle", true, 0.6f);
}

void MoFaTaScript::StartGlow() {
  Glow(1);
  if (engine::ParticleSystem* p = particleSystem_2.Get()) p->SetRateOverTime(4);
  if (engine::ParticleSystem* p = particleSystem_3.Get()) p->SetRateOverTime(1);
}

void MoFaTaScript::StopGlow() {
  Glow(0);
  if (engine::ParticleSystem* p = particleSystem_2.Get()) p->SetRateOverTime(0);
  if (engine::ParticleSystem* p = particleSystem_3.Get()) p->SetRateOverTime(0);
}

// Fades from the current alpha to the target in 1 s. If an attack is cut off with the alpha at
// 0.4, the fade out starts at 0.4 and does not jump to 1 first.
void MoFaTaScript::Glow(float to) {
  engine::Ref<MoFaTaScript> self(this);
  // Ends the fade still running, or two tweens would write glowAlpha_ in turn. It works because
  // the tween below is registered under this same pointer.
  engine::Tweens::Kill(this);
  // The callbacks hold a Ref and test it on each call, so they do not use a component that has
  // gone while the fade was running.
  engine::Tweens::To([self] { return self ? self->glowAlpha_ : 0.0f; }, [self](float a) { if (self) self->WriteGlow(a); }, to, 1,
                     this);
}

void MoFaTaScript::WriteGlow(float alpha) {
  glowAlpha_ = alpha;
  // The same alpha at both ends of the gradient gives a particle one opacity for its whole life,
  // so the fade shows on the system as a whole.
  if (engine::ParticleSystem* p = particleSystem_1.Get())
    p->SetColorOverLifetime(engine::Gradient({{engine::Color::White(), 0}, {engine::Color::White(), 1}}, {{alpha, 0}, {alpha, 1}}));
}

void MoFaTaScript::Update() {
  if (m_paoState == PaoState::idel && move) {
    // The flag lets the loop start once per idle spell and not on every frame; the branch below
    // clears it when the tower leaves idel.
    if (!walkSoundOn) {
      if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio("stone_walking_loop", true, 1, 1, nullptr, false);
      walkSoundOn = true;
    }
    if (engine::GameObject* bob = YiDong.Get()) {
      engine::Transform* tr = bob->GetTransform();
      const float dy = static_cast<float>(engine::Time::DeltaTime()) * (YiDong_Up ? 1 : -1);
      tr->Translate({0, dy, 0}, true);
      const float y = tr->Position().y;
      // Each limit is tested only in the direction of travel. After a step to 19.02 the tower
      // turns down, and being still above 19 on the next frame does not turn it back up.
      if (YiDong_Up && y > kBobTop) YiDong_Up = false;
      else if (!YiDong_Up && y < kBobBottom) YiDong_Up = true;
    }
  } else if (move && walkSoundOn) {
    if (MgrAudio* audio = App::GetMgrAudio()) audio->StopAudio("stone_walking_loop", 0, false);
    walkSoundOn = false;
  }
}

void MoFaTaScript::Anim(const char* name, bool loop) {
  if (engine::SkeletonAnimation* a = skeletonAnimation_MoFaTa.Get()) a->SetAnimation(0, name, loop);
}

}  // namespace game
