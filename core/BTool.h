// The bearing function shared by the aiming code of the weapons and the robot arm.
#pragma once
#include "engine/core/Math.h"

namespace game {

class BTool {
 public:
  // Degrees from `from` to `to`: atan2(dx, dy) in degrees plus 180, so in [0, 360]. A target straight
  // above gives 180, right 270, left 90, below 0 or 360 (the sign of a zero dx decides), and the
  // same point 180.
  static float Angle(engine::Vector2 from, engine::Vector2 to);
};

}  // namespace game
