/*
 * Registers the water surface type as a component with the engine.
 */
#include "gameplay/water/WaterSurface.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WaterSurface)

}  // namespace game
