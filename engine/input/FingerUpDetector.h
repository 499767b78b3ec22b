// A finger-up detector: the counterpart of FingerDownDetector for fingers that lift or are cancelled.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/FingerEvent.h"

namespace engine {

class FingerUpDetector : public Behaviour {
  ENGINE_COMPONENT(FingerUpDetector, Behaviour)
 public:
  static void Reflect(TypeBuilder<FingerUpDetector>&) {}
  Event<const FingerEvent&> OnFingerUp;
};

}  // namespace engine
