// Small value types for 2D/3D game math: vectors, quaternions, colours, rectangles, matrices.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1e-6f;
// NaN fails both comparisons and passes through unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// Separate from the float overload so that integers beyond 2^24 stay exact.
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
// Clamping t keeps the result between a and b; LerpUnclamped extrapolates, so t = 1.5 goes half
// the distance past b.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends return 0 instead of dividing by zero. Reversed ranges work: InverseLerp(10, 0, 2.5)
// is -7.5 / -10 = 0.75.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
// Wraps an angle in degrees to [0, 360).
inline float Repeat360(float deg) {
  // fmod keeps the sign of its input: -90 stays -90 and becomes 270 on the next line.
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  // Adding 360 to a tiny negative remainder such as -1e-9 rounds to exactly 360, which this brings
  // back to 0.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}
// Shortest signed difference from a to b in degrees, in [-180, 180].
inline float DeltaAngle(float a, float b) {
  // From 350 to 10 the raw difference is -340, which wraps to 20. Exactly 180 and -180 both stay
  // as they are, so a half turn keeps the sign of b - a.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}
// Lands exactly on the target once it is within reach, so repeated calls settle without overshoot:
// 0 towards 10 by 3 gives 3, 6, 9, 10. A negative maxDelta moves away from the target.
inline float MoveTowards(float cur, float target, float maxDelta) {
  if (std::fabs(target - cur) <= maxDelta) return target;
  return cur + Sign(target - cur) * maxDelta;
}
// The tolerance is relative for large values and has a floor of 8e-6 for small ones; the two meet
// at magnitude 8. Around 1000 the allowed difference is about 0.001.
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}
// Triangle wave between 0 and len with period 2 * len: for len 3, t = 4 gives 3 - |4 - 3| = 2.
// Negative t mirrors positive t, and a length of zero or less returns 0.
inline float PingPong(float t, float len) {
  if (len <= 0) return 0;
  float m = std::fmod(std::fabs(t), len * 2);
  return len - std::fabs(m - len);
}
}  // namespace Mathf

// Plain value pair; division by a scalar is unchecked, so callers must rule out zero.
struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Exact comparison of each component; computed values that differ by rounding compare unequal.
  constexpr bool operator==(const Vector2&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y); }
  // Avoids the square root, which is enough for comparing lengths against a squared limit.
  float SqrMagnitude() const { return x * x + y * y; }
  // Vectors of length 1e-5 or less become zero instead of noise blown up to unit length, so the
  // result is not guaranteed to be a unit vector.
  Vector2 Normalized() const { float m = Magnitude(); return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{}; }
  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }
  static constexpr Vector2 Up() { return {0, 1}; }
  static constexpr Vector2 Right() { return {1, 0}; }
};
inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Both conversions between Vector2 and Vector3 are implicit. Going to Vector2 drops z, and
  // coming back sets it to 0, so a round trip silently flattens a position.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
  constexpr operator Vector2() const { return {x, y}; }
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vector3&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  float SqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 Normalized() const { float m = Magnitude(); return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{}; }
  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Operand order sets the sign: Cross(Right(), Up()) is Forward(), and swapping them gives its
  // negative.
  static Vector3 Cross(Vector3 a, Vector3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
    Vector3 d = target - cur; float m = d.Magnitude();
    // The second test matters for a negative maxDelta, where the first cannot catch a zero
    // distance and d / m would divide by zero.
    if (m <= maxDelta || m < 1e-9f) return target;
    return cur + d / m * maxDelta;
  }
  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
};
inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// Homogeneous coordinates for Matrix4x4::Multiply. w defaults to 0, so a point must set it to 1
// for translation to apply.
struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr bool operator==(const Vector4&) const = default;
};

// Rotation as a unit quaternion. Euler angles are degrees, applied z, then x, then y.
struct Quaternion {
  // The defaults form the identity rotation, which is why Normalized can return {} for degenerate
  // input.
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quaternion Identity() { return {}; }
  static Quaternion AngleAxis(float deg, Vector3 axis);
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
  // Euler angles in degrees, each in [0, 360).
  Vector3 EulerAngles() const;
  Quaternion operator*(const Quaternion& o) const;
  Vector3 operator*(Vector3 v) const;
  // The conjugate, which equals the inverse only at unit length.
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  Quaternion Normalized() const;
  static float Angle(const Quaternion& a, const Quaternion& b);
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDeg);
  static Quaternion LookRotation2D(Vector2 dir);  // z rotation pointing +x along dir
  // Compares components, so q and -q differ here although they rotate alike; Angle treats them as
  // equal.
  bool operator==(const Quaternion&) const = default;
};

// Defaults to opaque white, the neutral value for multiplying tints. Channels are not clamped by
// the arithmetic, so sums may exceed 1 until ToRGBA32 limits them.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  // Alpha is scaled along with the colour channels, so dimming this way also changes the opacity.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr bool operator==(const Color&) const = default;
  static Color Lerp(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
  // Parses "#RRGGBB" or "#RRGGBBAA"; returns false on anything else.
  static bool FromHex(const char* text, Color& out);
  uint32_t ToRGBA32() const;
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const Rect&) const = default;
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 Center() const { return {x + width / 2, y + height / 2}; }
  // The minimum edges are inside and the maximum edges outside, so a point on the border of two
  // adjoining rectangles belongs to just one. A zero or negative size contains nothing.
  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  // Strict comparisons mean rectangles that merely touch do not overlap. A zero-sized one strictly
  // inside the other still counts, although Contains is false for every point of it.
  bool Overlaps(const Rect& o) const { return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax(); }
};

// Column-major 4x4 matrix.
struct Matrix4x4 {
  // Starts as the identity, which Ortho and the singular case of Inverse rely on. Columns are
  // contiguous, so At(0, 3), the x translation, is m[12].
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  float& At(int row, int col) { return m[col * 4 + row]; }
  float At(int row, int col) const { return m[col * 4 + row]; }
  static Matrix4x4 Identity() { return {}; }
  static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
  static Matrix4x4 Perspective(float fovYDeg, float aspect, float nearZ, float farZ);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearZ, float farZ);
  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector3 MultiplyPoint(Vector3 p) const;       // with perspective divide
  Vector3 MultiplyPoint3x4(Vector3 p) const;    // affine only
  Vector3 MultiplyVector(Vector3 v) const;
  Vector4 Multiply(Vector4 v) const;
  Matrix4x4 Inverse() const;
};

}  // namespace engine
