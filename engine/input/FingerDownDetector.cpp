/*
 * Registers the FingerDownDetector component, whose event FingerGestures::DispatchFrame raises.
 */
#include "engine/input/FingerDownDetector.h"

namespace engine {
ENGINE_REGISTER_COMPONENT(FingerDownDetector)
}  // namespace engine
