/*
 * Records where a moving object has been as time-stamped points and turns them into a ribbon for
 * the draw sink. Simulate drops expired points and appends new ones at the back, so points_ runs
 * from oldest to newest; Emit walks it backwards and gives StripBuilder a width and colour for
 * each point's age. Both use now_, which Simulate sets, so ages are as of the last simulated step.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/StripBuilder.h"

namespace engine {

void TrailRenderer::Reflect(TypeBuilder<TrailRenderer>& t) {
  t.Field("time", &TrailRenderer::time_)
      .Field("emitting", &TrailRenderer::emitting_)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance_)
      .Field("startWidth", &TrailRenderer::startWidth_)
      .Field("endWidth", &TrailRenderer::endWidth_)
      .Field("widthMultiplier", &TrailRenderer::widthMultiplier_)
      .Field("widthCurve", &TrailRenderer::widthCurve_)
      .Field("colorGradient", &TrailRenderer::colorGradient_);
}

TrailRenderer::TrailRenderer() { simulates_ = true; }

void TrailRenderer::OnEnable() {
  // A trail re-enabled elsewhere must not draw a streak from where it was.
  points_.clear();
}

void TrailRenderer::Simulate(const TimeState& t) {
  now_ = t.time;
  std::erase_if(points_, [&](const Point& p) { return now_ - p.born >= time_; });
  // Expiry comes before this check, so a trail that stops emitting still fades out.
  if (!emitting_ || !IsEnabledSelf() || time_ <= 0) return;
  Vector3 head = GetTransform()->Position();
  // Distance is taken from the last stored point, not the last step, so slow movement adds up: at
  // 0.1, steps of 0.04 drop a point on the third.
  if (points_.empty() || (head - points_.back().position).Magnitude() >= minVertexDistance_) points_.push_back({head, now_});
}

float TrailRenderer::WidthAt(float t) const {
  // A curve with keys replaces startWidth_ and endWidth_ entirely; the multiplier applies either
  // way.
  if (widthCurve_.Length() > 0) return widthCurve_.Evaluate(t) * widthMultiplier_;
  return Mathf::Lerp(startWidth_, endWidth_, t) * widthMultiplier_;
}

bool TrailRenderer::GetWorldBounds(Bounds& out) const {
  if (points_.empty() || time_ <= 0) return false;
  out = Bounds{};
  for (auto& p : points_) out.Encapsulate(p.position);
  out.Encapsulate(GetTransform()->Position());
  out.Expand(std::max({WidthAt(0), WidthAt(1), 0.01f}) * 2);
  return true;
}

void TrailRenderer::Emit(DrawSink& sink) {
  if (time_ <= 0 || points_.empty()) return;
  std::vector<StripPoint> pts;
  pts.reserve(points_.size() + 1);
  // Head first: the object's live position, then the stored points from newest to oldest.
  Vector3 head = GetTransform()->Position();
  auto add = [&](Vector3 p, double born) {
    // With time_ 5, a point born at 9.5 and drawn at 12 gets t = 0.5, so the default widths give
    // 0.5.
    float t = Mathf::Clamp01(static_cast<float>((now_ - born) / time_));
    pts.push_back({p, WidthAt(t), colorGradient_.Evaluate(t)});
  };
  // Skipping a head that sits on the newest point avoids a segment of no length.
  if (emitting_ && (head - points_.back().position).Magnitude() > 1e-5f) add(head, now_);
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) add(it->position, it->born);
  const Material* mat = MaterialFor(0);
  auto tex = mat ? mat->MainTexture() : nullptr;
  StripBuilder::Emit(sink, pts, false, tex.get(), mat);
}

ENGINE_REGISTER_COMPONENT(TrailRenderer)

}  // namespace engine
