/*
 * Subscribes to its object's contact relay in Awake and filters contacts by tag in OnHit, keeping
 * no state between hits; an object without a relay stays silent.
 */
#include "worlds/props/ZhuangJiScript.h"

#include "engine/physics/Collision2D.h"
#include "gameplay/relays/Collider2DEvent.h"
#include "worlds/props/PropSounds.h"

namespace game {

void ZhuangJiScript::Awake() {
  if (auto* relay = Collider2DEvent::Get(GetGameObject())) relay->Event_ColliderEnter2D.Add(this, &ZhuangJiScript::OnHit);
}

void ZhuangJiScript::OnHit(engine::GameObject*, const engine::Collision2D& c) {
  if (props::Tagged(c.Collider(), "JiGuangPao")) props::Play("seesaw_hit_cannon");
}

ENGINE_REGISTER_COMPONENT(ZhuangJiScript)

}  // namespace game
