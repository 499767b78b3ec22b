#include "core/ParticleDepth.h"

namespace game {
ENGINE_REGISTER_COMPONENT(ParticleDepth)
}  // namespace game
