// The arc every aimed cannon and shell shares: launched from `from` with `speed` toward `to`, the
// flight takes T = |to - from| / speed and the launch velocity lifts it by -g T / 2 so that gravity
// `g` (negative, world units per second squared) brings it down on `to` after T.
#pragma once
#include <cmath>

#include "engine/core/Math.h"

namespace game::ballistics {

struct ShotPlan {
  float flightTime = 0;
  engine::Vector3 velocity;
  // False for a zero speed or a target on (within a thousandth of) the start point: there is no arc,
  // the velocity stays zero.
  bool valid = false;
};

inline ShotPlan PlanShot(engine::Vector3 from, engine::Vector3 to, float speed, float g) {
  ShotPlan plan;
  const float distance = engine::Vector3::Distance(from, to);
  if (!(speed > 0) || !(distance > 1e-3f) || !std::isfinite(distance / speed)) return plan;
  const float t = distance / speed;
  plan.flightTime = t;
  plan.velocity = {(to.x - from.x) / t, (to.y - from.y) / t - 0.5f * g * t, (to.z - from.z) / t};
  plan.valid = true;
  return plan;
}

// atan(vy / vx) in degrees, the one-argument arc tangent of the ratio (so a shot to the left reads
// like its mirror to the right). Straight up or down gives +-90; no motion at all gives 0.
inline float SlopeDegrees(float vy, float vx) {
  if (vx == 0) return vy > 0 ? 90.0f : (vy < 0 ? -90.0f : 0.0f);
  return std::atan(vy / vx) * 57.29578f;
}

}  // namespace game::ballistics
