/*
 * Supplies the Egypt stages with their shared timing defaults and with typed access to the cannon
 * and the boat.
 */
#include "worlds/aiji/AiJiStage.h"

#include "gameplay/cannons/ZhuanTiePaoScript.h"
#include "gameplay/ship/DaPaoShipScript.h"

namespace game {

void AiJiStage::Reflect(engine::TypeBuilder<AiJiStage>& t) { t.Field("zhuanTiePaoScript", &AiJiStage::zhuanTiePaoScript); }

// This runs before a derived stage's constructor, so a stage can still override these values in
// its own.
AiJiStage::AiJiStage() {
  timing.retag = true;
  timing.inertia = false;
}

BoatTool* AiJiStage::Tool() const { return zhuanTiePaoScript.Get(); }

// The cast gives null both for an unset ship and for another kind of boat, so callers need a
// single check.
DaPaoShipScript* AiJiStage::Boat() const { return dynamic_cast<DaPaoShipScript*>(ship.Get()); }

ENGINE_REGISTER_COMPONENT(AiJiStage)

}  // namespace game
