#include "core/MgrLevel.h"

namespace game {
ENGINE_REGISTER_COMPONENT(MgrLevel)
}  // namespace game
