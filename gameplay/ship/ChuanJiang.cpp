/*
 * Spins its own transform from the velocity of a separately assigned body, and stands still while
 * that body is unset.
 */
#include "gameplay/ship/ChuanJiang.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void ChuanJiang::Reflect(engine::TypeBuilder<ChuanJiang>& t) { t.Field("ShipRdby2d", &ChuanJiang::ShipRdby2d); }

void ChuanJiang::FixedUpdate() {
  engine::Rigidbody2D* body = ShipRdby2d.Get();
  if (!body) return;
  GetTransform()->Rotate({0, 0, -body->Velocity().x});
}

ENGINE_REGISTER_COMPONENT(ChuanJiang)

}  // namespace game
