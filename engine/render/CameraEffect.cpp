/*
 * Registers the abstract base of camera effects as an engine component.
 */
#include "engine/render/CameraEffect.h"

namespace engine {
ENGINE_REGISTER_COMPONENT(CameraEffect)
}  // namespace engine
