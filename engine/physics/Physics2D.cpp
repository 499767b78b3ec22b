/*
 * Forwards static calls to the physics module of the current engine and holds no world state
 * itself. Each query has an "All" form that asks the module and a single form that takes the first
 * element of that list, so the single result depends on the module's sorting. Without a module,
 * queries come back empty, setters do nothing and getters give fixed fallbacks. The hit accessors
 * at the end go through the collider's handle and need no module.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
// The static flag is shared by all callers: the first call that finds no module logs, and later
// ones fail silently, even if physics ran in between.
PhysicsModule* Physics() {
  PhysicsModule* m = Engine::Current().Physics();
  if (!m) {
    static bool warned = false;
    if (!warned) Log::Error("Physics2D: physics is not running (no engine, or its PhysicsModule is disabled)");
    warned = true;
  }
  return m;
}
template <class T>
T FirstOr(const std::vector<T>& v, T none) {
  // Returns by value because callers pass a temporary vector; a reference into it would dangle.
  return v.empty() ? none : v.front();
}
}  // namespace

Vector2 Physics2D::Gravity() {
  PhysicsModule* m = Physics();
  return m ? m->Gravity() : Vector2{0, -9.81f};
}
void Physics2D::SetGravity(Vector2 g) {
  if (PhysicsModule* m = Physics()) m->SetGravity(g);
}

// Collects every hit before taking the first, so it costs no less than RaycastAll.
RaycastHit2D Physics2D::Raycast(Vector2 o, Vector2 d, float dist, int mask) { return FirstOr(RaycastAll(o, d, dist, mask), RaycastHit2D{}); }
std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 o, Vector2 d, float dist, int mask) {
  PhysicsModule* m = Physics();
  return m ? m->RaycastAll(o, d, dist, mask) : std::vector<RaycastHit2D>{};
}
RaycastHit2D Physics2D::Linecast(Vector2 a, Vector2 b, int mask) { return FirstOr(LinecastAll(a, b, mask), RaycastHit2D{}); }
std::vector<RaycastHit2D> Physics2D::LinecastAll(Vector2 a, Vector2 b, int mask) {
  // The difference serves as direction and its length as the distance: from (1, 1) to (4, 5), d is
  // (3, 4) and the ray stops at 5. Equal ends give length 0 and so no hit.
  Vector2 d = b - a;
  return RaycastAll(a, d, d.Magnitude(), mask);
}
RaycastHit2D Physics2D::GetRayIntersection(Vector3 o, Vector3 d, float dist, int mask) {
  return FirstOr(GetRayIntersectionAll(o, d, dist, mask), RaycastHit2D{});
}
std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(Vector3 o, Vector3 d, float dist, int mask) {
  PhysicsModule* m = Physics();
  return m ? m->GetRayIntersectionAll(o, d, dist, mask) : std::vector<RaycastHit2D>{};
}

Collider2D* Physics2D::OverlapPoint(Vector2 p, int mask) { return FirstOr<Collider2D*>(OverlapPointAll(p, mask), nullptr); }
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 p, int mask) {
  PhysicsModule* m = Physics();
  return m ? m->OverlapPointAll(p, mask) : std::vector<Collider2D*>{};
}
Collider2D* Physics2D::OverlapCircle(Vector2 c, float r, int mask) { return FirstOr<Collider2D*>(OverlapCircleAll(c, r, mask), nullptr); }
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 c, float r, int mask) {
  PhysicsModule* m = Physics();
  return m ? m->OverlapCircleAll(c, r, mask) : std::vector<Collider2D*>{};
}
Collider2D* Physics2D::OverlapBox(Vector2 c, Vector2 s, float a, int mask) { return FirstOr<Collider2D*>(OverlapBoxAll(c, s, a, mask), nullptr); }
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 c, Vector2 s, float a, int mask) {
  PhysicsModule* m = Physics();
  return m ? m->OverlapBoxAll(c, s, a, mask) : std::vector<Collider2D*>{};
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  // The module stores which layers do collide, so the flag is inverted here and again in
  // GetIgnoreLayerCollision.
  if (PhysicsModule* m = Physics()) m->SetLayersCollide(a, b, !ignore);
}
bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
  PhysicsModule* m = Physics();
  return m && !m->Settings().LayersCollide(a, b);
}
int Physics2D::GetLayerCollisionMask(int layer) {
  PhysicsModule* m = Physics();
  // With bit 31 set the int is negative, so callers should test single bits rather than compare
  // the mask with zero.
  return m ? static_cast<int>(m->Settings().CollisionMask(layer)) : 0;
}

bool Physics2D::QueriesHitTriggers() {
  PhysicsModule* m = Physics();
  // Reads as true without a module, as does QueriesStartInColliders.
  return !m || m->Settings().queriesHitTriggers;
}
void Physics2D::SetQueriesHitTriggers(bool on) {
  // Writes to the running module's settings, so it affects all later queries and not just the
  // caller's next one.
  if (PhysicsModule* m = Physics()) m->Settings().queriesHitTriggers = on;
}
bool Physics2D::QueriesStartInColliders() {
  PhysicsModule* m = Physics();
  return !m || m->Settings().queriesStartInColliders;
}
void Physics2D::SetQueriesStartInColliders(bool on) {
  if (PhysicsModule* m = Physics()) m->Settings().queriesStartInColliders = on;
}

void Physics2D::SyncTransforms() {
  if (PhysicsModule* m = Physics()) m->SyncTransforms();
}

bool Physics2D::DebugDrawEnabled() {
  // Asks the engine directly instead of through Physics(), so checking the overlay without physics
  // logs no error.
  PhysicsModule* m = Engine::Current().Physics();
  return m && m->DebugDrawEnabled();
}
void Physics2D::SetDebugDrawEnabled(bool on) {
  if (PhysicsModule* m = Physics()) m->SetDebugDrawEnabled(on);
}
PhysicsDebugGeometry Physics2D::DebugGeometry() {
  PhysicsModule* m = Physics();
  return m ? m->DebugGeometry() : PhysicsDebugGeometry{};
}

// ---- RaycastHit2D ----

Rigidbody2D* RaycastHit2D::GetRigidbody() const {
  // A hit may be kept longer than its collider lives; the handle then gives null and so does the
  // accessor. Null here can also mean a collider with no rigidbody.
  Collider2D* c = collider.Get();
  return c ? c->AttachedRigidbody() : nullptr;
}
Transform* RaycastHit2D::GetTransform() const {
  Collider2D* c = collider.Get();
  return c ? c->GetTransform() : nullptr;
}
GameObject* RaycastHit2D::GetGameObject() const {
  Collider2D* c = collider.Get();
  return c ? c->GetGameObject() : nullptr;
}

}  // namespace engine
