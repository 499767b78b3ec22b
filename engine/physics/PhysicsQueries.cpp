// Ray casts and overlap tests of the physics module, on Box2D's broad phase.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsModule.h"

namespace engine {

using physics_detail::FromB2;
using physics_detail::ToB2;

namespace {
// Box2D needs a finite segment; this is far beyond any level and still fine for float fractions.
constexpr float kMaxRayLength = 100000.0f;

// Box2D hands its callbacks bare fixtures; the user data leads back to the owning collider.
// GetUserData is not a const method, hence the const_cast. The result is null when no collider is
// stored there, so the callbacks test it before use.
Collider2D* ColliderOf(const b2Fixture* f) { return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer); }

// Mask bit n stands for layer n: mask 5 (bits 0 and 2) accepts layers 0 and 2, and -1 accepts all
// 32. The layer must lie in 0 to 31, because a shift by 32 or more is undefined.
bool InMask(const Collider2D* c, int mask) {
  return (static_cast<uint32_t>(mask) >> static_cast<uint32_t>(c->GetGameObject()->Layer())) & 1u;
}

// Several fixtures of one collider report once, at the nearest point.
struct HitList {
  std::vector<RaycastHit2D> hits;
  std::vector<const Collider2D*> owners;
  // hits[i] belongs to owners[i], so both lists must grow together. A collider whose fixtures are
  // met at 5 and then 3 ends with one hit at 3; on equal distances the first one offered stays.
  void Offer(Collider2D* c, Vector2 point, Vector2 normal, float distance) {
    for (size_t i = 0; i < owners.size(); ++i) {
      if (owners[i] != c) continue;
      if (distance < hits[i].distance) hits[i] = {point, normal, distance, 0, c};
      return;
    }
    owners.push_back(c);
    hits.push_back({point, normal, distance, 0, c});
  }
};

// Nearest first. Ties fall back to the collider id, so the order does not depend on how the broad
// phase visits fixtures. Every hit must still refer to a live collider here.
void SortHits(std::vector<RaycastHit2D>& hits) {
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider.Get()->PhysicsId() < b.collider.Get()->PhysicsId();
  });
}

void SortByDepth(std::vector<Collider2D*>& out) {
  std::stable_sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) {
    float za = a->GetTransform()->Position().z, zb = b->GetTransform()->Position().z;
    if (za != zb) return za < zb;
    return a->PhysicsId() < b->PhysicsId();
  });
}
}  // namespace

std::vector<RaycastHit2D> PhysicsModule::RaycastAll(Vector2 origin, Vector2 direction, float distance, int mask) {
  SyncTransforms();
  float len = direction.Magnitude();
  // Written as negated comparisons so that NaN is turned away too. An infinite distance passes and
  // is cut to kMaxRayLength below.
  if (!(len > 1e-9f) || !(distance > 0) || !std::isfinite(origin.x) || !std::isfinite(origin.y)) return {};
  Vector2 dir = direction / len;
  float maxDist = std::min(distance, kMaxRayLength);
  b2Vec2 p1 = ToB2(origin);
  b2Vec2 p2 = p1 + maxDist * ToB2(dir);

  HitList list;
  struct Ray : b2RayCastCallback {
    const PhysicsSettings* s;
    HitList* list;
    int mask;
    float maxDist;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      Collider2D* c = ColliderOf(f);
      if (!c || !InMask(c, mask) || (f->IsSensor() && !s->queriesHitTriggers)) return -1;  // skip, go on
      // The fraction is relative to p1-p2, which is maxDist long: 0.25 on a ray of 40 units is a
      // distance of 10.
      list->Offer(c, FromB2(point), FromB2(normal), fraction * maxDist);
      return 1;  // keep the whole ray: we want every hit
    }
  } ray;
  ray.s = &settings_;
  ray.list = &list;
  ray.mask = mask;
  ray.maxDist = maxDist;
  world_->RayCast(&ray, p1, p2);

  if (settings_.queriesStartInColliders) {
    // Box2D does not report shapes the ray starts in; they are hit where the ray begins.
    struct Inside : b2QueryCallback {
      const PhysicsSettings* s;
      HitList* list;
      int mask;
      b2Vec2 p;
      Vector2 back;
      bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = ColliderOf(f);
        // The broad phase works with enlarged boxes, so TestPoint makes the real decision.
        // Distance 0 replaces a farther hit the cast may have stored for another fixture of the
        // same collider. There is no surface point to take a normal from, so it points back along
        // the ray.
        if (c && InMask(c, mask) && (!f->IsSensor() || s->queriesHitTriggers) && f->TestPoint(p)) list->Offer(c, FromB2(p), back, 0);
        return true;
      }
    } inside;
    inside.s = &settings_;
    inside.list = &list;
    inside.mask = mask;
    inside.p = p1;
    inside.back = -dir;
    b2AABB box;
    box.lowerBound = p1 - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p1 + b2Vec2(1e-4f, 1e-4f);
    world_->QueryAABB(&inside, box);
  }
  // Hits were stored with fraction 0. The divisor is the clamped length: with an infinite
  // distance, a hit at 50 gets 50 / 100000 = 0.0005.
  for (auto& h : list.hits) h.fraction = h.distance / maxDist;
  SortHits(list.hits);
  return std::move(list.hits);
}

// Box2D has no depth, so this bypasses its broad phase and walks every enabled collider,
// intersecting the 3D ray with each one's z plane. The cost grows with the number of colliders.
std::vector<RaycastHit2D> PhysicsModule::GetRayIntersectionAll(Vector3 origin, Vector3 direction, float distance, int mask) {
  SyncTransforms();
  std::vector<RaycastHit2D> hits;
  float len = direction.Magnitude();
  if (!(len > 1e-9f) || !(distance > 0)) return hits;
  Vector3 dir = direction / len;
  // A ray parallel to the planes crosses none of them, and t would divide by almost zero.
  if (std::fabs(dir.z) < 1e-9f) return hits;
  float maxDist = std::min(distance, kMaxRayLength);
  for (Collider2D* c : colliders_) {
    if (c->fixtures_.empty() || !c->b2body_->IsEnabled() || !InMask(c, mask)) continue;
    if (c->isTrigger_ && !settings_.queriesHitTriggers) continue;
    // Each collider lies in the plane of its object's z.
    float t = (c->GetTransform()->Position().z - origin.z) / dir.z;
    // As dir has unit length, t is a distance: from z = -10 with dir.z = 1, a collider at z = 0
    // gives t = 10. Negative t lies behind the origin.
    if (t < 0 || t > maxDist) continue;
    Vector2 p{origin.x + dir.x * t, origin.y + dir.y * t};
    if (c->ContainsPoint(p)) hits.push_back({p, Vector2{-dir.x, -dir.y}.Normalized(), t, t / maxDist, c});
  }
  SortHits(hits);
  return hits;
}

namespace {
// Every collider with a fixture overlapping `shape` (or containing `point` when shape is null).
struct OverlapQuery : b2QueryCallback {
  const PhysicsSettings* s = nullptr;
  int mask = 0;
  const b2Shape* shape = nullptr;
  b2Transform xf;
  b2Vec2 point;
  std::vector<Collider2D*> out;
  bool ReportFixture(b2Fixture* f) override {
    Collider2D* c = ColliderOf(f);
    if (!c || !InMask(c, mask) || (f->IsSensor() && !s->queriesHitTriggers)) return true;
    // A collider already found is skipped, which keeps the list free of duplicates and saves
    // testing its other fixtures.
    if (std::find(out.begin(), out.end(), c) != out.end()) return true;
    bool hit = false;
    if (!shape) {
      hit = f->TestPoint(point);
    } else {
      // A chain shape has one child per segment, so each child is tested until one overlaps.
      for (int32 i = 0; i < f->GetShape()->GetChildCount() && !hit; ++i)
        hit = b2TestOverlap(shape, 0, f->GetShape(), i, xf, f->GetBody()->GetTransform());
    }
    if (hit) out.push_back(c);
    return true;
  }
};
}  // namespace

// The tiny box only gathers candidates; TestPoint decides. Edge and chain shapes enclose no area,
// so a point never hits them.
std::vector<Collider2D*> PhysicsModule::OverlapPointAll(Vector2 point, int mask) {
  SyncTransforms();
  OverlapQuery q;
  q.s = &settings_;
  q.mask = mask;
  q.point = ToB2(point);
  b2AABB box;
  box.lowerBound = q.point - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = q.point + b2Vec2(1e-4f, 1e-4f);
  world_->QueryAABB(&q, box);
  SortByDepth(q.out);
  return std::move(q.out);
}

// A zero, negative or NaN radius becomes a point test. Otherwise the circle sits at its local
// origin and q.xf alone places it in the world.
std::vector<Collider2D*> PhysicsModule::OverlapCircleAll(Vector2 center, float radius, int mask) {
  if (!(radius > 0)) return OverlapPointAll(center, mask);
  SyncTransforms();
  b2CircleShape circle;
  circle.m_p.SetZero();
  circle.m_radius = radius;
  OverlapQuery q;
  q.s = &settings_;
  q.mask = mask;
  q.shape = &circle;
  q.xf.Set(ToB2(center), 0);
  b2AABB box;
  circle.ComputeAABB(&box, q.xf, 0);
  world_->QueryAABB(&q, box);
  SortByDepth(q.out);
  return std::move(q.out);
}

// Negative sizes count as their absolute value. With Box2D's usual slop of 0.005, a side under
// 0.01 turns the whole query into a point test at the centre.
std::vector<Collider2D*> PhysicsModule::OverlapBoxAll(Vector2 center, Vector2 size, float angleDeg, int mask) {
  float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
  // Too thin for a Box2D polygon: a point is the honest answer.
  if (hx < b2_linearSlop || hy < b2_linearSlop) return OverlapPointAll(center, mask);
  SyncTransforms();
  b2PolygonShape box;
  box.SetAsBox(hx, hy);
  OverlapQuery q;
  q.s = &settings_;
  q.mask = mask;
  q.shape = &box;
  q.xf.Set(ToB2(center), angleDeg * Mathf::Deg2Rad);
  b2AABB aabb;
  box.ComputeAABB(&aabb, q.xf, 0);
  world_->QueryAABB(&q, aabb);
  SortByDepth(q.out);
  return std::move(q.out);
}

}  // namespace engine
