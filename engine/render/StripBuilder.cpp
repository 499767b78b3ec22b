/*
 * Walks a list of points and emits two vertices per point, offset to either side across the view
 * direction, with a quad between neighbouring pairs. The lengths are summed first because u is a
 * fraction of the total.
 */
#include "engine/render/StripBuilder.h"

#include <cmath>

#include "engine/render/DrawList.h"

namespace engine::StripBuilder {

void Emit(DrawSink& sink, const std::vector<StripPoint>& pts, bool loop, const Texture* texture, const Material* material) {
  size_t n = pts.size();
  if (n < 2) return;
  Vector3 view = sink.CameraForward();
  // A loop visits its first point again at the end: 4 points give 5 vertex pairs and 4 quads, and
  // the repeated pair gets u = 1 where the first has 0.
  size_t count = loop ? n + 1 : n;
  auto at = [&](size_t i) -> const StripPoint& { return pts[i % n]; };
  // Length along the strip for texture u.
  std::vector<float> along(count, 0);
  for (size_t i = 1; i < count; ++i) along[i] = along[i - 1] + (at(i).position - at(i - 1).position).Magnitude();
  // Avoids dividing by zero when the points coincide.
  float total = along.back() > 1e-6f ? along.back() : 1.0f;
  sink.Begin(texture, material);
  sink.Reserve(count * 2, (count - 1) * 6);
  int prev0 = -1, prev1 = -1;
  for (size_t i = 0; i < count; ++i) {
    Vector3 p = at(i).position;
    Vector3 dirIn, dirOut;
    if (i > 0) dirIn = (p - at(i - 1).position).Normalized();
    else if (loop) dirIn = (p - at(n - 1).position).Normalized();
    if (i + 1 < count) dirOut = (at(i + 1).position - p).Normalized();
    else if (loop) dirOut = (at(1).position - p).Normalized();
    Vector3 tangent = (dirIn + dirOut).Normalized();
    // In a full reversal the two directions cancel out, so one of them stands in for the average.
    if (tangent.SqrMagnitude() < 1e-8f) tangent = dirOut.SqrMagnitude() > 0 ? dirOut : dirIn;
    Vector3 side = Vector3::Cross(view, tangent).Normalized();
    // Mitre: widen the join so both segments keep their width, within reason.
    float scale = 1.0f;
    Vector3 ref = dirOut.SqrMagnitude() > 0 ? dirOut : dirIn;
    Vector3 refSide = Vector3::Cross(view, ref).Normalized();
    // c is the cosine between the join's side and the segment's. At a right-angle bend it is about
    // 0.707, so the half width grows by 1.414. Sharper joins stop at 2 so that spikes do not shoot
    // out.
    float c = Vector3::Dot(side, refSide);
    if (c > 0.5f) scale = 1.0f / c;
    else if (c > 1e-3f) scale = 2.0f;
    float half = at(i).width * 0.5f * scale;
    float u = along[i] / total;
    int a = sink.Vertex(p - side * half, at(i).color, {u, 0});
    int b = sink.Vertex(p + side * half, at(i).color, {u, 1});
    if (prev0 >= 0) sink.Quad(prev0, a, b, prev1);
    prev0 = a;
    prev1 = b;
  }
}

}  // namespace engine::StripBuilder
