#include "core/MgrBundle.h"

namespace game {
ENGINE_REGISTER_COMPONENT(MgrBundle)
}  // namespace game
