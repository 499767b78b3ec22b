/*
 * Subscribes to the object's trigger relay in Awake; a matching entry raises the scene event and
 * then, by default, disables the collider.
 */
#include "gameplay/triggers/TriggerDoSomeThing.h"

#include "engine/physics/Collider2D.h"
#include "gameplay/relays/Collider2DEvent.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TriggerDoSomeThing)

void TriggerDoSomeThing::Reflect(engine::TypeBuilder<TriggerDoSomeThing>& t) {
  t.Field("m_event", &TriggerDoSomeThing::m_event)
      .Field("no_enabled", &TriggerDoSomeThing::no_enabled)
      .Field("m_Tag", &TriggerDoSomeThing::m_Tag)
      .Field("colliderType", &TriggerDoSomeThing::colliderType);
}

void TriggerDoSomeThing::Awake() {
  if (auto* relay = Collider2DEvent::Get(GetGameObject())) relay->Event_TriggerEnter2D.Add(this, &TriggerDoSomeThing::OnTaggedTrigger);
}

void TriggerDoSomeThing::OnTaggedTrigger(engine::GameObject*, engine::Collider2D* other) {
  // The tag is read from the entering collider's own object, not from that of its body.
  if (!other || !MatchesTag(other->GetGameObject(), m_Tag)) return;
  m_event.Invoke();
  // With no_enabled true the collider is left alone, and later matching entries raise the event
  // again.
  if (!no_enabled) DisableOwnCollider(GetGameObject(), colliderType, "TriggerDoSomeThing");
}

}  // namespace game
