/*
 * Holds a line's points and style and turns them into strip points for StripBuilder. Emit places
 * the points in world space, measures the length along them and looks up width and colour by the
 * fraction of length covered. WorldPoint and WidthAt also serve GetWorldBounds, so the bounds
 * follow the same space and width rules as the drawing.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/StripBuilder.h"

namespace engine {

// startColor and endColor have no fields of their own: they go through accessors that read and
// rewrite colorGradient_.
void LineRenderer::Reflect(TypeBuilder<LineRenderer>& t) {
  t.Field("positions", &LineRenderer::positions_)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace_)
      .Field("loop", &LineRenderer::loop_)
      .Field("startWidth", &LineRenderer::startWidth_)
      .Field("endWidth", &LineRenderer::endWidth_)
      .Field("widthMultiplier", &LineRenderer::widthMultiplier_)
      .Field("widthCurve", &LineRenderer::widthCurve_)
      .Field("colorGradient", &LineRenderer::colorGradient_)
      .Property("startColor", &LineRenderer::StartColor, &LineRenderer::SetStartColor)
      .Property("endColor", &LineRenderer::EndColor, &LineRenderer::SetEndColor);
}

void LineRenderer::SetPositionCount(int n) {
  if (n < 0) n = 0;
  Vector3 fill = positions_.empty() ? Vector3{} : positions_.back();
  positions_.resize(static_cast<size_t>(n), fill);
}

void LineRenderer::SetPosition(int index, Vector3 p) {
  if (index < 0 || index >= PositionCount()) {
    Log::Errorf("LineRenderer on '{}': position index {} out of range ({} points)", Name(), index, PositionCount());
    return;
  }
  positions_[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) {
    Log::Errorf("LineRenderer on '{}': position index {} out of range ({} points)", Name(), index, PositionCount());
    return {};
  }
  return positions_[static_cast<size_t>(index)];
}

// The other end is read before the keys are replaced. The gradient is left with two keys, at 0 and
// 1, so any keys between them are gone.
void LineRenderer::SetStartColor(Color c) {
  Color e = EndColor();
  colorGradient_.SetKeys({{c, 0}, {e, 1}}, {{c.a, 0}, {e.a, 1}});
}

void LineRenderer::SetEndColor(Color c) {
  Color s = StartColor();
  colorGradient_.SetKeys({{s, 0}, {c, 1}}, {{s.a, 0}, {c.a, 1}});
}

Vector3 LineRenderer::WorldPoint(size_t i) const {
  return useWorldSpace_ ? positions_[i] : GetTransform()->TransformPoint(positions_[i]);
}

float LineRenderer::WidthAt(float t) const {
  if (widthCurve_.Length() > 0) return widthCurve_.Evaluate(t) * widthMultiplier_;
  return Mathf::Lerp(startWidth_, endWidth_, t) * widthMultiplier_;
}

bool LineRenderer::GetWorldBounds(Bounds& out) const {
  if (positions_.size() < 2) return false;
  out = Bounds{};
  float w = 0;
  for (size_t i = 0; i < positions_.size(); ++i) out.Encapsulate(WorldPoint(i));
  for (float t : {0.0f, 0.5f, 1.0f}) w = std::max(w, WidthAt(t));
  // A curve may peak between the three samples above, so the values at its keys are taken in too.
  if (widthCurve_.Length() > 0)
    for (auto& k : widthCurve_.Keys()) w = std::max(w, k.value * widthMultiplier_);
  out.Expand(w * 2);
  return true;
}

void LineRenderer::Emit(DrawSink& sink) {
  size_t n = positions_.size();
  if (n < 2) return;
  std::vector<StripPoint> pts(n);
  std::vector<float> along(n, 0);
  for (size_t i = 0; i < n; ++i) {
    pts[i].position = WorldPoint(i);
    if (i > 0) along[i] = along[i - 1] + (pts[i].position - pts[i - 1].position).Magnitude();
  }
  // When all points coincide the length is 0; dividing by 1 instead gives every point t = 0.
  float total = along.back() > 1e-6f ? along.back() : 1.0f;
  for (size_t i = 0; i < n; ++i) {
    // Points at distances 0, 1 and 4 get t = 0, 0.25 and 1, so widths from 1 to 3 give 1.5 at the
    // middle one. Going by length, not by index, keeps the taper even when points are unevenly
    // spaced.
    float t = along[i] / total;
    pts[i].width = WidthAt(t);
    pts[i].color = colorGradient_.Evaluate(t);
  }
  const Material* mat = MaterialFor(0);
  auto tex = mat ? mat->MainTexture() : nullptr;
  StripBuilder::Emit(sink, pts, loop_, tex.get(), mat);
}

ENGINE_REGISTER_COMPONENT(LineRenderer)

}  // namespace engine
