/*
 * Registers the marker component, which has nothing to run.
 */
#include "worlds/props/LuJingScript.h"

namespace game {
ENGINE_REGISTER_COMPONENT(LuJingScript)
}  // namespace game
