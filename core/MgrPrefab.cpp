#include "core/MgrPrefab.h"

namespace game {
ENGINE_REGISTER_COMPONENT(MgrPrefab)
}  // namespace game
