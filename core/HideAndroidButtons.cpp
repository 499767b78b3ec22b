/*
 * Registers an empty component with the engine, and nothing more.
 */
#include "core/HideAndroidButtons.h"

namespace game {
ENGINE_REGISTER_COMPONENT(HideAndroidButtons)
}  // namespace game
