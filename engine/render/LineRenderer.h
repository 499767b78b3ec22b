// A line through points, in world space or the object's local space, with widths and colours from
// start to end (or a width curve and a colour gradient over the length), optionally closed.
#pragma once
#include <vector>

#include "engine/core/Curve.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
  ENGINE_COMPONENT(LineRenderer, Renderer)
 public:
  static void Reflect(TypeBuilder<LineRenderer>& t);

  int PositionCount() const { return static_cast<int>(positions_.size()); }
  // Grows with copies of the last point (or the origin), shrinks from the end.
  void SetPositionCount(int n);
  // Out of range indexes are logged and ignored (GetPosition gives the origin).
  void SetPosition(int index, Vector3 p);
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> p) { positions_ = std::move(p); }
  const std::vector<Vector3>& Positions() const { return positions_; }

  bool UseWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool w) { useWorldSpace_ = w; }
  bool Loop() const { return loop_; }
  void SetLoop(bool l) { loop_ = l; }

  float StartWidth() const { return startWidth_; }
  void SetStartWidth(float w) { startWidth_ = w; }
  float EndWidth() const { return endWidth_; }
  void SetEndWidth(float w) { endWidth_ = w; }
  float WidthMultiplier() const { return widthMultiplier_; }
  void SetWidthMultiplier(float m) { widthMultiplier_ = m; }
  // When it has keys it replaces start and end width (times the multiplier).
  const AnimationCurve& WidthCurve() const { return widthCurve_; }
  void SetWidthCurve(AnimationCurve c) { widthCurve_ = std::move(c); }

  // The first and last colours of the gradient; setting one rewrites the gradient's end keys.
  Color StartColor() const { return colorGradient_.Evaluate(0); }
  void SetStartColor(Color c);
  Color EndColor() const { return colorGradient_.Evaluate(1); }
  void SetEndColor(Color c);
  const Gradient& ColorGradient() const { return colorGradient_; }
  void SetColorGradient(Gradient g) { colorGradient_ = std::move(g); }

  bool GetWorldBounds(Bounds& out) const override;
  void Emit(DrawSink& sink) override;

 private:
  Vector3 WorldPoint(size_t i) const;
  float WidthAt(float t) const;

  std::vector<Vector3> positions_;
  bool useWorldSpace_ = true;
  bool loop_ = false;
  float startWidth_ = 1;
  float endWidth_ = 1;
  float widthMultiplier_ = 1;
  AnimationCurve widthCurve_;
  Gradient colorGradient_;
};

}  // namespace engine
