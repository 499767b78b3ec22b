// Axis-aligned boxes in world space, as renderers report them for culling and sorting.
#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
  Vector3 min, max;
  bool valid = false;

  static Bounds FromCenterSize(Vector3 center, Vector3 size) {
    Vector3 h = size * 0.5f;
    return {center - h, center + h, true};
  }
  Vector3 Center() const { return (min + max) * 0.5f; }
  Vector3 Size() const { return max - min; }
  Vector3 Extents() const { return (max - min) * 0.5f; }
  // Grows to hold p; the first point makes the box valid.
  void Encapsulate(Vector3 p) {
    if (!valid) { min = max = p; valid = true; return; }
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
  }
  void Encapsulate(const Bounds& b) {
    if (!b.valid) return;
    Encapsulate(b.min);
    Encapsulate(b.max);
  }
  void Expand(float amount) {
    Vector3 a{amount * 0.5f, amount * 0.5f, amount * 0.5f};
    min -= a;
    max += a;
  }
  bool Contains(Vector3 p) const {
    return valid && p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
  }
  bool Intersects(const Bounds& o) const {
    return valid && o.valid && min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
           min.z <= o.max.z && max.z >= o.min.z;
  }
  // The box of this box's corners after an affine transform.
  Bounds Transformed(const Matrix4x4& m) const {
    Bounds r;
    if (!valid) return r;
    for (int i = 0; i < 8; ++i)
      r.Encapsulate(m.MultiplyPoint3x4({(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z}));
    return r;
  }
};

}  // namespace engine
