/*
 * Does the heavier arithmetic behind the value types: building, combining and interpolating
 * rotations, turning them into Euler angles or matrices, projecting points, and packing or parsing
 * colours. Angles enter and leave in degrees and are radians only around the trigonometric calls.
 * Products act on column vectors, so in a * b the right factor is applied first, for quaternions
 * and matrices alike. The rotation formulas expect unit quaternions; Normalized restores the
 * length after drift.
 */
#include "engine/core/Math.h"

#include <cstdlib>
#include <cctype>
#include <cstring>

namespace engine {

// A quaternion stores half the angle: 90 degrees about z gives h = 45 degrees and (0, 0, 0.7071,
// 0.7071). The axis may have any length above 1e-5; at or below that Vector3::Normalized returns
// zero and the axis is lost.
Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
  Vector3 n = axis.Normalized();
  float h = deg * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  // z first, then x, then y: q = qy * qx * qz.
  Quaternion qx = AngleAxis(xDeg, {1, 0, 0});
  Quaternion qy = AngleAxis(yDeg, {0, 1, 0});
  Quaternion qz = AngleAxis(zDeg, {0, 0, 1});
  return (qy * qx * qz).Normalized();
}

Vector3 Quaternion::EulerAngles() const {
  // Inverse of Euler() for the z-x-y order.
  float sinx = 2.0f * (w * x - y * z);
  // Rounding can push the sine just past 1, where asin would return NaN.
  sinx = Mathf::Clamp(sinx, -1.0f, 1.0f);
  float ex, ey, ez;
  // Near x = 90 or -90 the y and z turns share one axis, so only their combination can be
  // recovered. Within about 0.8 degrees of that pole (asin(0.9999) is about 89.19) x snaps to the
  // pole, z becomes 0 and y takes the whole turn.
  if (std::fabs(sinx) > 0.9999f) {
    ex = std::copysign(90.0f, sinx);
    ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg;
    ey = -ey;
    ez = 0;
  } else {
    ex = std::asin(sinx) * Mathf::Rad2Deg;
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
  }
  auto snap = [](float v) {
    // Negative angles come out wrapped: -90 leaves as 270. DeltaAngle(0, 270) gives the signed -90
    // back.
    float r = Mathf::Repeat360(v);
    // Rounding noise must not turn 0 into 359.99998.
    if (r > 360.0f - 1e-4f) r = 0.0f;
    return r;
  };
  return {snap(ex), snap(ey), snap(ez)};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Expands q * v * conjugate(q) into two cross products, which costs less than two quaternion
// products. It holds for unit length only; other lengths distort the vector.
Vector3 Quaternion::operator*(Vector3 v) const {
  Vector3 u{x, y, z};
  Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::Normalized() const {
  float m = std::sqrt(x * x + y * y + z * z + w * w);
  // A near-zero quaternion has no direction to keep, so it becomes the identity.
  if (m < 1e-9f) return {};
  return {x / m, y / m, z / m, w / m};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped and the result stays
  // in [0, 180]. The min below keeps rounding from taking acos out of its domain.
  float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  d = std::min(d, 1.0f);
  return 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& bIn, float t) {
  t = Mathf::Clamp01(t);
  Quaternion b = bIn;
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // Negating b keeps the rotation but picks the shorter arc. At t = 1 the result may therefore be
  // -bIn, equal as a rotation but not by operator==.
  if (d < 0) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
  // For nearly equal rotations sin(th) approaches 0 and the division below loses precision, so a
  // normalised straight blend stands in.
  if (d > 0.9995f) {
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}.Normalized();
  }
  float th = std::acos(d);
  float s = std::sin(th);
  // For rotations 90 degrees apart th is 45 degrees, and t = 0.5 gives both weights 0.3827 /
  // 0.7071 = 0.5412.
  float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDeg) {
  float angle = Angle(from, to);
  // Also keeps the division below away from a zero angle.
  if (angle < 1e-4f) return to;
  // With 90 degrees to go and maxDeg 30, t is 1/3. The min stops at the target, and a negative
  // maxDeg is clamped to 0 by Slerp, so nothing moves.
  return Slerp(from, to, std::min(1.0f, maxDeg / angle));
}

Quaternion Quaternion::LookRotation2D(Vector2 dir) {
  return Euler(0, 0, std::atan2(dir.y, dir.x) * Mathf::Rad2Deg);
}

bool Color::FromHex(const char* text, Color& out) {
  if (!text || text[0] != '#') return false;
  size_t n = std::strlen(text + 1);
  if (n != 6 && n != 8) return false;
  // strtoul alone would accept a sign, leading blanks or a 0x prefix, so each digit is checked
  // first. The cast matters because isxdigit is undefined for negative char values. Until all
  // checks pass, out is left untouched.
  for (size_t i = 1; i <= n; ++i)
    if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  unsigned long v = std::strtoul(text + 1, nullptr, 16);
  // Six digits get an opaque alpha: "#FF8000" becomes 0xFF8000FF, then (1, 0.502, 0, 1).
  if (n == 6) v = (v << 8) | 0xFF;
  out = {((v >> 24) & 0xFF) / 255.0f, ((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f};
  return true;
}

// Red lands in the highest byte and alpha in the lowest, the order FromHex reads. Channels are
// clamped, then rounded to nearest: 0.5 gives 127.5 + 0.5 = 128.
uint32_t Color::ToRGBA32() const {
  auto c = [](float f) { return static_cast<uint32_t>(Mathf::Clamp01(f) * 255.0f + 0.5f); };
  return (c(r) << 24) | (c(g) << 16) | (c(b) << 8) | c(a);
}

// Equals translation * rotation * scale, so a point is scaled first and moved last. Each scale
// factor multiplies a whole column of the rotation, and q must be unit length.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
  Matrix4x4 r;
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  r.At(0, 0) = (1 - 2 * (yy + zz)) * s.x; r.At(0, 1) = 2 * (xy - wz) * s.y;       r.At(0, 2) = 2 * (xz + wy) * s.z;
  r.At(1, 0) = 2 * (xy + wz) * s.x;       r.At(1, 1) = (1 - 2 * (xx + zz)) * s.y; r.At(1, 2) = 2 * (yz - wx) * s.z;
  r.At(2, 0) = 2 * (xz - wy) * s.x;       r.At(2, 1) = 2 * (yz + wx) * s.y;       r.At(2, 2) = (1 - 2 * (xx + yy)) * s.z;
  r.At(0, 3) = t.x; r.At(1, 3) = t.y; r.At(2, 3) = t.z;
  r.At(3, 0) = 0; r.At(3, 1) = 0; r.At(3, 2) = 0; r.At(3, 3) = 1;
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDeg, float aspect, float n, float f) {
  Matrix4x4 r;
  float ct = 1.0f / std::tan(fovYDeg * Mathf::Deg2Rad * 0.5f);
  // A new matrix is the identity; without the clear the 1 at (3, 3) would stay and spoil w.
  std::memset(r.m, 0, sizeof(r.m));
  r.At(0, 0) = ct / aspect;
  r.At(1, 1) = ct;
  // The view looks down -z. A point at z = -n ends at depth -1 and one at z = -f at +1 after the
  // divide by w, which row 3 sets to -z. n and f must differ.
  r.At(2, 2) = -(f + n) / (f - n);
  r.At(2, 3) = -2 * f * n / (f - n);
  r.At(3, 2) = -1;
  return r;
}

// Maps the box to [-1, 1] on each axis with the same depth direction as Perspective, relying on
// the identity start for w = 1. With l = 0 and rr = 800, x = 400 lands on 0. Opposite bounds must
// differ.
Matrix4x4 Matrix4x4::Ortho(float l, float rr, float b, float t, float n, float f) {
  Matrix4x4 r;
  r.At(0, 0) = 2 / (rr - l);
  r.At(1, 1) = 2 / (t - b);
  r.At(2, 2) = -2 / (f - n);
  r.At(0, 3) = -(rr + l) / (rr - l);
  r.At(1, 3) = -(t + b) / (t - b);
  r.At(2, 3) = -(f + n) / (f - n);
  return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += At(row, k) * o.At(k, col);
      r.At(row, col) = s;
    }
  return r;
}

Vector4 Matrix4x4::Multiply(Vector4 v) const {
  return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z + At(0, 3) * v.w,
          At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z + At(1, 3) * v.w,
          At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z + At(2, 3) * v.w,
          At(3, 0) * v.x + At(3, 1) * v.y + At(3, 2) * v.z + At(3, 3) * v.w};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  Vector4 r = Multiply({p.x, p.y, p.z, 1});
  // A w this close to zero is replaced by 1e-12, so the division yields very large coordinates
  // instead of dividing by zero.
  float w = std::fabs(r.w) > 1e-12f ? r.w : 1e-12f;
  return {r.x / w, r.y / w, r.z / w};
}

// Skips the bottom row and the divide, so it matches MultiplyPoint only when that row is 0, 0, 0,
// 1, as TRS builds it.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
          At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
          At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

// Leaves out the translation column, as suits directions and offsets. Scale still applies, so a
// unit vector may not stay unit length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z, At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
          At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
  // Cofactor expansion; fine for the few inversions a frame needs.
  const float* a = m;
  float inv[16];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // inv holds the adjugate at this point; the determinant reuses four of its cofactors, and
  // dividing by it completes the inverse.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Matrix4x4 r;
  // A singular matrix yields the identity with no other signal. The limit is absolute, so tiny
  // scales fall under it too: a uniform scale of 1e-7 has determinant 1e-21.
  if (std::fabs(det) < 1e-20f) return r;
  det = 1.0f / det;
  for (int i = 0; i < 16; ++i) r.m[i] = inv[i] * det;
  return r;
}

}  // namespace engine
