/*
 * Evaluates quadratic Bezier curves in Bernstein form; the overload that returns a vector wraps
 * the buffer-filling one, so both give the same points.
 */
#include "gameplay/effects/BezierUtil.h"

namespace game::BezierUtil {

engine::Vector3 QuadraticPoint(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2) {
  const float u = 1 - t;
  return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

void QuadraticCurve(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, int count, std::vector<engine::Vector3>& out) {
  out.resize(count > 0 ? static_cast<size_t>(count) : 0);
  // Count 4 samples t = 0.25, 0.5, 0.75 and 1; a count of zero or less skips the loop.
  for (int i = 1; i <= count; ++i) out[i - 1] = QuadraticPoint(static_cast<float>(i) / static_cast<float>(count), p0, p1, p2);
}

std::vector<engine::Vector3> QuadraticCurve(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, int count) {
  std::vector<engine::Vector3> out;
  QuadraticCurve(p0, p1, p2, count, out);
  return out;
}

}  // namespace game::BezierUtil
