/*
 * Drives a flower that bites while the boat is near. Visibility and trigger events choose the
 * state, Update counts down to a bite in Active, and a timer leads from the bite back to Active.
 */
#include "worlds/props/ShiRenHuaScript.h"

#include "core/SoundVariant.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/relays/Collider2DEvent.h"
#include "gameplay/relays/VisibleEvent.h"
#include "worlds/props/PropSounds.h"

namespace game {

using FS = ShiRenHuaScript::FlowerState;

void ShiRenHuaScript::Reflect(engine::TypeBuilder<ShiRenHuaScript>& t) {
  t.Field("m_Active", &ShiRenHuaScript::m_Active)
      .Field("activeTime", &ShiRenHuaScript::activeTime)
      .Field("skeletonAnimation", &ShiRenHuaScript::skeletonAnimation)
      .Field("m_rigidbody2D", &ShiRenHuaScript::m_rigidbody2D)
      .Field("m_huaState", &ShiRenHuaScript::m_huaState);
}

void ShiRenHuaScript::Awake() {
  if (auto* relay = VisibleEvent::Get(GetGameObject())) {
    relay->Event_BecameVisible.Add(this, &ShiRenHuaScript::OnVisible);
    relay->Event_BecameInvisible.Add(this, &ShiRenHuaScript::OnInvisible);
  }
  if (auto* relay = Collider2DEvent::Get(GetGameObject())) {
    relay->Event_TriggerEnter2D.Add(this, &ShiRenHuaScript::OnEnter);
    relay->Event_TriggerExit2D.Add(this, &ShiRenHuaScript::OnExit);
  }
}

void ShiRenHuaScript::OnEnter(engine::GameObject*, engine::Collider2D* other) {
  if (props::Tagged(other, "Ship")) SetState(FS::Active);
}

void ShiRenHuaScript::OnExit(engine::GameObject*, engine::Collider2D* other) {
  // This also applies during a bite; the pending BackToActive then finds Idle and does nothing.
  if (props::Tagged(other, "Ship")) SetState(FS::Idle);
}

void ShiRenHuaScript::Update() {
  if (m_huaState != FS::Active) return;
  // Counts only in Active and keeps its value when the boat leaves. Starting from 0, the first
  // bite comes on the first frame with time passed.
  activeTime -= static_cast<float>(engine::Time::DeltaTime());
  if (activeTime >= 0) return;
  SetState(FS::Yao);
  // Gives 1 to 4 s, counted from the return to Active: a draw of 4 puts the bites about 4.6 s
  // apart.
  activeTime = static_cast<float>(engine::Random::Range(1, 5));
}

void ShiRenHuaScript::SetState(FlowerState s) {
  if (s == m_huaState) return;
  engine::SkeletonAnimation* anim = skeletonAnimation.Get();
  switch (s) {
    case FS::Idle:
    case FS::Active:
      // Queued behind the current animation rather than replacing it, so a running "yao" is not
      // cut short.
      if (anim) anim->AddAnimation(0, "idle", true, 0);
      break;
    case FS::Yao:
      if (anim) anim->SetAnimation(0, "yao", false);
      props::PlayOneShot(SoundVariant("cannibal_flower_bite", 1, 3));
      if (engine::Rigidbody2D* body = m_rigidbody2D.Get())
        body->AddForce({static_cast<float>(engine::Random::Range(-1, 1)), 3}, engine::ForceMode2D::Impulse);
      After(kBiteLength, [this] { BackToActive(); });
      break;
    case FS::None:
      break;
  }
  // Written last; the early return above compares against the old state.
  m_huaState = s;
}

void ShiRenHuaScript::BackToActive() {
  // Guards against a flower that went idle or off screen during the bite.
  if (m_huaState == FS::Yao) SetState(FS::Active);
}

ENGINE_REGISTER_COMPONENT(ShiRenHuaScript)

}  // namespace game
