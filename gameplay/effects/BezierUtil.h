// Quadratic Bezier points: p0 start, p1 control, p2 end.
#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace game::BezierUtil {

engine::Vector3 QuadraticPoint(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2);
// `count` points at t = 1/count .. 1: the start point is left out, the last one is p2.
std::vector<engine::Vector3> QuadraticCurve(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, int count);
// The same into a caller's buffer (resized to count), for per-frame use without allocating.
void QuadraticCurve(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, int count, std::vector<engine::Vector3>& out);

}  // namespace game::BezierUtil
