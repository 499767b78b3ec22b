#include "ShipFixture.h"

namespace game {
ENGINE_REGISTER_COMPONENT(CountingShip)
}  // namespace game
