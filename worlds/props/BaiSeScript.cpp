/*
 * Plays a hit sound for two tags and then ignores contacts for a while, with busy as the gate that
 * OnHit closes and a timer opens.
 */
#include "worlds/props/BaiSeScript.h"

#include "core/SoundVariant.h"
#include "engine/physics/Collision2D.h"
#include "gameplay/relays/Collider2DEvent.h"
#include "worlds/props/PropSounds.h"

namespace game {

void BaiSeScript::Reflect(engine::TypeBuilder<BaiSeScript>& t) { t.Field("busy", &BaiSeScript::busy); }

void BaiSeScript::Awake() {
  if (auto* relay = Collider2DEvent::Get(GetGameObject())) relay->Event_ColliderEnter2D.Add(this, &BaiSeScript::OnHit);
}

void BaiSeScript::OnHit(engine::GameObject*, const engine::Collision2D& c) {
  if (busy) return;
  // Set before the tags are tested, so an untagged touch at 0 s also silences a "hitobj" at 0.3 s.
  busy = true;
  if (props::Tagged(c.Collider(), "JiGuangPao") || props::Tagged(c.Collider(), "hitobj"))
    props::Play(SoundVariant("white_hit_small", 1, 3));
  After(kDeafFor, [this] { ClearBusy(); });
}

ENGINE_REGISTER_COMPONENT(BaiSeScript)

}  // namespace game
