#include "core/DestoryHelp.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void DestoryHelp::OnCollisionEnter2D(const engine::Collision2D& c) {
  // The body that ran into us, not just the child collider that touched: a projectile goes whole.
  engine::GameObject* other = c.Rigidbody() ? c.Rigidbody()->GetGameObject() : c.GetGameObject();
  if (other) engine::Destroy(other);
}

ENGINE_REGISTER_COMPONENT(DestoryHelp)

}  // namespace game
