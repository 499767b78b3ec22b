/*
 * Registers the component with the engine and defines nothing else.
 */
#include "worlds/props/HengGanScript.h"

namespace game {
ENGINE_REGISTER_COMPONENT(HengGanScript)
}  // namespace game
