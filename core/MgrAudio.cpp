#include "core/MgrAudio.h"

namespace game {
ENGINE_REGISTER_COMPONENT(MgrAudio)
}  // namespace game
