/*
 * Sounds on a statue hit and, when allowed, gets ready for another. OnHit sets `deal`; Update
 * watches the body's vertical speed while both flags are set, clears them and leaves ReArm to
 * restore `reDeal`.
 */
#include "worlds/props/ZhuZiScript.h"

#include <cmath>

#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/relays/Collider2DEvent.h"
#include "worlds/props/PropSounds.h"

namespace game {

void ZhuZiScript::Reflect(engine::TypeBuilder<ZhuZiScript>& t) {
  t.Field("deal", &ZhuZiScript::deal).Field("reDeal", &ZhuZiScript::reDeal).Field("m_rigidbody2D", &ZhuZiScript::m_rigidbody2D);
}

void ZhuZiScript::Awake() {
  if (auto* relay = Collider2DEvent::Get(GetGameObject())) relay->Event_ColliderEnter2D.Add(this, &ZhuZiScript::OnHit);
}

void ZhuZiScript::OnHit(engine::GameObject*, const engine::Collision2D& c) {
  if (deal || !props::Tagged(c.Collider(), "DiaoXiang")) return;
  deal = true;
  props::Play("stone_fall_in_sone");
}

void ZhuZiScript::Update() {
  if (!reDeal || !deal) return;
  engine::Rigidbody2D* body = m_rigidbody2D.Get();
  if (!body || std::fabs(body->Velocity().y) <= kFastFall) return;
  deal = false;
  // Holds Update off until ReArm: a hit within the next 1.5 s sounds and sets `deal`, but can't
  // start a second timer.
  reDeal = false;
  After(kReArmAfter, [this] { ReArm(); });
}

ENGINE_REGISTER_COMPONENT(ZhuZiScript)

}  // namespace game
