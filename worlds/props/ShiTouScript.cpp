/*
 * Plays one impact sound in the stone's life, chosen by the first "TuoBan" or "ShiZhu" it hits,
 * with deal as the lasting mark.
 */
#include "worlds/props/ShiTouScript.h"

#include "engine/physics/Collision2D.h"
#include "gameplay/relays/Collider2DEvent.h"
#include "worlds/props/PropSounds.h"

namespace game {

void ShiTouScript::Reflect(engine::TypeBuilder<ShiTouScript>& t) { t.Field("deal", &ShiTouScript::deal); }

void ShiTouScript::Awake() {
  if (auto* relay = Collider2DEvent::Get(GetGameObject())) relay->Event_ColliderEnter2D.Add(this, &ShiTouScript::OnHit);
}

void ShiTouScript::OnHit(engine::GameObject*, const engine::Collision2D& c) {
  // Nothing here clears deal, and contacts with other tags leave it unset.
  if (deal) return;
  if (props::Tagged(c.Collider(), "TuoBan")) {
    deal = true;
    props::Play("stone_wood_hit");
  } else if (props::Tagged(c.Collider(), "ShiZhu")) {
    deal = true;
    props::Play("stone_hite_statue");
  }
}

ENGINE_REGISTER_COMPONENT(ShiTouScript)

}  // namespace game
