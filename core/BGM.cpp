#include "core/BGM.h"

namespace game {
ENGINE_REGISTER_COMPONENT(BGM)
}  // namespace game
