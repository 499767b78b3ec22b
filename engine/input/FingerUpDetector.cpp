/*
 * Registers the FingerUpDetector component, whose event FingerGestures::DispatchFrame raises.
 */
#include "engine/input/FingerUpDetector.h"

namespace engine {
ENGINE_REGISTER_COMPONENT(FingerUpDetector)
}  // namespace engine
