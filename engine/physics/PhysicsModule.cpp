/*
 * Runs a Box2D world in step with the scene: moves made through transforms go into the world
 * before a step, and the simulated poses are written back to the transforms after it. Simulate
 * fixes the order of that work, and AfterFixedSteps later smooths the shown pose between steps.
 * Version numbers on transforms tell the module's own writes from moves made by other code, so
 * each write here must be followed by storing the new version. Components sit in swap-remove lists
 * and hold raw Box2D pointers, which the destruction hooks and the destructor clear. Colliders
 * without a body of their own share static "chunk" bodies that fill up to a set number of shapes.
 */
#include "engine/physics/PhysicsModule.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Paths.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

ENGINE_REGISTER_MODULE(PhysicsModule, 100)

using physics_detail::FromB2;
using physics_detail::ToB2;

namespace {
// Gives null for a fixture whose user data is zero, so callers have to check the result.
Collider2D* ColliderOf(const b2Fixture* f) { return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer); }

// Lists with O(1) removal: each item remembers its index.
template <class T>
void ListAdd(std::vector<T*>& list, T* item, size_t& index) {
  // The index is believed only if that slot really holds the item, so a stale index or the -1 left
  // by ListRemove is harmless and adding twice does nothing.
  if (index < list.size() && list[index] == item) return;
  index = list.size();
  list.push_back(item);
}
template <class T, class IndexOf>
void ListRemove(std::vector<T*>& list, T* item, size_t& index, IndexOf indexOf) {
  // An item that is not in the list is ignored, which makes a second removal harmless.
  if (index >= list.size() || list[index] != item) return;
  T* last = list.back();
  // The last item fills the gap: removing A from [A, B, C] gives [C, B] with C's index now 0. The
  // order of the list is therefore not stable.
  list[index] = last;
  indexOf(last) = index;
  list.pop_back();
  // This has to come after indexOf(last) = index. When the item is itself the last one, both names
  // refer to the same field, and the -1 must be what remains.
  index = static_cast<size_t>(-1);
}
}  // namespace

// Box2D's hooks, forwarded to the module. They run inside b2World calls: they only record.
class PhysicsModule::Callbacks : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
 public:
  explicit Callbacks(PhysicsModule& m) : m_(m) {}
  void BeginContact(b2Contact* c) override { m_.BeginContact(c); }
  void EndContact(b2Contact* c) override { m_.EndContact(c); }
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    // This override replaces Box2D's default filter, so category bits, mask bits and group indices
    // of fixtures play no part. A fixture without a collider passes the layer test.
    if (m_.HeldOffStatics(a->GetBody(), b->GetBody())) return false;
    Collider2D* ca = ColliderOf(a);
    Collider2D* cb = ColliderOf(b);
    return !ca || !cb || m_.ShouldCollide(ca, cb);
  }
  // Box2D calls these two when a joint or fixture dies along with its body, not when it is
  // destroyed by a direct call.
  void SayGoodbye(b2Joint* j) override { m_.JointGoodbye(j); }
  void SayGoodbye(b2Fixture* f) override { m_.FixtureGoodbye(f); }

 private:
  PhysicsModule& m_;
};

PhysicsModule::PhysicsModule(Engine& e) : engine_(e) {
  settings_ = PhysicsSettings::Load(e.Paths().FindAsset("ProjectSettings/Physics2D.json"));
  callbacks_ = std::make_unique<Callbacks>(*this);
  world_ = std::make_unique<b2World>(b2Vec2(settings_.gravity.x, settings_.gravity.y));
  // The world keeps plain pointers to the callbacks object, so it must exist for as long as the
  // world may call it.
  world_->SetContactListener(callbacks_.get());
  world_->SetContactFilter(callbacks_.get());
  world_->SetDestructionListener(callbacks_.get());
  b2BodyDef ground;
  ground.type = b2_staticBody;
  // The ground body carries no user data, like the chunks, so IsStaticChunk tells it apart by its
  // pointer.
  ground_ = world_->CreateBody(&ground);
  std::string dbg = e.Setting("physics-debug");
  debugDraw_ = dbg == "1" || dbg == "true";
  service_.Take(e.Services().physics, this);
}

PhysicsModule::~PhysicsModule() {
  // The engine tears scenes down first, so normally nothing is left; anything that is must not reach
  // into a world that is gone.
  for (Rigidbody2D* rb : allBodies_) {
    rb->body_ = nullptr;
    rb->module_ = nullptr;
    rb->colliders_.clear();
    rb->index_ = static_cast<size_t>(-1);
  }
  for (Collider2D* c : colliders_) {
    c->fixtures_.clear();
    c->staticChunk_ = -1;
    c->b2body_ = nullptr;
    c->attached_ = nullptr;
    c->module_ = nullptr;
    c->registered_ = false;
    c->pairs_.clear();
  }
  for (Joint2D* j : allJoints_) {
    j->joint_ = nullptr;
    j->module_ = nullptr;
  }
  // allJoints_ does not cover a listed joint that lost its Box2D joint, because JointGoodbye
  // erases it there. This pass over joints_ detaches those as well.
  for (Joint2D* j : joints_) j->module_ = nullptr;
  for (AreaEffector2D* a : effectors_) a->module_ = nullptr;
  // Destroyed by hand here, after the components have let go of their pointers and while the
  // callbacks object still exists.
  world_.reset();
}

Vector2 PhysicsModule::Gravity() const { return FromB2(world_->GetGravity()); }

void PhysicsModule::SetGravity(Vector2 g) {
  settings_.gravity = g;
  world_->SetGravity(ToB2(g));
  // Resting bodies would otherwise ignore the new pull until something touched them.
  for (Rigidbody2D* rb : bodies_)
    if (rb->body_->GetType() == b2_dynamicBody) rb->body_->SetAwake(true);
}

void PhysicsModule::SetLayersCollide(int a, int b, bool collide) {
  settings_.SetLayersCollide(a, b, collide);
  // Box2D remembers its decision for a pair. Refilter flags existing contacts to be asked about
  // again and lets pairs refused earlier be found anew.
  for (Collider2D* c : colliders_)
    for (b2Fixture* f : c->fixtures_) f->Refilter();
}

// ---- registration ----

void PhysicsModule::AddBody(Rigidbody2D* rb) { ListAdd(bodies_, rb, rb->index_); }
void PhysicsModule::RemoveBody(Rigidbody2D* rb) {
  ListRemove(bodies_, rb, rb->index_, [](Rigidbody2D* x) -> size_t& { return x->index_; });
}
// allBodies_ is kept apart from the stepped list bodies_: it is the set the destructor uses to
// find bodies that still point into the world.
void PhysicsModule::TrackBody(Rigidbody2D* rb, bool alive) {
  if (alive) allBodies_.insert(rb);
  else allBodies_.erase(rb);
}
void PhysicsModule::AddCollider(Collider2D* c) { ListAdd(colliders_, c, c->index_); }
void PhysicsModule::RemoveCollider(Collider2D* c, bool notify) {
  ListRemove(colliders_, c, c->index_, [](Collider2D* x) -> size_t& { return x->index_; });
  DropContacts(c, notify);
}
void PhysicsModule::AddJoint(Joint2D* j) { ListAdd(joints_, j, j->index_); }
void PhysicsModule::RemoveJoint(Joint2D* j) {
  ListRemove(joints_, j, j->index_, [](Joint2D* x) -> size_t& { return x->index_; });
}
void PhysicsModule::TrackJoint(Joint2D* j, bool alive) {
  if (alive) allJoints_.insert(j);
  else allJoints_.erase(j);
}
void PhysicsModule::AddEffector(AreaEffector2D* e) { ListAdd(effectors_, e, e->index_); }
void PhysicsModule::RemoveEffector(AreaEffector2D* e) {
  ListRemove(effectors_, e, e->index_, [](AreaEffector2D* x) -> size_t& { return x->index_; });
}

void PhysicsModule::JointGoodbye(b2Joint* j) {
  // A body went and took the joint with it; the component may make it again once it can.
  auto* jc = reinterpret_cast<Joint2D*>(j->GetUserData().pointer);
  // A component that already points at another Box2D joint, or at none, is left alone, so a late
  // goodbye cannot wipe out a newer joint.
  if (!jc || jc->joint_ != j) return;
  jc->joint_ = nullptr;
  // SyncTransforms calls TryCreate for listed joints with this flag, so the retry comes at the
  // start of a later step.
  jc->pending_ = true;
  allJoints_.erase(jc);
}

int PhysicsModule::TakeStaticRoom() {
  // roomy_ holds the indices of the chunks whose roomy flag is set. Taking room reserves nothing:
  // the count changes when StaticShapesAdded is called, and the same chunk is handed out until
  // then.
  if (roomy_.empty()) {
    b2BodyDef def;
    def.type = b2_staticBody;
    chunks_.push_back({world_->CreateBody(&def), 0, true});
    roomy_.push_back(static_cast<int>(chunks_.size()) - 1);
  }
  return roomy_.back();
}

void PhysicsModule::StaticShapesAdded(int chunk, int count) {
  StaticChunk& c = chunks_[static_cast<size_t>(chunk)];
  c.shapes += count;
  // The flag limits the search in roomy_ to the moment the chunk fills. The limit is checked after
  // adding, so a collider with several shapes can take a chunk past it.
  if (c.roomy && c.shapes >= kShapesPerChunk) {
    c.roomy = false;
    std::erase(roomy_, chunk);
  }
}

void PhysicsModule::StaticShapesRemoved(int chunk, int count) {
  StaticChunk& c = chunks_[static_cast<size_t>(chunk)];
  c.shapes -= count;
  // Acts on the way back below the limit, so a chunk is never entered in roomy_ twice. Being
  // pushed last, it is also the next one TakeStaticRoom returns.
  if (!c.roomy && c.shapes < kShapesPerChunk) {
    c.roomy = true;
    roomy_.push_back(chunk);
  }
}

bool PhysicsModule::IsStaticChunk(const b2Body* b) const {
  // Bodies of Rigidbody2D components carry their component; the world's body and the chunks nothing.
  return b != ground_ && b->GetType() == b2_staticBody && const_cast<b2Body*>(b)->GetUserData().pointer == 0;
}

bool PhysicsModule::HeldOffStatics(const b2Body* a, const b2Body* b) const {
  // Box2D stops collision just between the two bodies a joint connects. A body jointed to the
  // ground body would still hit the chunks, which are separate bodies, so the joint's
  // collide-connected setting is extended to them here.
  const b2Body* other = IsStaticChunk(a) ? b : IsStaticChunk(b) ? a : nullptr;
  if (!other) return false;
  for (const b2JointEdge* j = other->GetJointList(); j; j = j->next)
    if (j->other == ground_ && !j->joint->GetCollideConnected()) return true;
  return false;
}

void PhysicsModule::RefilterStaticContacts(b2Body* body) {
  // Box2D flags contacts for filtering only through their fixtures: refilter the body's own one.
  for (b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next) {
    // Contacts that already exist keep their old answer from HeldOffStatics until they are
    // flagged, and those against other bodies do not depend on it.
    if (!IsStaticChunk(ce->other)) continue;
    b2Fixture* a = ce->contact->GetFixtureA();
    (a->GetBody() == body ? a : ce->contact->GetFixtureB())->Refilter();
  }
}

void PhysicsModule::FixtureGoodbye(b2Fixture* f) {
  // Without this the collider would keep a pointer to a fixture freed with its body, and later
  // loops over fixtures_ would follow it.
  if (Collider2D* c = ColliderOf(f)) std::erase(c->fixtures_, f);
}

void PhysicsModule::WakeBodiesTouching(b2Fixture* f) {
  struct Waker : b2QueryCallback {
    b2Body* self;
    bool ReportFixture(b2Fixture* g) override {
      // The test compares bounding boxes, not exact shapes, so a body that is merely close may be
      // woken too. That costs a little work but misses no touching body.
      if (g->GetBody() != self && g->GetBody()->GetType() != b2_staticBody) g->GetBody()->SetAwake(true);
      // Returning true continues the query; false would end it at the first fixture found.
      return true;
    }
  } waker;
  waker.self = f->GetBody();
  for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), i);
    world_->QueryAABB(&waker, box);
  }
}

bool PhysicsModule::ShouldCollide(const Collider2D* a, const Collider2D* b) const {
  // Uses the layer cached in the collider, which SyncTransforms refreshes, so a changed layer
  // counts from the next step on.
  return settings_.LayersCollide(a->layer_, b->layer_);
}

// ---- the step ----

void PhysicsModule::FixedStep(Engine& e) { Simulate(static_cast<float>(e.Time().fixedDeltaTime)); }

void PhysicsModule::Simulate(float dt) {
  if (stepping_) {
    ENGINE_ASSERT(!stepping_, "a physics step was asked for inside a contact callback");
    Log::Error("Physics2D: a physics step was asked for inside a contact callback; ignored");
    return;
  }
  // Written as a negation so that NaN is refused along with zero and negative values. PreStep and
  // CheckJointBreaks divide by dt.
  if (!(dt > 0)) return;
  stepping_ = true;
  lastDt_ = dt;
  // The order matters. Transforms are synced first so that forces and moves act on current poses.
  // Effectors come before PreStep, which saves velocities and may replace them for a move.
  // Reaction forces are read after the step that produced them, and ProcessContacts runs last,
  // with stepping_ still set so that a nested step is refused.
  SyncTransforms();
  ApplyEffectors(dt);
  PreStep(dt);
  world_->Step(dt, settings_.velocityIterations, settings_.positionIterations);
  // Raised after ApplyEffectors has run, so the effectors compare overlapStep with the count of
  // the previous step.
  ++stepCount_;
  PostStep(dt);
  CheckJointBreaks(dt);
  SensorOverlapPass();
  ProcessContacts();
  stepping_ = false;
}

void PhysicsModule::SyncTransforms() {
  for (Rigidbody2D* rb : bodies_)
    if (rb->GetTransform()->Version() != rb->seenVersion_) rb->TeleportToTransform();
  // Rebuilding never adds or removes colliders from the list, so indexing is safe.
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider2D* c = colliders_[i];
    int layer = c->GetGameObject()->Layer();
    // Checked before the version test, because a new layer has to be noticed even when the
    // transform has not moved.
    if (layer != c->layer_) {
      c->layer_ = layer;
      for (b2Fixture* f : c->fixtures_) f->Refilter();
    }
    uint32_t v = c->GetTransform()->Version();
    if (v == c->seenVersion_) continue;
    // Stored even if no rebuild follows; otherwise a collider that merely moved along with its
    // body would be compared again at each step.
    c->seenVersion_ = v;
    // Moved by code: only a new scale, a new pose against its body or a new body needs new shapes.
    Rigidbody2D* rb = c->FindBody();
    if (rb != c->attached_ || !c->ComputeToBody(rb).NearlyEqual(c->toBody_)) c->Rebuild();
  }
  for (size_t i = 0; i < joints_.size(); ++i)
    if (joints_[i]->pending_) joints_[i]->TryCreate();
}

void PhysicsModule::PreStep(float dt) {
  b2Vec2 g = world_->GetGravity();
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->body_;
    if (!b->IsEnabled()) continue;
    if (rb->interpolation_ != RigidbodyInterpolation2D::None) {
      // After the step WriteBack stores the new pose in currPos_, leaving the pair as the poses
      // before and after it. If WriteBack skips a sleeping body, both are equal and the body
      // stands still.
      rb->prevPos_ = rb->currPos_;
      rb->prevAngle_ = rb->currAngle_;
    }
    bool dynamic = b->GetType() == b2_dynamicBody;
    if (dynamic) {
      bool fx = HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionX);
      bool fy = HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionY);
      if (fx || fy) {
        b2Vec2 p = b->GetPosition();
        // Both coordinates are recorded, but PostStep restores just the frozen ones. Clearing the
        // velocity is not enough, since gravity and contacts can still push the body during the
        // step.
        rb->frozenX_ = p.x;
        rb->frozenY_ = p.y;
        b2Vec2 v = b->GetLinearVelocity();
        if (fx) v.x = 0;
        if (fy) v.y = 0;
        b->SetLinearVelocity(v);
      }
    }
    if (rb->hasMovePosition_ || rb->hasMoveRotation_) {
      // The velocity set below serves this one step; PostStep puts the saved one back.
      rb->savedVelocity_ = FromB2(b->GetLinearVelocity());
      rb->savedAngularVelocity_ = b->GetAngularVelocity();
      if (rb->hasMovePosition_) {
        // Box2D adds gravity and then divides by 1 + dt * damping, and the dynamic case inverts
        // that. With dt 0.02, a target 0.1 higher, gravity -10, scale 1 and no damping, the plain
        // speed is 5 and the corrected one 5.2; gravity takes off 0.2 and the body rises by 0.1.
        b2Vec2 v = (1.0f / dt) * (ToB2(rb->moveTarget_) - b->GetPosition());
        // A dynamic body still gets gravity and drag during the step: aim so that it lands on the target.
        if (dynamic) v = (1.0f + dt * b->GetLinearDamping()) * v - (dt * b->GetGravityScale()) * g;
        b->SetLinearVelocity(v);
      }
      if (rb->hasMoveRotation_) {
        // The difference is not wrapped, so a target one full turn ahead asks for the whole turn
        // within the step.
        float w = (rb->moveAngleTarget_ - b->GetAngle()) / dt;
        if (dynamic) w *= 1.0f + dt * b->GetAngularDamping();
        b->SetAngularVelocity(w);
      }
      // Box2D's velocity setters wake a body just for a non-zero velocity, so a move to the pose
      // it already has needs this call.
      b->SetAwake(true);
    }
  }
}

void PhysicsModule::PostStep(float) {
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->body_;
    if (!b->IsEnabled()) continue;
    bool dynamic = b->GetType() == b2_dynamicBody;
    // Remembered here because the flags are cleared below, while the check before WriteBack still
    // needs the answer.
    const bool movedByCall = rb->hasMovePosition_ || rb->hasMoveRotation_;
    if (movedByCall) {
      if (!dynamic) {
        // Kinematic moves land exactly; the float sum of velocity * dt would drift.
        b2Vec2 p = rb->hasMovePosition_ ? ToB2(rb->moveTarget_) : b->GetPosition();
        float a = rb->hasMoveRotation_ ? rb->moveAngleTarget_ : b->GetAngle();
        b->SetTransform(p, a);
      }
      // A move leaves no speed behind: a body at rest moved 0.1 in 0.02 s travels at 5 during the
      // step and is at rest again afterwards.
      b->SetLinearVelocity(ToB2(rb->savedVelocity_));
      b->SetAngularVelocity(rb->savedAngularVelocity_);
      rb->hasMovePosition_ = rb->hasMoveRotation_ = false;
    }
    if (dynamic) {
      bool fx = HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionX);
      bool fy = HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionY);
      if (fx || fy) {
        b2Vec2 p = b->GetPosition();
        if (fx) p.x = rb->frozenX_;
        if (fy) p.y = rb->frozenY_;
        // Placing the body back on its frozen axis must precede WriteBack, or the transform would
        // show the drift.
        b->SetTransform(p, b->GetAngle());
        b2Vec2 v = b->GetLinearVelocity();
        if (fx) v.x = 0;
        if (fy) v.y = 0;
        b->SetLinearVelocity(v);
      }
    }
    // A kinematic body that an ancestor's write-back just moved (a claw resting on a floating boat)
    // follows that move: it teleports before the next step instead of pinning its old world pose.
    if (!dynamic && !movedByCall && rb->GetTransform()->Version() != rb->seenVersion_) continue;
    WriteBack(rb);
  }
}

void PhysicsModule::WriteBack(Rigidbody2D* rb) {
  b2Body* b = rb->body_;
  if (b->GetType() == b2_staticBody) return;
  bool awake = b->IsAwake();
  // The step that puts a body to sleep still moved it a little: write that last pose too.
  if (!awake && !rb->wroteLastStep_) return;
  rb->wroteLastStep_ = awake;
  b2Vec2 p = b->GetPosition();
  float a = b->GetAngle();
  Transform* t = rb->GetTransform();
  physics_detail::WritePose(*t, p, a, &b->GetTransform().q);
  // Without the new version, SyncTransforms would take this write for a move by other code and
  // teleport the body at the next step.
  rb->seenVersion_ = t->Version();
  // Our write moved the colliders with the body; that is no reason to rebuild them.
  for (Collider2D* c : rb->colliders_) c->seenVersion_ = c->GetTransform()->Version();
  rb->currPos_ = FromB2(p);
  rb->currAngle_ = a;
}

void PhysicsModule::ApplyEffectors(float dt) {
  if (effectors_.empty()) return;
  std::vector<b2Body*> pushed;
  for (size_t e = 0; e < effectors_.size(); ++e) {
    AreaEffector2D* ef = effectors_[e];
    // Cleared per effector: a body is pushed once by each effector, however many of its colliders
    // touch the area, while two overlapping effectors both act on it.
    pushed.clear();
    Vector2 dir = ef->ForceDirection();
    for (auto& p : pairs_) {
      // A pair counts if it has live contacts or its overlap was stamped with the latest step.
      if (p->erased || (p->contacts.empty() && p->overlapStep != stepCount_)) continue;
      Collider2D* a = p->a.Get();
      Collider2D* b = p->b.Get();
      if (!a || !b) continue;
      bool da = ef->Drives(a), db = ef->Drives(b);
      // Exactly one side must belong to the effector. With both or neither there is no other
      // collider to push.
      if (da == db) continue;
      Collider2D* other = da ? b : a;
      // Bit n of the mask stands for layer n: for layer 3, mask 8 gives (8 >> 3) & 1 = 1 and
      // passes, while mask 4 gives 0 and is skipped.
      if (ef->useColliderMask_ && !((static_cast<uint32_t>(ef->colliderMask_) >> other->layer_) & 1u)) continue;
      b2Body* body = other->b2body_;
      if (!body || body->GetType() != b2_dynamicBody || !body->IsEnabled()) continue;
      if (std::find(pushed.begin(), pushed.end(), body) != pushed.end()) continue;
      pushed.push_back(body);
      float magnitude = ef->forceMagnitude_;
      if (ef->forceVariation_ != 0) magnitude += Random::Range(-ef->forceVariation_, ef->forceVariation_);
      if (magnitude != 0) {
        b2Vec2 at = body->GetWorldCenter();
        // A force away from the centre of mass also turns the body, so this choice can add spin.
        if (ef->forceTarget_ == EffectorForceTarget2D::Collider) at = ToB2(other->Bounds().Center());
        body->ApplyForce(magnitude * ToB2(dir), at, true);
      }
      // Dividing by 1 + dt * drag slows the body without ever reversing it, however large the
      // drag: dt 0.02 and drag 5 leave 1 / 1.1, about 91% of the speed.
      if (ef->drag_ > 0) body->SetLinearVelocity((1.0f / (1.0f + dt * ef->drag_)) * body->GetLinearVelocity());
      if (ef->angularDrag_ > 0) body->SetAngularVelocity(body->GetAngularVelocity() / (1.0f + dt * ef->angularDrag_));
    }
  }
}

void PhysicsModule::CheckJointBreaks(float dt) {
  // Joints are gathered first and broken afterwards, so Break cannot disturb the loop over
  // joints_. A joint that is gone by its turn gives null from Get and is passed over.
  std::vector<Ref<Joint2D>> broken;
  float inv = 1.0f / dt;
  for (Joint2D* j : joints_) {
    // An infinite limit can never be exceeded, so with both infinite the reaction need not be
    // computed.
    if (!j->joint_ || (std::isinf(j->breakForce_) && std::isinf(j->breakTorque_))) continue;
    if (j->joint_->GetReactionForce(inv).Length() > j->breakForce_ || std::fabs(j->joint_->GetReactionTorque(inv)) > j->breakTorque_)
      broken.emplace_back(j);
  }
  for (auto& r : broken)
    if (Joint2D* j = r.Get()) j->Break();
}

void PhysicsModule::AfterFixedSteps(Engine& e) {
  const TimeState& ts = e.Time();
  // The fraction of a fixed step gone by since the last one: time 1.03, fixedTime 1.02 and a step
  // of 0.02 give 0.5. Without a valid step length the current pose is used in full.
  float alpha = ts.fixedDeltaTime > 0 ? Mathf::Clamp01(static_cast<float>((ts.time - ts.fixedTime) / ts.fixedDeltaTime)) : 1.0f;
  float ahead = alpha * lastDt_;
  for (Rigidbody2D* rb : bodies_) {
    if (rb->interpolation_ == RigidbodyInterpolation2D::None) continue;
    b2Body* b = rb->body_;
    // A body that the last step put to sleep has wroteLastStep_ cleared and already shows its
    // final pose, so it is not blended.
    if (!b->IsEnabled() || b->GetType() == b2_staticBody || (!b->IsAwake() && !rb->wroteLastStep_)) continue;
    Transform* t = rb->GetTransform();
    // Moved by code since our last write: that move wins (it teleports at the next step).
    if (t->Version() != rb->seenVersion_) continue;
    Vector2 p;
    float a;
    if (rb->interpolation_ == RigidbodyInterpolation2D::Interpolate) {
      p = rb->prevPos_ + (rb->currPos_ - rb->prevPos_) * alpha;
      a = rb->prevAngle_ + (rb->currAngle_ - rb->prevAngle_) * alpha;
    } else {
      // Extrapolation guesses forward from the last pose: at speed 5, halfway through a step of
      // 0.02, the body is shown 0.05 ahead.
      p = rb->currPos_ + FromB2(b->GetLinearVelocity()) * ahead;
      a = rb->currAngle_ + b->GetAngularVelocity() * ahead;
    }
    // Noted before the write, which changes the children's versions too. A collider moved by code
    // since the last step must stay out of date, so that SyncTransforms still checks its shape.
    std::vector<bool> upToDate;
    upToDate.reserve(rb->colliders_.size());
    for (Collider2D* c : rb->colliders_) upToDate.push_back(c->GetTransform()->Version() == c->seenVersion_);
    // Just the transform gets the smoothed pose. The Box2D body keeps its real one, and storing
    // the version next keeps the body from being teleported to the smoothed pose.
    physics_detail::WritePose(*t, ToB2(p), a);
    rb->seenVersion_ = t->Version();
    for (size_t i = 0; i < rb->colliders_.size(); ++i)
      if (upToDate[i]) rb->colliders_[i]->seenVersion_ = rb->colliders_[i]->GetTransform()->Version();
  }
}

void PhysicsModule::SceneChanging(Engine&) { tearingDown_ = true; }
void PhysicsModule::SceneChanged(Engine&) { tearingDown_ = false; }

// ---- debug geometry ----

PhysicsDebugGeometry PhysicsModule::DebugGeometry() const {
  PhysicsDebugGeometry out;
  for (Collider2D* c : colliders_) {
    // A collider made of several fixtures yields one outline per fixture, all referring to the
    // same collider.
    for (b2Fixture* f : c->fixtures_) {
      b2Body* body = f->GetBody();
      const b2Transform& xf = body->GetTransform();
      PhysicsDebugShape s;
      s.trigger = f->IsSensor();
      s.isStatic = body->GetType() == b2_staticBody;
      s.awake = body->IsAwake();
      s.collider = c;
      switch (f->GetType()) {
        case b2Shape::e_circle: {
          auto* shape = static_cast<const b2CircleShape*>(f->GetShape());
          s.kind = PhysicsDebugShape::Kind::Circle;
          // Shapes are stored relative to their body; b2Mul applies the body's rotation and
          // position to give world space.
          s.center = FromB2(b2Mul(xf, shape->m_p));
          s.radius = shape->m_radius;
          break;
        }
        case b2Shape::e_polygon: {
          auto* shape = static_cast<const b2PolygonShape*>(f->GetShape());
          s.kind = PhysicsDebugShape::Kind::Polygon;
          for (int32 i = 0; i < shape->m_count; ++i) s.points.push_back(FromB2(b2Mul(xf, shape->m_vertices[i])));
          break;
        }
        case b2Shape::e_edge: {
          auto* shape = static_cast<const b2EdgeShape*>(f->GetShape());
          s.kind = PhysicsDebugShape::Kind::Edge;
          s.points = {FromB2(b2Mul(xf, shape->m_vertex1)), FromB2(b2Mul(xf, shape->m_vertex2))};
          break;
        }
        default:
          // Continues the fixture loop, not the switch, so a shape of another type is left out
          // instead of being added empty.
          continue;
      }
      out.shapes.push_back(std::move(s));
    }
  }
  for (Joint2D* j : joints_) {
    // A joint still waiting to be created has no anchors to show.
    if (!j->joint_) continue;
    b2Joint* bj = j->joint_;
    // The type name is a borrowed pointer, not a copy, so it is valid no longer than the string it
    // comes from.
    out.joints.push_back({FromB2(bj->GetAnchorA()), FromB2(bj->GetAnchorB()), FromB2(bj->GetBodyA()->GetPosition()),
                          FromB2(bj->GetBodyB()->GetPosition()), j->GetType().name.c_str()});
  }
  return out;
}

}  // namespace engine
