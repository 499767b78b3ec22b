// Animation curves (Hermite keys) and colour gradients, as designers set them on components.
#pragma once
#include <vector>

#include "engine/core/FieldCodecs.h"
#include "engine/core/Math.h"

namespace engine {

// A key written as {1, 5} leaves both tangents at 0, so the curve is level where it passes through
// the value 5.
struct Keyframe {
  float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keeps the keys in the order given; nothing is sorted at this point.
  explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {}
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float v);
  // Clamped outside the first and last key; 0 for an empty curve.
  float Evaluate(float t) const;
  // The reference points into the curve itself, so AddKey may invalidate iterators and element
  // pointers taken from it.
  const std::vector<Keyframe>& Keys() const { return keys_; }
  void AddKey(Keyframe k);
  size_t Length() const { return keys_.size(); }

 private:
  std::vector<Keyframe> keys_;
};

// Colour and alpha keys are separate lists, so a gradient may have two colours and five alphas, at
// unrelated times.
struct GradientColorKey { Color color; float time = 0; };
struct GradientAlphaKey { float alpha = 1; float time = 0; };

class Gradient {
 public:
  Gradient() = default;
  Gradient(std::vector<GradientColorKey> c, std::vector<GradientAlphaKey> a) : colors_(std::move(c)), alphas_(std::move(a)) {}
  Color Evaluate(float t) const;
  const std::vector<GradientColorKey>& ColorKeys() const { return colors_; }
  const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphas_; }
  // Replaces both lists together; an empty argument clears that list rather than leaving the old
  // keys.
  void SetKeys(std::vector<GradientColorKey> c, std::vector<GradientAlphaKey> a) { colors_ = std::move(c); alphas_ = std::move(a); }

 private:
  std::vector<GradientColorKey> colors_;
  std::vector<GradientAlphaKey> alphas_;
};

// [[time, value], [time, value, inTangent, outTangent], ...]
template <>
struct FieldCodec<AnimationCurve> {
  static void Read(AnimationCurve& v, const Json& j, LoadContext& ctx);
  // A curve holds plain values and no object references, so assignment is a full copy and the
  // clone context has nothing to redirect.
  static void Copy(AnimationCurve& d, const AnimationCurve& s, CloneContext&) { d = s; }
};
// {"colors": [[time, "#RRGGBB"], ...], "alphas": [[time, alpha], ...]}
template <>
struct FieldCodec<Gradient> {
  static void Read(Gradient& v, const Json& j, LoadContext& ctx);
  static void Copy(Gradient& d, const Gradient& s, CloneContext&) { d = s; }
};

}  // namespace engine
