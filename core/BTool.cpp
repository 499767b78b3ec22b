#include "core/BTool.h"

#include <cmath>

namespace game {

float BTool::Angle(engine::Vector2 from, engine::Vector2 to) {
  // Single precision throughout, so callers that clamp at 0/360 see the same values as the designs.
  constexpr float kPi = 3.14159274f;
  float dx = to.x - from.x;
  float dy = to.y - from.y;
  return std::atan2(dx, dy) * 180.0f / kPi + 180.0f;
}

}  // namespace game
