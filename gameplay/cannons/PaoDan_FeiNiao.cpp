/*
 * Runs the shared flight without a cannon: Start passes the shell's own reflected fields to
 * Launch, which enables the collider and clears deal before the base plans the arc. A solid
 * collision then closes the flight with a burst and a sound.
 */
#include "gameplay/cannons/PaoDan_FeiNiao.h"

#include <string>

#include "core/App.h"
#include "core/GameTags.h"
#include "core/MgrAudio.h"
#include "core/SceneObjectPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PaoDan_FeiNiao)

void PaoDan_FeiNiao::Reflect(engine::TypeBuilder<PaoDan_FeiNiao>& t) {
  t.Field("circleCollider2D", &PaoDan_FeiNiao::circleCollider2D).Field("deal", &PaoDan_FeiNiao::deal);
}

void PaoDan_FeiNiao::Awake() {
  // A collider already assigned is kept; finding none is allowed, as Launch checks for it.
  if (!circleCollider2D) circleCollider2D = GetGameObject()->GetComponent<engine::CircleCollider2D>();
}

// targetpos is a world point, since the arc is planned from the shell's world position.
void PaoDan_FeiNiao::Start() { Launch(targetpos, ShotSpeed); }

void PaoDan_FeiNiao::Launch(engine::Vector3 target, float speed) {
  if (engine::CircleCollider2D* c = circleCollider2D.Get()) c->SetEnabled(true);
  // Must be cleared for each flight, or the collision handler would ignore the next target.
  deal = false;
  BallisticShell::Launch(target, speed);
}

void PaoDan_FeiNiao::OnCollisionEnter2D(const engine::Collision2D& c) {
  engine::Collider2D* other = c.Collider();
  if (CatchIfCatcher(other)) return;
  if (deal || !other || !other->CompareTag(GameTags::DiaoXiang)) return;
  deal = true;
  engine::GameObject* boom = SceneObjectPool::Instance().Spawn("boom");
  // The variant range 1 to 2 is half-open: always "cannon_hit1".
  if (MgrAudio* audio = App::GetMgrAudio())
    audio->PlayAudio("cannon_hit" + std::to_string(engine::Random::Range(1, 2)), false, 1, 1, nullptr, false);
  // A null spawn skips only the burst; the shell still goes back.
  if (boom) boom->GetTransform()->SetPositionAndRotation(GetTransform()->Position(), engine::Quaternion::Identity());
  ReturnToPool();
}

}  // namespace game
