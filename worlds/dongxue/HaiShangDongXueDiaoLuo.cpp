/*
 * Turns a resting block into a falling one. Drop does its work once, guarded by dropped_, and
 * changes the colliders before it sets up the body.
 */
#include "worlds/dongxue/HaiShangDongXueDiaoLuo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void HaiShangDongXueDiaoLuo::Reflect(engine::TypeBuilder<HaiShangDongXueDiaoLuo>& t) {
  t.Field("m_polygonCollider2D", &HaiShangDongXueDiaoLuo::m_polygonCollider2D)
      .Field("m_edgeCollider2D", &HaiShangDongXueDiaoLuo::m_edgeCollider2D);
  t.Method("Drop", &HaiShangDongXueDiaoLuo::Drop);
}

void HaiShangDongXueDiaoLuo::Drop() {
  if (dropped_) {
    engine::Log::Infof("{}: Drop again; the block is falling already", Name());
    return;
  }
  dropped_ = true;
  // The polygon goes on before the edge goes off, so a block with both set is not left without a
  // collider between the two calls.
  if (engine::PolygonCollider2D* p = m_polygonCollider2D.Get()) p->SetEnabled(true);
  if (engine::EdgeCollider2D* e = m_edgeCollider2D.Get()) e->SetEnabled(false);
  engine::Rigidbody2D* body = GetComponent<engine::Rigidbody2D>();
  // A body already on the object is reused; one is added only if there is none.
  if (!body) body = GetGameObject()->AddComponent<engine::Rigidbody2D>();
  body->SetBodyType(engine::RigidbodyType2D::Dynamic);
  // Automatic mass must be off, or the mass would come from the colliders instead of kMass.
  body->SetUseAutoMass(false);
  body->SetMass(kMass);
  body->WakeUp();
}

ENGINE_REGISTER_COMPONENT(HaiShangDongXueDiaoLuo)

}  // namespace game
