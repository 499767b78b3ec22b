// One finger changing state, as the gesture library reports it.
#pragma once
#include "engine/core/Math.h"

namespace engine {

struct FingerEvent {
  int finger = 0;    // finger index (the touch's finger id; the mouse is 0)
  Vector2 position;  // screen pixels, bottom-left origin
  Vector2 Position() const { return position; }
  int Finger() const { return finger; }
};

}  // namespace engine
