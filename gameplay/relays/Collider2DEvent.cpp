#include "gameplay/relays/Collider2DEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Collider2DEvent)

Collider2DEvent* Collider2DEvent::Get(engine::GameObject* go) {
  if (!go) {
    engine::Log::Warning("Collider2DEvent.Get: no object given");
    return nullptr;
  }
  if (auto* relay = go->GetComponent<Collider2DEvent>()) return relay;
  return go->AddComponent<Collider2DEvent>();
}

// The relay ignores its own enabled flag: contact messages reach a component whether or not it is
// enabled, and subscribers expect the relay to be transparent.
void Collider2DEvent::OnCollisionEnter2D(const engine::Collision2D& c) { Event_ColliderEnter2D.Invoke(GetGameObject(), c); }
void Collider2DEvent::OnCollisionStay2D(const engine::Collision2D& c) { Event_ColliderStay2D.Invoke(GetGameObject(), c); }
void Collider2DEvent::OnCollisionExit2D(const engine::Collision2D& c) { Event_ColliderExit2D.Invoke(GetGameObject(), c); }
void Collider2DEvent::OnTriggerEnter2D(engine::Collider2D* other) { Event_TriggerEnter2D.Invoke(GetGameObject(), other); }
void Collider2DEvent::OnTriggerStay2D(engine::Collider2D* other) { Event_TriggerStay2D.Invoke(GetGameObject(), other); }
void Collider2DEvent::OnTriggerExit2D(engine::Collider2D* other) { Event_TriggerExit2D.Invoke(GetGameObject(), other); }

}  // namespace game
