// A trail behind a moving object: points are dropped as the object moves (at least
// `minVertexDistance` apart) and fade out after `time` seconds of game time. Width and colour run
// from the head (0, the object) to the tail (1, the oldest point).
#pragma once
#include <vector>

#include "engine/core/Curve.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
  ENGINE_COMPONENT(TrailRenderer, Renderer)
 public:
  static void Reflect(TypeBuilder<TrailRenderer>& t);
  TrailRenderer();

  // Seconds a point lives; 0 makes the trail vanish at once.
  float Time() const { return time_; }
  void SetTime(float t) { time_ = t < 0 ? 0 : t; }
  bool Emitting() const { return emitting_; }
  void SetEmitting(bool e) { emitting_ = e; }
  float MinVertexDistance() const { return minVertexDistance_; }
  void SetMinVertexDistance(float d) { minVertexDistance_ = d; }
  float StartWidth() const { return startWidth_; }
  void SetStartWidth(float w) { startWidth_ = w; }
  float EndWidth() const { return endWidth_; }
  void SetEndWidth(float w) { endWidth_ = w; }
  float WidthMultiplier() const { return widthMultiplier_; }
  void SetWidthMultiplier(float m) { widthMultiplier_ = m; }
  const AnimationCurve& WidthCurve() const { return widthCurve_; }
  void SetWidthCurve(AnimationCurve c) { widthCurve_ = std::move(c); }
  const Gradient& ColorGradient() const { return colorGradient_; }
  void SetColorGradient(Gradient g) { colorGradient_ = std::move(g); }
  // Removes every point.
  void Clear() { points_.clear(); }
  int PositionCount() const { return static_cast<int>(points_.size()); }

  bool GetWorldBounds(Bounds& out) const override;
  void Emit(DrawSink& sink) override;

 protected:
  void Simulate(const TimeState& time) override;
  void OnEnable() override;

 private:
  struct Point {
    Vector3 position;
    double born;
  };
  float WidthAt(float t) const;

  float time_ = 5;
  bool emitting_ = true;
  float minVertexDistance_ = 0.1f;
  float startWidth_ = 1;
  float endWidth_ = 0;
  float widthMultiplier_ = 1;
  AnimationCurve widthCurve_;
  Gradient colorGradient_;
  std::vector<Point> points_;
  double now_ = 0;
};

}  // namespace engine
