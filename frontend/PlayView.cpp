#include "frontend/PlayView.h"

namespace game {
ENGINE_REGISTER_COMPONENT(PlayView)
}  // namespace game
