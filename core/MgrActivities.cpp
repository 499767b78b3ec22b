#include "core/MgrActivities.h"

namespace game {
ENGINE_REGISTER_COMPONENT(MgrActivities)
}  // namespace game
