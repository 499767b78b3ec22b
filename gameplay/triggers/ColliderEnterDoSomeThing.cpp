/*
 * Subscribes to the contact relay in Awake and, on a matching contact, raises the scene event and
 * then disables its own collider. The tag test and the switch-off are the shared helpers of the
 * trigger components, steered by the two designer fields.
 */
#include "gameplay/triggers/ColliderEnterDoSomeThing.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/relays/Collider2DEvent.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ColliderEnterDoSomeThing)

void ColliderEnterDoSomeThing::Reflect(engine::TypeBuilder<ColliderEnterDoSomeThing>& t) {
  t.Field("m_event", &ColliderEnterDoSomeThing::m_event)
      .Field("m_Tag", &ColliderEnterDoSomeThing::m_Tag)
      .Field("colliderType", &ColliderEnterDoSomeThing::colliderType);
}

void ColliderEnterDoSomeThing::Awake() {
  if (auto* relay = Collider2DEvent::Get(GetGameObject()))
    relay->Event_ColliderEnter2D.Add(this, &ColliderEnterDoSomeThing::OnTaggedCollision);
}

void ColliderEnterDoSomeThing::OnTaggedCollision(engine::GameObject*, const engine::Collision2D& collision) {
  // The tag is read from the other body's object (the collider's own when it has no body).
  engine::GameObject* other = nullptr;
  if (engine::Rigidbody2D* body = collision.Rigidbody()) other = body->GetGameObject();
  else if (engine::Collider2D* c = collision.Collider()) other = c->GetGameObject();
  // With neither body nor collider, other stays null and matches nothing, so the shot is not used
  // up.
  if (!MatchesTag(other, m_Tag)) return;
  m_event.Invoke();
  // Runs after the event, so listeners still find the collider as it was.
  DisableOwnCollider(GetGameObject(), colliderType, "ColliderEnterDoSomeThing");
}

}  // namespace game
