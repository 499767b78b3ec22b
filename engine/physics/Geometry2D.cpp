/*
 * Supplies the 2D maths between engine transforms and Box2D: affine maps, reading and writing
 * poses, and turning point lists into polygons Box2D accepts. Outlines pass through WeldPath
 * first, which drops non-finite and nearly equal points. MakeConvex then wraps the points in one
 * hull, while DecomposePolygon keeps the outline and cuts it into convex pieces. Both work
 * counter-clockwise and give an empty result for degenerate input.
 */
#include "engine/physics/Geometry2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine::physics_detail {
namespace {
// Points closer than this are one point to Box2D (it welds at half of it); keeping a margin means
// Box2D never sees a polygon collapse under it, which it would answer with a 1x1 box.
constexpr float kWeld = b2_linearSlop;
constexpr float kMinArea = 1e-6f;

// Twice the signed area of the triangle o, a, b: positive for a left turn, 0 on a line. (0,0),
// (1,0), (0,1) gives 1.
float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum: a unit square gives 1 counter-clockwise and -1 clockwise, so the sign tells the
// winding.
float SignedArea(const std::vector<b2Vec2>& p) {
  float s = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    const b2Vec2& a = p[i];
    const b2Vec2& b = p[(i + 1) % n];
    s += a.x * b.y - b.x * a.y;
  }
  return 0.5f * s;
}

// The small negative tolerance lets straight corners pass despite rounding.
bool IsConvexCcw(const std::vector<b2Vec2>& p) {
  size_t n = p.size();
  if (n < 3) return false;
  for (size_t i = 0; i < n; ++i)
    if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < -1e-7f) return false;
  return true;
}

// Expects a counter-clockwise triangle; points on its border count as inside.
bool InTriangle(b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Removes points that lie on the line of their neighbours (they add fixtures and nothing else).
void DropCollinear(std::vector<b2Vec2>& p) {
  bool changed = true;
  while (changed && p.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < p.size(); ++i) {
      size_t n = p.size();
      b2Vec2 prev = p[(i + n - 1) % n], cur = p[i], next = p[(i + 1) % n];
      float len = b2Distance(prev, next);
      if (std::fabs(Cross(prev, cur, next)) <= 1e-6f * std::max(len, 1.0f)) {
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
        // Removing a point gives its neighbours a new line to be tested against, so the scan
        // starts over.
        break;
      }
    }
  }
}
}  // namespace

// The product applies o first, then this map.
Affine2 Affine2::operator*(const Affine2& o) const {
  return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d, a * o.tx + b * o.ty + tx,
          c * o.tx + d * o.ty + ty};
}

Affine2 Affine2::Inverse() const {
  float det = Determinant();
  // A map flattened to a line or point has no inverse; a default Affine2 is returned instead of
  // dividing by almost nothing.
  if (std::fabs(det) < 1e-12f) return {};
  float id = 1.0f / det;
  Affine2 r{d * id, -b * id, -c * id, a * id, 0, 0};
  // The shift is carried through the inverted linear part: scale 2 with tx 6 inverts to scale 0.5
  // with tx -3.
  r.tx = -(r.a * tx + r.b * ty);
  r.ty = -(r.c * tx + r.d * ty);
  return r;
}

// The columns are the images of the x and y unit vectors, so their lengths are the axis scales
// whatever the rotation: a = 3, c = 4 gives 5 for x.
float Affine2::MaxAxisScale() const { return std::max(std::sqrt(a * a + c * c), std::sqrt(b * b + d * d)); }

bool Affine2::NearlyEqual(const Affine2& o, float eps) const {
  return std::fabs(a - o.a) <= eps && std::fabs(b - o.b) <= eps && std::fabs(c - o.c) <= eps && std::fabs(d - o.d) <= eps &&
         std::fabs(tx - o.tx) <= eps && std::fabs(ty - o.ty) <= eps;
}

Affine2 Affine2::FromPose(b2Vec2 p, float angle) {
  float cs = std::cos(angle), sn = std::sin(angle);
  return {cs, -sn, sn, cs, p.x, p.y};
}

Affine2 Affine2::FromTransform(const Transform& t) {
  const Matrix4x4& m = t.LocalToWorldMatrix();
  return {m.At(0, 0), m.At(0, 1), m.At(1, 0), m.At(1, 1), m.At(0, 3), m.At(1, 3)};
}

b2Vec2 PosePosition(const Transform& t) {
  Vector3 p = t.Position();
  return {p.x, p.y};
}

float PoseAngle(const Transform& t) {
  Quaternion q = t.Rotation();
  // A pure turn about z (the usual 2D case) reads straight off the quaternion.
  if (std::fabs(q.x) < 1e-7f && std::fabs(q.y) < 1e-7f) return 2.0f * std::atan2(q.z, q.w);
  // For a tilted object the angle is that of its x axis seen in the plane; one flipped by 180
  // about y reads as half a turn.
  Vector3 right = q * Vector3{1, 0, 0};
  return std::atan2(right.y, right.x);
}

void WritePose(Transform& t, b2Vec2 p, float angle, const b2Rot* rot) {
  float z = t.Position().z;
  Quaternion q = t.Rotation();
  Quaternion out;
  if (std::fabs(q.x) < 1e-7f && std::fabs(q.y) < 1e-7f) {
    if (rot) {
      // Half-angle from the cosine and sine, choosing the well-conditioned root.
      float c = rot->c, s = rot->s, hz, hw;
      if (c >= 0) {
        // The root taken first is at least sqrt(0.5) in either branch, so the division after it
        // never nears zero. A quarter turn (c = 0, s = 1) gives about 0.707 for both.
        hw = std::sqrt(0.5f * (1 + c));
        hz = 0.5f * s / hw;
      } else {
        hz = std::sqrt(0.5f * (1 - c));
        if (s < 0) hz = -hz;
        hw = 0.5f * s / hz;
      }
      out = {0, 0, hz, hw};
    } else {
      out = {0, 0, std::sin(angle * 0.5f), std::cos(angle * 0.5f)};
    }
  } else {
    // Turn about world z by the change only, so a flipped (y = 180) object stays flipped.
    float delta = angle - PoseAngle(t);
    out = Quaternion{0, 0, std::sin(delta * 0.5f), std::cos(delta * 0.5f)} * q;
  }
  t.SetPositionAndRotation({p.x, p.y, z}, out);
}

std::vector<b2Vec2> WeldPath(const std::vector<b2Vec2>& points, bool closed) {
  std::vector<b2Vec2> out;
  out.reserve(points.size());
  for (const b2Vec2& p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    // Compared with the last point kept, not the last one read, so a run of tiny steps still
    // yields a point once it has moved far enough.
    if (out.empty() || b2DistanceSquared(out.back(), p) >= kWeld * kWeld) out.push_back(p);
  }
  if (closed && out.size() > 1 && b2DistanceSquared(out.front(), out.back()) < kWeld * kWeld) out.pop_back();
  return out;
}

std::optional<b2PolygonShape> MakeConvex(const std::vector<b2Vec2>& points) {
  std::vector<b2Vec2> p = WeldPath(points, true);
  if (p.size() < 3) return std::nullopt;
  // Monotone chain hull, counter-clockwise, collinear points dropped.
  std::sort(p.begin(), p.end(), [](b2Vec2 a, b2Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<b2Vec2> hull(2 * p.size());
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  // The way back builds the upper chain; t keeps it from popping points of the finished lower
  // chain.
  for (size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && Cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  // The last point repeats the first.
  hull.resize(k > 0 ? k - 1 : 0);
  // Points far apart in the input order can be neighbours on the hull, so closeness is tested
  // again.
  hull = WeldPath(hull, true);
  if (hull.size() < 3 || hull.size() > static_cast<size_t>(b2_maxPolygonVertices)) return std::nullopt;
  if (SignedArea(hull) < kMinArea) return std::nullopt;
  b2PolygonShape shape;
  shape.Set(hull.data(), static_cast<int32>(hull.size()));
  return shape;
}

std::vector<std::vector<b2Vec2>> DecomposePolygon(std::vector<b2Vec2> points) {
  std::vector<b2Vec2> p = WeldPath(points, true);
  DropCollinear(p);
  if (p.size() < 3) return {};
  float area = SignedArea(p);
  if (std::fabs(area) < kMinArea) return {};
  // The convexity test and ear clipping below both rely on counter-clockwise order.
  if (area < 0) std::reverse(p.begin(), p.end());
  if (p.size() <= static_cast<size_t>(b2_maxPolygonVertices) && IsConvexCcw(p)) return {p};

  // Ear clipping into triangles (indices into p).
  std::vector<std::vector<size_t>> pieces;
  std::vector<size_t> ring(p.size());
  for (size_t i = 0; i < ring.size(); ++i) ring[i] = i;
  // Counts the corners tried, and bounds the work at about 4n² of them: 400 for 10 points.
  size_t guard = 0;
  while (ring.size() > 3 && guard < 4 * p.size() * p.size()) {
    bool clipped = false;
    for (size_t i = 0; i < ring.size(); ++i, ++guard) {
      size_t n = ring.size();
      size_t ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
      // A corner that turns right or runs straight cannot be an ear.
      if (Cross(p[ia], p[ib], p[ic]) <= 1e-9f) continue;
      bool empty = true;
      for (size_t j : ring) {
        if (j == ia || j == ib || j == ic) continue;
        if (InTriangle(p[j], p[ia], p[ib], p[ic])) { empty = false; break; }
      }
      // Another vertex inside means that cutting here would cross the outline.
      if (!empty) continue;
      pieces.push_back({ia, ib, ic});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // self-crossing input: keep what was clipped
  }
  if (ring.size() == 3 && Cross(p[ring[0]], p[ring[1]], p[ring[2]]) > 1e-9f) pieces.push_back(ring);

  // Merge neighbouring pieces while the union stays convex and small enough for Box2D.
  auto toPoints = [&](const std::vector<size_t>& idx) {
    std::vector<b2Vec2> out;
    for (size_t i : idx) out.push_back(p[i]);
    return out;
  };
  bool merged = true;
  // Each merge removes one piece, so the loop ends. The search restarts after each, because the
  // erase shifts the list.
  while (merged) {
    merged = false;
    for (size_t i = 0; i < pieces.size() && !merged; ++i) {
      for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        auto& A = pieces[i];
        auto& B = pieces[j];
        // A shared edge runs a->b in A and b->a in B.
        for (size_t ai = 0; ai < A.size() && !merged; ++ai) {
          size_t a0 = A[ai], a1 = A[(ai + 1) % A.size()];
          for (size_t bi = 0; bi < B.size(); ++bi) {
            if (B[bi] != a1 || B[(bi + 1) % B.size()] != a0) continue;
            // Triangles {0,1,2} and {0,2,3} share the edge 2-0: the first is walked from 0 to give
            // 0,1,2, then the second adds 3, making {0,1,2,3}.
            std::vector<size_t> u;
            for (size_t k = 0; k < A.size(); ++k) {
              u.push_back(A[(ai + 1 + k) % A.size()]);  // starts at a1, ends at a0
            }
            // B's vertices from after a0 around to before a1.
            for (size_t k = 2; k < B.size(); ++k) u.push_back(B[(bi + k) % B.size()]);
            if (u.size() <= static_cast<size_t>(b2_maxPolygonVertices) && IsConvexCcw(toPoints(u))) {
              A = std::move(u);
              pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
              merged = true;
            }
            break;
          }
        }
      }
    }
  }
  std::vector<std::vector<b2Vec2>> out;
  for (auto& idx : pieces) out.push_back(toPoints(idx));
  return out;
}

}  // namespace engine::physics_detail
