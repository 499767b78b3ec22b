#include "gameplay/water/WaterDetector.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/water/Water.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WaterDetector)

namespace {

using engine::Vector2;

// One convex piece of a collider in the water's space: its corners (two for an edge, one for a
// circle) and its rounding.
struct Piece {
  Vector2 points[b2_maxPolygonVertices];
  int count = 0;
  float radius = 0;
};

// The x range of a piece within the band y0..y1; false when the piece misses it.
bool SpanInBand(const Piece& p, float y0, float y1, float& lo, float& hi) {
  y0 -= p.radius;
  y1 += p.radius;
  bool any = false;
  auto add = [&](float x) {
    lo = any ? std::min(lo, x) : x;
    hi = any ? std::max(hi, x) : x;
    any = true;
  };
  if (p.count == 1) {
    // A circle: its widest chord inside the band.
    const Vector2 c = p.points[0];
    const float dy = c.y < y0 ? y0 - c.y : (c.y > y1 ? c.y - y1 : 0.0f);
    if (dy > p.radius) return false;
    const float half = std::sqrt(std::max(0.0f, p.radius * p.radius - dy * dy));
    lo = c.x - half;
    hi = c.x + half;
    return true;
  }
  for (int i = 0; i < p.count; ++i) {
    const Vector2 a = p.points[i];
    if (a.y >= y0 && a.y <= y1) add(a.x);
    const Vector2 b = p.points[(i + 1) % p.count];
    for (float y : {y0, y1})
      if ((a.y - y) * (b.y - y) < 0) add(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
  }
  if (!any) return false;
  lo -= p.radius;
  hi += p.radius;
  return true;
}

// The collider's shapes, moved from its body into the water's space.
void PiecesOf(const engine::Collider2D& collider, const engine::Matrix4x4& worldToWater, std::vector<Piece>& out) {
  out.clear();
  auto toWater = [&](const b2Transform& xf, const b2Vec2& v) {
    const b2Vec2 w = b2Mul(xf, v);
    const engine::Vector3 local = worldToWater.MultiplyPoint3x4({w.x, w.y, 0});
    return Vector2{local.x, local.y};
  };
  // Radii grow with the water's scale the same way along x (a round body stays round enough).
  const float radiusScale = engine::Vector3(worldToWater.MultiplyVector({1, 0, 0})).Magnitude();
  for (const b2Fixture* f : collider.Fixtures()) {
    const b2Transform& xf = f->GetBody()->GetTransform();
    const b2Shape* shape = f->GetShape();
    Piece piece;
    switch (shape->GetType()) {
      case b2Shape::e_circle: {
        const auto* c = static_cast<const b2CircleShape*>(shape);
        piece.points[0] = toWater(xf, c->m_p);
        piece.count = 1;
        piece.radius = c->m_radius * radiusScale;
        out.push_back(piece);
        break;
      }
      case b2Shape::e_polygon: {
        const auto* poly = static_cast<const b2PolygonShape*>(shape);
        for (int i = 0; i < poly->m_count; ++i) piece.points[i] = toWater(xf, poly->m_vertices[i]);
        piece.count = poly->m_count;
        piece.radius = poly->m_radius * radiusScale;
        out.push_back(piece);
        break;
      }
      case b2Shape::e_edge: {
        const auto* edge = static_cast<const b2EdgeShape*>(shape);
        piece.points[0] = toWater(xf, edge->m_vertex1);
        piece.points[1] = toWater(xf, edge->m_vertex2);
        piece.count = 2;
        piece.radius = edge->m_radius * radiusScale;
        out.push_back(piece);
        break;
      }
      case b2Shape::e_chain: {
        const auto* chain = static_cast<const b2ChainShape*>(shape);
        for (int i = 0; i < chain->GetChildCount(); ++i) {
          b2EdgeShape edge;
          chain->GetChildEdge(&edge, i);
          piece.points[0] = toWater(xf, edge.m_vertex1);
          piece.points[1] = toWater(xf, edge.m_vertex2);
          piece.count = 2;
          piece.radius = edge.m_radius * radiusScale;
          out.push_back(piece);
        }
        break;
      }
      default: break;
    }
  }
}

}  // namespace

void WaterDetector::Awake() {
  engine::Transform* parent = GetTransform()->Parent();
  water_ = parent ? parent->GetComponent<Water>() : nullptr;
  if (!water_) engine::Log::Warningf("WaterDetector \"{}\": its parent has no Water; crossings go nowhere", Name());
}

void WaterDetector::Overlapped(const engine::Collider2D& collider, const engine::Matrix4x4& worldToWater, std::vector<int>& out) const {
  out.clear();
  const Water* water = water_.Get();
  if (!water) return;
  const auto& xs = water->_NodeXs;
  const auto& tops = water->_Tops;
  const int segments = static_cast<int>(xs.size()) - 1;
  if (segments < 1 || tops.size() != xs.size()) return;
  thread_local std::vector<Piece> pieces;
  PiecesOf(collider, worldToWater, pieces);
  if (pieces.empty()) return;

  // The segments under the collider at all: those its width covers.
  float left = 0, right = 0;
  bool any = false;
  for (const Piece& p : pieces)
    for (int i = 0; i < p.count; ++i) {
      left = any ? std::min(left, p.points[i].x - p.radius) : p.points[i].x - p.radius;
      right = any ? std::max(right, p.points[i].x + p.radius) : p.points[i].x + p.radius;
      any = true;
    }
  if (right < xs.front() || left > xs.back()) return;
  const float spacing = (xs.back() - xs.front()) / static_cast<float>(segments);
  const int first = std::clamp(static_cast<int>(std::floor((left - xs.front()) / spacing)) - 1, 0, segments - 1);
  const int last = std::clamp(static_cast<int>(std::floor((right - xs.front()) / spacing)) + 1, 0, segments - 1);

  // Segment e's stretch of the band reaches from its rest height down by one unit. Each piece of the
  // collider counts by itself (a hollow between the pieces of a concave shape touches nothing), and
  // neighbours at the same height share the work.
  thread_local std::vector<std::pair<float, float>> spans;
  float bandTop = 0;
  bool haveSpans = false;
  for (int e = first; e <= last; ++e) {
    if (!haveSpans || tops[static_cast<size_t>(e)] != bandTop) {
      bandTop = tops[static_cast<size_t>(e)];
      spans.clear();
      for (const Piece& p : pieces) {
        float a = 0, b = 0;
        if (SpanInBand(p, bandTop - 1.0f, bandTop, a, b)) spans.emplace_back(a, b);
      }
      haveSpans = true;
    }
    const float x0 = xs[static_cast<size_t>(e)], x1 = xs[static_cast<size_t>(e) + 1];
    if (std::any_of(spans.begin(), spans.end(), [&](const auto& s) { return s.second >= x0 && s.first <= x1; })) out.push_back(e);
  }
}

void WaterDetector::SplashSegment(Water& water, int segment, Vector2 velocity) const {
  const float w = water._Size.x;
  const float segments = static_cast<float>(water.NodeCount() - 1);
  // The middle of the segment, the same float sums as the node layout, so Splash rounds it to the
  // node next to it consistently.
  water.Splash(-w / 2 + w * (static_cast<float>(segment) + 0.5f) / segments, velocity);
}

void WaterDetector::Update(Tracked& t, const engine::Matrix4x4& worldToWater) {
  engine::Collider2D* collider = t.collider.Get();
  Water* water = water_.Get();
  if (!collider || !water) return;
  engine::Rigidbody2D* body = collider->AttachedRigidbody();
  if (!body) return;
  Overlapped(*collider, worldToWater, scratch_);
  if (scratch_ == t.segments) return;
  const Vector2 velocity = body->Velocity();
  // Both lists ascend: one walk finds the segments come into and those left.
  size_t i = 0, j = 0;
  while (i < scratch_.size() || j < t.segments.size()) {
    if (j == t.segments.size() || (i < scratch_.size() && scratch_[i] < t.segments[j])) {
      SplashSegment(*water, scratch_[i++], velocity);
    } else if (i == scratch_.size() || t.segments[j] < scratch_[i]) {
      SplashSegment(*water, t.segments[j++], velocity);
    } else {
      ++i;
      ++j;
    }
  }
  t.segments.swap(scratch_);
}

void WaterDetector::Sweep() {
  std::erase_if(tracked_, [](const Tracked& t) { return !t.collider; });
  if (tracked_.empty() || !water_) return;
  const engine::Matrix4x4 worldToWater = water_->GetTransform()->WorldToLocalMatrix();
  // By index: a splash may make objects (effects, sounds), never trackers.
  for (size_t k = 0; k < tracked_.size(); ++k) Update(tracked_[k], worldToWater);
}

std::vector<int> WaterDetector::SegmentsOf(const engine::Collider2D* collider) const {
  for (const Tracked& t : tracked_)
    if (t.collider.Get() == collider) return t.segments;
  return {};
}

void WaterDetector::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !water_ || !other->AttachedRigidbody()) return;
  for (const Tracked& t : tracked_)
    if (t.collider.Get() == other) return;
  tracked_.push_back({other, {}});
  Update(tracked_.back(), water_->GetTransform()->WorldToLocalMatrix());
}

void WaterDetector::OnTriggerExit2D(engine::Collider2D* other) {
  for (size_t k = 0; k < tracked_.size(); ++k) {
    if (tracked_[k].collider.Get() != other) continue;
    Tracked gone = std::move(tracked_[k]);
    tracked_.erase(tracked_.begin() + static_cast<std::ptrdiff_t>(k));
    Water* water = water_.Get();
    engine::Rigidbody2D* body = other ? other->AttachedRigidbody() : nullptr;
    if (!water || !body) return;
    const Vector2 velocity = body->Velocity();
    for (int e : gone.segments) SplashSegment(*water, e, velocity);
    return;
  }
}

}  // namespace game
