// Guards for values handed to transforms and the physics. A NaN or infinite pose, size or drag
// reaches Box2D's assertions, which abort the game; setters log the value and keep the old one.
#pragma once
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

inline bool IsFinite(float v) { return std::isfinite(v); }
inline bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool IsFinite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
inline bool IsFinite(const std::vector<Vector2>& points) {
  for (const Vector2& p : points)
    if (!IsFinite(p)) return false;
  return true;
}

// Logs "<call> on '<object>': not a finite value; ignored". A body gone wild repeats this every
// step, so only the first lines of a run are written.
void RejectNonFinite(std::string_view call, std::string_view object);

}  // namespace engine
