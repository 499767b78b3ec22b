// A finger-down detector: placed on the object of a component that wants every finger down
// (the touch hub), it re-raises the gesture library's reports while it is enabled.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/FingerEvent.h"

namespace engine {

class FingerDownDetector : public Behaviour {
  ENGINE_COMPONENT(FingerDownDetector, Behaviour)
 public:
  static void Reflect(TypeBuilder<FingerDownDetector>&) {}
  Event<const FingerEvent&> OnFingerDown;
};

}  // namespace engine
