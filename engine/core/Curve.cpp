/*
 * Evaluates keyframe curves and colour gradients, and reads both from JSON. Evaluation finds the
 * two keys around the given time and blends between them, holding the first or last value outside
 * their range. It relies on keys sorted by time, so the readers sort before handing them over and
 * AddKey inserts in place.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace engine {

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Both tangents get the slope of the line, which makes the cubic in Evaluate come out straight:
  // from (0, 0) to (2, 10) the slope is 5. Equal times would divide by zero and get slope 0.
  float s = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
  return AnimationCurve({{t0, v0, s, s}, {t1, v1, s, s}});
}
AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}
AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
  return AnimationCurve({{t0, v, 0, 0}, {t1, v, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe k) {
  // lower_bound puts a new key before existing ones of the same time.
  auto it = std::lower_bound(keys_.begin(), keys_.end(), k.time, [](const Keyframe& a, float t) { return a.time < t; });
  keys_.insert(it, k);
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // The two checks above leave t strictly between the first and last key, so with sorted keys the
  // search finds neither begin() nor end(), and `it - 1` is valid.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
  const Keyframe& b = *it;
  const Keyframe& a = *(it - 1);
  float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  float s = (t - a.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  // Cubic Hermite weights. Tangents are value per unit of time, so they are scaled by dt to fit s,
  // which runs from 0 to 1. For EaseInOut(0, 0, 2, 10) at t = 0.5, s is 0.25 and h01 is 0.15625,
  // giving 1.5625 where a straight line gives 2.5.
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

Color Gradient::Evaluate(float t) const {
  // Without colour keys the result is white, and without alpha keys it is opaque.
  Color c = Color::White();
  if (!colors_.empty()) {
    if (t <= colors_.front().time) c = colors_.front().color;
    else if (t >= colors_.back().time) c = colors_.back().color;
    else
      for (size_t i = 1; i < colors_.size(); ++i)
        if (t <= colors_[i].time) {
          float span = colors_[i].time - colors_[i - 1].time;
          // With keys at 0.2 and 0.6, t = 0.3 gives a weight of 0.25. Two keys at the same time
          // take the later one instead of dividing by zero.
          c = Color::Lerp(colors_[i - 1].color, colors_[i].color, span > 0 ? (t - colors_[i - 1].time) / span : 1);
          break;
        }
  }
  float a = 1;
  if (!alphas_.empty()) {
    if (t <= alphas_.front().time) a = alphas_.front().alpha;
    else if (t >= alphas_.back().time) a = alphas_.back().alpha;
    else
      for (size_t i = 1; i < alphas_.size(); ++i)
        if (t <= alphas_[i].time) {
          float span = alphas_[i].time - alphas_[i - 1].time;
          a = Mathf::Lerp(alphas_[i - 1].alpha, alphas_[i].alpha, span > 0 ? (t - alphas_[i - 1].time) / span : 1);
          break;
        }
  }
  // Alpha comes from its own keys alone; whatever alpha the colour keys carry is overwritten.
  c.a = a;
  return c;
}

void FieldCodec<AnimationCurve>::Read(AnimationCurve& v, const Json& j, LoadContext& ctx) {
  if (!j.is_array()) ctx.Fail("expected a curve [[time, value], ...]");
  std::vector<Keyframe> keys;
  for (auto& k : j) {
    if (!k.is_array() || (k.size() != 2 && k.size() != 4)) ctx.Fail("expected curve keys [time, value] or [time, value, in, out]");
    // Tangents default to 0, so a key of two numbers is flat at its point and the curve eases in
    // and out of it.
    Keyframe f{detail::Num(k[0], ctx), detail::Num(k[1], ctx), 0, 0};
    if (k.size() == 4) { f.inTangent = detail::Num(k[2], ctx); f.outTangent = detail::Num(k[3], ctx); }
    keys.push_back(f);
  }
  // Evaluate searches by time and needs this order. The sort is stable, so keys with equal times,
  // which make a jump, keep their order from the file.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  v = AnimationCurve(std::move(keys));
}

void FieldCodec<Gradient>::Read(Gradient& v, const Json& j, LoadContext& ctx) {
  if (!j.is_object()) ctx.Fail("expected a gradient {\"colors\": [...], \"alphas\": [...]}");
  std::vector<GradientColorKey> cs;
  std::vector<GradientAlphaKey> as;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "colors") {
      if (!it->is_array()) ctx.Fail("gradient colors must be a list");
      for (auto& k : *it) {
        if (!k.is_array() || k.size() != 2) ctx.Fail("expected gradient colour keys [time, colour]");
        GradientColorKey c;
        c.time = detail::Num(k[0], ctx);
        FieldCodec<Color>::Read(c.color, k[1], ctx);
        cs.push_back(c);
      }
    } else if (it.key() == "alphas") {
      if (!it->is_array()) ctx.Fail("gradient alphas must be a list");
      for (auto& k : *it) {
        if (!k.is_array() || k.size() != 2) ctx.Fail("expected gradient alpha keys [time, alpha]");
        // The file has the time first, but the struct takes alpha first, hence the swapped
        // indices.
        as.push_back({detail::Num(k[1], ctx), detail::Num(k[0], ctx)});
      }
    } else {
      // A misspelt key is reported, not silently ignored. Either list may be left out, and
      // Evaluate then uses its default for it.
      ctx.Fail("unknown gradient key '" + it.key() + "'");
    }
  }
  auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
  std::stable_sort(cs.begin(), cs.end(), byTime);
  std::stable_sort(as.begin(), as.end(), byTime);
  v.SetKeys(std::move(cs), std::move(as));
}

}  // namespace engine
