#include "core/MgrResource.h"

namespace game {
ENGINE_REGISTER_COMPONENT(MgrResource)
}  // namespace game
