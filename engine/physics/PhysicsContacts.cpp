// Contact bookkeeping of the physics module: Box2D's begin/end records, the overlap pass for
// sensors Box2D leaves out, and the enter / stay / exit dispatch after each step.
//
// One record per pair of colliders (a collider may own several fixtures). A pair is touching while
// Box2D has a touching contact between their fixtures or the sensor pass saw them overlap this
// step; enter and exit are the changes of that state between dispatches, so shapes rebuilt inside a
// step (a scale change, a new body) produce no spurious exit and enter.
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

using physics_detail::FromB2;

namespace {
Collider2D* ColliderOf(const b2Fixture* f) { return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer); }

Vector2 BodyVelocity(const Collider2D* c) {
  const auto& fx = c->Fixtures();
  if (fx.empty()) {
    Rigidbody2D* rb = c->AttachedRigidbody();
    return rb ? rb->Velocity() : Vector2{};
  }
  return FromB2(fx.front()->GetBody()->GetLinearVelocity());
}

bool Awake(const Collider2D* c) {
  const auto& fx = c->Fixtures();
  if (fx.empty()) return false;
  const b2Body* b = fx.front()->GetBody();
  return b->GetType() != b2_staticBody && b->IsAwake();
}

}  // namespace

uint64_t PhysicsModule::PairKey(const Collider2D* a, const Collider2D* b) {
  uint64_t x = a->id_, y = b->id_;
  return x < y ? (x << 32) | y : (y << 32) | x;
}

PhysicsModule::Pair& PhysicsModule::PairFor(Collider2D* a, Collider2D* b) {
  if (b->id_ < a->id_) std::swap(a, b);
  uint64_t key = PairKey(a, b);
  auto [it, inserted] = pairIndex_.try_emplace(key, nullptr);
  if (!inserted) return *it->second;
  auto& p = pairs_.emplace_back(std::make_unique<Pair>());
  p->key = key;
  p->a = a;
  p->b = b;
  p->rawA = a;
  p->rawB = b;
  it->second = p.get();
  a->pairs_.push_back(p.get());
  b->pairs_.push_back(p.get());
  return *p;
}

PhysicsModule::Pair* PhysicsModule::FindPair(uint64_t key) const {
  auto it = pairIndex_.find(key);
  return it == pairIndex_.end() ? nullptr : it->second;
}

void PhysicsModule::ErasePair(Pair* p) {
  if (p->erased) return;
  p->erased = true;
  pairIndex_.erase(p->key);
  // A collider always drops its pairs before it goes; the handles guard the leak case only.
  if (Collider2D* a = p->a.Get()) std::erase(a->pairs_, p);
  if (Collider2D* b = p->b.Get()) std::erase(b->pairs_, p);
  ++pairErasures_;
}

void PhysicsModule::BeginContact(b2Contact* c) {
  Collider2D* ca = ColliderOf(c->GetFixtureA());
  Collider2D* cb = ColliderOf(c->GetFixtureB());
  if (!ca || !cb || ca == cb) return;
  Pair& p = PairFor(ca, cb);
  if (p.contacts.empty()) {
    // The velocities before the solver answers the contact: what callbacks call the impact speed.
    Vector2 va = FromB2(c->GetFixtureA()->GetBody()->GetLinearVelocity());
    Vector2 vb = FromB2(c->GetFixtureB()->GetBody()->GetLinearVelocity());
    bool aFirst = p.rawA == ca;
    p.enterVelocityA = aFirst ? va : vb;
    p.enterVelocityB = aFirst ? vb : va;
  }
  p.contacts.push_back(c);
}

void PhysicsModule::EndContact(b2Contact* c) {
  Collider2D* ca = ColliderOf(c->GetFixtureA());
  Collider2D* cb = ColliderOf(c->GetFixtureB());
  if (!ca || !cb) return;
  // The shorter of the two colliders' own lists is usually a handful, and warm.
  const uint64_t key = PairKey(ca, cb);
  const auto& mine = ca->pairs_.size() <= cb->pairs_.size() ? ca->pairs_ : cb->pairs_;
  Pair* p = nullptr;
  if (mine.size() <= 8) {
    for (Pair* q : mine)
      if (q->key == key && !q->erased) p = q;
  } else {
    p = FindPair(key);
  }
  if (p) std::erase(p->contacts, c);
}

void PhysicsModule::SensorOverlapPass() {
  // Box2D makes contacts only when a dynamic body takes part; triggers on kinematic bodies meeting
  // kinematic or static colliders are found here.
  bool any = false;
  for (Rigidbody2D* rb : bodies_)
    if (rb->body_->GetType() == b2_kinematicBody && rb->body_->IsEnabled() && rb->body_->GetFixtureList()) any = true;
  if (!any) return;

  struct Query : b2QueryCallback {
    PhysicsModule* m;
    b2Fixture* f;
    int32 child;
    bool ReportFixture(b2Fixture* g) override {
      b2Body* kb = f->GetBody();
      b2Body* gb = g->GetBody();
      if (gb == kb || gb->GetType() == b2_dynamicBody) return true;
      if (!f->IsSensor() && !g->IsSensor()) return true;
      Collider2D* cf = ColliderOf(f);
      Collider2D* cg = ColliderOf(g);
      if (!cf || !cg || cf == cg || !m->ShouldCollide(cf, cg)) return true;
      for (int32 i = 0; i < g->GetShape()->GetChildCount(); ++i) {
        if (b2TestOverlap(f->GetShape(), child, g->GetShape(), i, kb->GetTransform(), gb->GetTransform())) {
          Pair& p = m->PairFor(cf, cg);
          // Overlapping anew (not in the previous step): the velocities of this first moment.
          bool continuing = p.overlapStep + 1 == m->stepCount_ || p.overlapStep == m->stepCount_;
          if (!continuing && p.contacts.empty()) {
            p.enterVelocityA = BodyVelocity(p.rawA);
            p.enterVelocityB = BodyVelocity(p.rawB);
          }
          p.overlapStep = m->stepCount_;
          break;
        }
      }
      return true;
    }
  } q;
  q.m = this;
  for (Rigidbody2D* rb : bodies_) {
    b2Body* kb = rb->body_;
    if (kb->GetType() != b2_kinematicBody || !kb->IsEnabled()) continue;
    for (b2Fixture* f = kb->GetFixtureList(); f; f = f->GetNext()) {
      q.f = f;
      for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
        q.child = i;
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, kb->GetTransform(), i);
        world_->QueryAABB(&q, box);
      }
    }
  }
}

void PhysicsModule::ProcessContacts() {
  events_.clear();
  // Records forgotten since the last dispatch go now; nothing points at them any more.
  std::erase_if(pairs_, [](const std::unique_ptr<Pair>& p) { return p->erased; });
  for (size_t i = 0, n = pairs_.size(); i < n; ++i) {
    Pair& p = *pairs_[i];
    if (p.erased) continue;
    if (!p.a || !p.b) {
      // Colliders always drop their pairs on the way out; this only guards against a leak.
      ErasePair(&p);
      continue;
    }
    const Collider2D* a = p.rawA;
    const Collider2D* b = p.rawB;
    bool touching = !p.contacts.empty() || p.overlapStep == stepCount_;
    bool trigger = a->isTrigger_ || b->isTrigger_;
    bool reported = p.reportedA || p.reportedB;
    if (touching) {
      if (!reported) {
        events_.push_back({p.key, &p, EventKind::Enter, trigger});
      } else if (p.reportedTrigger != trigger) {
        // A collider turned trigger (or back) while touching: the old kind of contact ends.
        events_.push_back({p.key, &p, EventKind::Exit, p.reportedTrigger});
        events_.push_back({p.key, &p, EventKind::Enter, trigger});
      } else if (Awake(a) || Awake(b)) {
        // Sleeping bodies get no stay, as in the mainstream engines.
        events_.push_back({p.key, &p, EventKind::Stay, trigger});
      }
    } else if (reported) {
      events_.push_back({p.key, &p, EventKind::Exit, p.reportedTrigger});
    } else {
      ErasePair(&p);
    }
  }

  // Handlers may disable, destroy or retype anything; once a pair has gone, every event looks its
  // pair up again.
  uint64_t erasures = pairErasures_;
  auto find = [&](const PendingEvent& ev) -> Pair* {
    if (erasures == pairErasures_) return ev.pair;
    return FindPair(ev.key);
  };
  for (size_t i = 0; i < events_.size(); ++i) {
    PendingEvent ev = events_[i];
    Pair* p = find(ev);
    if (!p) continue;
    Collider2D* a = const_cast<Collider2D*>(p->rawA);
    Collider2D* b = const_cast<Collider2D*>(p->rawB);
    switch (ev.kind) {
      case EventKind::Enter: {
        p->reportedA = p->reportedB = true;
        p->reportedTrigger = ev.trigger;
        inFlightKey_ = ev.key;
        inFlightPendingB_ = true;
        Deliver(EventKind::Enter, ev.trigger, a, b, ev.key, p, true);
        if (inFlightKey_ == ev.key && inFlightPendingB_) {
          // Still pending means the pair (and so both colliders) survived side A's handlers.
          inFlightPendingB_ = false;
          if (Pair* again = find(ev)) Deliver(EventKind::Enter, ev.trigger, b, a, ev.key, again, true);
        }
        inFlightKey_ = 0;
        inFlightPendingB_ = false;
        break;
      }
      case EventKind::Stay: {
        if (p->reportedA) Deliver(EventKind::Stay, ev.trigger, a, b, ev.key, p, true);
        Pair* again = find(ev);
        if (again && again->reportedB) Deliver(EventKind::Stay, ev.trigger, b, a, ev.key, again, true);
        break;
      }
      case EventKind::Exit: {
        bool toA = p->reportedA, toB = p->reportedB;
        p->reportedA = p->reportedB = false;
        Ref<Collider2D> ra = p->a, rb = p->b;
        if (p->contacts.empty() && p->overlapStep != stepCount_) ErasePair(p);
        if (toA && ra && rb) Deliver(EventKind::Exit, ev.trigger, a, b, ev.key, nullptr, false);
        if (toB && ra && rb) Deliver(EventKind::Exit, ev.trigger, b, a, ev.key, nullptr, false);
        break;
      }
    }
  }
  events_.clear();
}

void PhysicsModule::DropContacts(Collider2D* c, bool notify) {
  struct ExitJob {
    uint64_t key;
    Ref<Collider2D> a, b;
    bool toA, toB, trigger, finishEnterB;
  };
  std::vector<ExitJob> jobs;
  // Only this collider's own records: a scene of thousands of colliders goes in linear time.
  std::vector<Pair*> mine = std::move(c->pairs_);
  c->pairs_.clear();
  for (Pair* p : mine) {
    if (p->erased) continue;
    // While a scene is replaced its objects go in bulk; nobody is told.
    if (notify && !tearingDown_ && (p->reportedA || p->reportedB))
      jobs.push_back({p->key, p->a, p->b, p->reportedA, p->reportedB, p->reportedTrigger, inFlightPendingB_ && inFlightKey_ == p->key});
    ErasePair(p);
  }
  for (auto& j : jobs) {
    // The collider went inside side A's enter handler: side B still hears the enter before the exit.
    if (j.finishEnterB && inFlightPendingB_ && inFlightKey_ == j.key) {
      inFlightPendingB_ = false;
      if (j.a && j.b) Deliver(EventKind::Enter, j.trigger, j.b.Get(), j.a.Get(), j.key, nullptr, false);
    }
    if (j.toA && j.a && j.b) Deliver(EventKind::Exit, j.trigger, j.a.Get(), j.b.Get(), j.key, nullptr, false);
    if (j.toB && j.a && j.b) Deliver(EventKind::Exit, j.trigger, j.b.Get(), j.a.Get(), j.key, nullptr, false);
  }
}

template <class F>
void PhysicsModule::ForEachComponent(GameObject* go, const Ref<GameObject>& goRef, const Ref<Collider2D>& self,
                                     const Ref<Collider2D>& other, uint64_t erasures, bool careful, F&& f) {
  // While the pair stands (no pair has gone since `erasures`), both colliders are registered, so
  // neither they nor the objects they sit on can have died (see pairErasures_). Otherwise every step
  // asks the handles.
  auto dead = [&] { return (careful || erasures != pairErasures_) && (!goRef || !self || !other); };
  for (size_t i = 1;; ++i) {
    if (dead() || !go->ActiveInHierarchy()) return;
    const auto& comps = go->Components();
    if (i >= comps.size()) return;
    Component* c = comps[i].get();
    f(c);
    if ((careful || erasures != pairErasures_) && !goRef) return;
    const auto& now = go->Components();
    if (i < now.size() && now[i].get() == c) continue;
    // The list changed under the handler: carry on after `c`, or at its old place if it went.
    size_t j = 0;
    while (j < now.size() && now[j].get() != c) ++j;
    i = j < now.size() ? j : i - 1;
  }
}

void PhysicsModule::Deliver(EventKind kind, bool trigger, Collider2D* self, Collider2D* other, uint64_t key, const Pair* pair,
                            bool pairLive) {
  GameObject* go = self->GetGameObject();
  Rigidbody2D* body = self->attached_;
  GameObject* bodyGo = body ? body->GetGameObject() : nullptr;
  if (bodyGo == go) bodyGo = nullptr;
  // Most contacts are between objects with no handler for them: nothing would run.
  const unsigned listens = trigger ? kHookTrigger : kHookCollision;
  if (!(go->ComponentHooks() & listens) && !(bodyGo && (bodyGo->ComponentHooks() & listens))) return;
  // Weak handles taken before any handler runs. While the pair stands they need no asking; for an
  // exit (its pair already gone) they are asked before every call.
  bool careful = !pairLive;
  Ref<Collider2D> selfRef(self), otherRef(other);
  Ref<GameObject> goRef(go), bodyRef(bodyGo);
  uint64_t erasures = pairErasures_;
  auto second = [&](auto& call) {
    if (!bodyGo) return;
    if ((careful || erasures != pairErasures_) && (!bodyRef || !selfRef || !otherRef)) return;
    ForEachComponent(bodyGo, bodyRef, selfRef, otherRef, erasures, careful, call);
  };
  if (trigger) {
    auto call = [&](Component* c) {
      switch (kind) {
        case EventKind::Enter: c->OnTriggerEnter2D(other); break;
        case EventKind::Stay: c->OnTriggerStay2D(other); break;
        case EventKind::Exit: c->OnTriggerExit2D(other); break;
      }
    };
    ForEachComponent(go, goRef, selfRef, otherRef, erasures, careful, call);
    second(call);
    return;
  }
  Collision2D col;
  col.collider_ = other;
  col.otherCollider_ = self;
  col.rigidbody_ = other->attached_;
  col.otherRigidbody_ = self->attached_;
  col.colliderRef_ = otherRef;
  col.otherColliderRef_ = selfRef;
  col.enabled_ = kind != EventKind::Exit;
  col.module_ = this;
  col.pairKey_ = key;
  if (kind == EventKind::Exit) col.loaded_ = true;  // an exit has no contact points
  if (kind == EventKind::Enter && pair) {
    bool selfIsA = pair->rawA == self;
    Vector2 vs = selfIsA ? pair->enterVelocityA : pair->enterVelocityB;
    Vector2 vo = selfIsA ? pair->enterVelocityB : pair->enterVelocityA;
    col.relativeVelocity_ = vo - vs;
    col.velocityKnown_ = true;
  }
  auto call = [&](Component* c) {
    switch (kind) {
      case EventKind::Enter: c->OnCollisionEnter2D(col); break;
      case EventKind::Stay: c->OnCollisionStay2D(col); break;
      case EventKind::Exit: c->OnCollisionExit2D(col); break;
    }
  };
  ForEachComponent(go, goRef, selfRef, otherRef, erasures, careful, call);
  second(call);
}

int PhysicsModule::ReadContacts(uint64_t key, const Collider2D* self, ContactPoint2D* out, int max) const {
  const Pair* p = FindPair(key);
  if (!p) return 0;
  int n = 0;
  for (b2Contact* c : p->contacts) {
    if (!c->IsTouching()) continue;
    const b2Manifold* m = c->GetManifold();
    if (m->pointCount == 0) continue;
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    // Box2D's normal points from fixture A to B; ours from the other collider to the receiver.
    bool selfIsA = ColliderOf(c->GetFixtureA()) == self;
    b2Vec2 normal = selfIsA ? -wm.normal : wm.normal;
    for (int32 i = 0; i < m->pointCount && n < max; ++i)
      out[n++] = {FromB2(wm.points[i]), FromB2(normal), wm.separations[i], m->points[i].normalImpulse, m->points[i].tangentImpulse};
  }
  return n;
}

bool PhysicsModule::IsTouching(const Collider2D* a, const Collider2D* b) const {
  if (!a || !b || a == b) return false;
  const Pair* p = FindPair(PairKey(a, b));
  return p && (p->reportedA || p->reportedB);
}

size_t PhysicsModule::TouchingPairCount() const {
  size_t n = 0;
  for (auto& p : pairs_) n += !p->erased && (p->reportedA || p->reportedB);
  return n;
}

// ---- Collision2D ----

Transform* Collision2D::GetTransform() const { return collider_ ? collider_->GetTransform() : nullptr; }
GameObject* Collision2D::GetGameObject() const { return collider_ ? collider_->GetGameObject() : nullptr; }

Collision2D& Collision2D::operator=(const Collision2D& o) {
  if (this == &o) return *this;
  o.RelativeVelocity();
  collider_ = o.collider_;
  otherCollider_ = o.otherCollider_;
  rigidbody_ = o.rigidbody_;
  otherRigidbody_ = o.otherRigidbody_;
  colliderRef_ = o.colliderRef_;
  otherColliderRef_ = o.otherColliderRef_;
  relativeVelocity_ = o.relativeVelocity_;
  velocityKnown_ = o.velocityKnown_;
  enabled_ = o.enabled_;
  module_ = o.module_;
  pairKey_ = o.pairKey_;
  loaded_ = o.loaded_;
  count_ = o.count_;
  points_ = o.points_;
  return *this;
}

Vector2 Collision2D::RelativeVelocity() const {
  if (!velocityKnown_) {
    velocityKnown_ = true;
    const Collider2D* other = colliderRef_.Get();
    const Collider2D* self = otherColliderRef_.Get();
    relativeVelocity_ = (other ? BodyVelocity(other) : Vector2{}) - (self ? BodyVelocity(self) : Vector2{});
  }
  return relativeVelocity_;
}

void Collision2D::LoadContacts() const {
  if (loaded_) return;
  loaded_ = true;
  count_ = module_ ? module_->ReadContacts(pairKey_, otherCollider_, points_.data(), kMaxContacts) : 0;
}

int Collision2D::ContactCount() const {
  LoadContacts();
  return count_;
}

ContactPoint2D Collision2D::GetContact(int index) const {
  LoadContacts();
  if (index < 0 || index >= count_) {
    Log::Errorf("Collision2D::GetContact: index {} out of range ({} contacts)", index, count_);
    return {};
  }
  return points_[static_cast<size_t>(index)];
}

std::span<const ContactPoint2D> Collision2D::Contacts() const {
  LoadContacts();
  return {points_.data(), static_cast<size_t>(count_)};
}

}  // namespace engine
