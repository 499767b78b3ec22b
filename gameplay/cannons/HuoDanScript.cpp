/*
 * Handles the fireball's hits as triggers: the catcher is tried first, then four target tags, and
 * an accepted contact plays sounds, spawns the burst at the shell's pose and returns the shell.
 * The deal flag closes the flight to further hits until Launch opens it again. Sound and burst are
 * each optional, so lacking either still ends with the shell sent back.
 */
#include "gameplay/cannons/HuoDanScript.h"

#include "core/App.h"
#include "core/GameTags.h"
#include "core/MgrAudio.h"
#include "core/SceneObjectPool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "gameplay/cannons/ShellHits.h"
#include "gameplay/vines/TengWanItemScript.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HuoDanScript)

void HuoDanScript::Reflect(engine::TypeBuilder<HuoDanScript>& t) {
  t.Field("burstAnimation", &HuoDanScript::burstAnimation).Field("deal", &HuoDanScript::deal);
}

void HuoDanScript::Launch(engine::Vector3 target, float speed) {
  // A left-over true would make a reused shell pass through its targets without bursting.
  deal = false;
  BallisticShell::Launch(target, speed);
}

void HuoDanScript::OnTriggerEnter2D(engine::Collider2D* other) {
  if (CatchIfCatcher(other)) return;
  if (deal || !other) return;
  const bool vine = other->CompareTag(GameTags::TengWan);
  if (!vine && !other->CompareTag(GameTags::DiaoXiang) && !other->CompareTag(GameTags::ShiTou) &&
      !other->CompareTag(GameTags::ShiZhu))
    return;
  // Set before Hit runs, so a contact raised while this one is handled is ignored.
  deal = true;
  MgrAudio* audio = App::GetMgrAudio();
  if (vine) {
    // A collider may carry the vine tag without this component: the shell still bursts, but no
    // segment is hit.
    if (auto* segment = other->GetGameObject()->GetComponent<TengWanItemScript>()) {
      segment->Hit();
      if (audio) audio->PlayAudio("fireball_burn", false, 1, 1, nullptr, false);
    }
  }
  if (audio) audio->PlayRandom(shell_hits::kCannonHits, false);
  if (engine::GameObject* burst = SceneObjectPool::Instance().Spawn("boom_huodan")) {
    burst->GetTransform()->SetPositionAndRotation(GetTransform()->Position(), GetTransform()->Rotation());
    if (auto* anim = burst->GetComponentInChildren<engine::SkeletonAnimation>()) anim->SetAnimation(0, burstAnimation, false);
    else engine::Log::Warningf("HuoDanScript \"{}\": the \"boom_huodan\" template has no skeleton to play", Name());
  }
  ReturnToPool();
}

}  // namespace game
