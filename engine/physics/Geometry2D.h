// Internal 2D geometry for building Box2D shapes from designer data: affine maps, convex hulls and
// the split of any simple polygon into convex pieces Box2D accepts (at most 8 vertices each).
#pragma once
#include <box2d/box2d.h>

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Transform;

namespace physics_detail {

// p' = (a x + b y + tx, c x + d y + ty).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  b2Vec2 Apply(b2Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  b2Vec2 ApplyVector(b2Vec2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
  Affine2 operator*(const Affine2& o) const;
  float Determinant() const { return a * d - b * c; }
  // Identity when singular.
  Affine2 Inverse() const;
  // The larger stretch of the two axes (a circle's radius scales by it).
  float MaxAxisScale() const;
  bool NearlyEqual(const Affine2& o, float eps = 1e-5f) const;

  static Affine2 FromPose(b2Vec2 p, float angleRad);
  // The transform's local-to-world map, seen from the z axis.
  static Affine2 FromTransform(const Transform& t);
};

// World pose of a transform as a 2D body pose: position and the angle of its x axis (radians).
b2Vec2 PosePosition(const Transform& t);
float PoseAngle(const Transform& t);
// Puts a body pose on a transform, keeping its z and any turn about x or y. `rot`, when given, is
// the same angle as Box2D's rotation (it spares the trigonometry).
void WritePose(Transform& t, b2Vec2 p, float angleRad, const b2Rot* rot = nullptr);

// A convex polygon shape from points (their hull); none when degenerate (collinear, tiny, welded).
std::optional<b2PolygonShape> MakeConvex(const std::vector<b2Vec2>& points);

// Splits a simple polygon (either winding, no self-crossing) into convex pieces of at most
// b2_maxPolygonVertices. Degenerate input gives an empty list.
std::vector<std::vector<b2Vec2>> DecomposePolygon(std::vector<b2Vec2> points);

// Drops consecutive points closer than Box2D's weld distance (and a closing duplicate).
std::vector<b2Vec2> WeldPath(const std::vector<b2Vec2>& points, bool closed);

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace physics_detail
}  // namespace engine
