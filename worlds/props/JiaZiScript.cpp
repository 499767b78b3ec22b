/*
 * Plays a sound for each tagged contact reported by its object's relay, with no pause between
 * hits.
 */
#include "worlds/props/JiaZiScript.h"

#include "engine/physics/Collision2D.h"
#include "gameplay/relays/Collider2DEvent.h"
#include "worlds/props/PropSounds.h"

namespace game {

void JiaZiScript::Awake() {
  // Without a relay nothing is subscribed and the hook stays silent.
  if (auto* relay = Collider2DEvent::Get(GetGameObject())) relay->Event_ColliderEnter2D.Add(this, &JiaZiScript::OnHit);
}

void JiaZiScript::OnHit(engine::GameObject*, const engine::Collision2D& c) {
  if (props::Tagged(c.Collider(), "hitobj")) props::Play("hook_hit_gear");
}

ENGINE_REGISTER_COMPONENT(JiaZiScript)

}  // namespace game
