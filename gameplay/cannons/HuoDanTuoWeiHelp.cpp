/*
 * Ends the shared flight on a solid collision, while the catcher is recognised both here and in
 * the inherited trigger handler.
 */
#include "gameplay/cannons/HuoDanTuoWeiHelp.h"

#include "core/GameTags.h"
#include "core/SceneObjectPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HuoDanTuoWeiHelp)

void HuoDanTuoWeiHelp::Reflect(engine::TypeBuilder<HuoDanTuoWeiHelp>& t) { t.Field("deal", &HuoDanTuoWeiHelp::deal); }

void HuoDanTuoWeiHelp::OnCollisionEnter2D(const engine::Collision2D& c) {
  engine::Collider2D* other = c.Collider();
  if (CatchIfCatcher(other)) return;
  // The flag keeps several contacts of one flight from spawning several bursts.
  if (deal || !other || !other->CompareTag(GameTags::DiaoXiang)) return;
  deal = true;
  // A null spawn costs only the burst; the shell goes back either way.
  if (engine::GameObject* boom = SceneObjectPool::Instance().Spawn("boom"))
    boom->GetTransform()->SetPositionAndRotation(GetTransform()->Position(), GetTransform()->Rotation());
  ReturnToPool();
}

}  // namespace game
