/*
 * Joins the shared flight to solid collisions: Launch opens it by enabling the collider and
 * clearing deal, and the first accepted hit closes it. Burst, animation and sound do not depend on
 * one another, so lacking one of them still sends the shell back.
 */
#include "gameplay/cannons/PaoDanScript.h"

#include "core/App.h"
#include "core/GameTags.h"
#include "core/MgrAudio.h"
#include "core/SceneObjectPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "gameplay/cannons/BoomAnim.h"
#include "gameplay/cannons/ShellHits.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PaoDanScript)

void PaoDanScript::Reflect(engine::TypeBuilder<PaoDanScript>& t) {
  t.Field("circleCollider2D", &PaoDanScript::circleCollider2D).Field("deal", &PaoDanScript::deal);
}

void PaoDanScript::Awake() {
  // A collider already assigned is kept. The lookup may find none, and Launch then skips the
  // enabling.
  if (!circleCollider2D) circleCollider2D = GetGameObject()->GetComponent<engine::CircleCollider2D>();
}

void PaoDanScript::Launch(engine::Vector3 target, float speed) {
  // Done on every launch because a pooled shell keeps the state its last flight left.
  if (engine::CircleCollider2D* c = circleCollider2D.Get()) c->SetEnabled(true);
  deal = false;
  BallisticShell::Launch(target, speed);
}

void PaoDanScript::OnCollisionEnter2D(const engine::Collision2D& c) {
  engine::Collider2D* other = c.Collider();
  if (CatchIfCatcher(other)) return;
  if (deal || !other || !other->CompareTag(GameTags::DiaoXiang)) return;
  deal = true;
  engine::GameObject* boom = SceneObjectPool::Instance().Spawn("boom");
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayRandom(shell_hits::kCannonHits, false);
  if (boom) {
    // Identity drops the shell's nose angle, so the burst is not tilted along the flight path.
    boom->GetTransform()->SetPositionAndRotation(GetTransform()->Position(), engine::Quaternion::Identity());
    if (auto* anim = boom->GetComponent<BoomAnim>()) anim->Play();
    else engine::Log::Warningf("PaoDanScript \"{}\": the \"boom\" template has no BoomAnim", Name());
  }
  ReturnToPool();
}

}  // namespace game
