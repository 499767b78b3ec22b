/*
 * Enter and exit share one helper that differs just in the flag it passes on. The block goes to
 * the boat bound in the scene, not to the collider that touched the trigger.
 */
#include "gameplay/steering/StartStopScript.h"

#include "core/GameTags.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "gameplay/ship/Ship.h"

namespace game {

void StartStopScript::Reflect(engine::TypeBuilder<StartStopScript>& t) { t.Field("ship", &StartStopScript::ship); }

void StartStopScript::OnTriggerEnter2D(engine::Collider2D* other) { Block(other, true); }
void StartStopScript::OnTriggerExit2D(engine::Collider2D* other) { Block(other, false); }

void StartStopScript::Block(engine::Collider2D* other, bool on) {
  // Checked before the reference, so other colliders neither reach the boat nor log the warning.
  if (!other || !other->CompareTag(GameTags::Ship)) return;
  Ship* boat = ship.Get();
  if (!boat) {
    engine::Log::Warningf("StartStopScript \"{}\": ship is not set; the left edge blocks nothing", Name());
    return;
  }
  boat->SetBlockLeft(on);
}

ENGINE_REGISTER_COMPONENT(StartStopScript)

}  // namespace game
