// The 2D physics module: owns the Box2D world and runs one physics step per fixed step.
//
// A step (FixedStep, after FixedUpdate and the fixed-step routines):
//   1. sync: bodies whose transform was moved by code are teleported; colliders whose scale, pose
//      relative to their body or attached body changed are rebuilt; layer changes refilter; joints
//      waiting for their bodies are made;
//   2. area effectors push what overlaps them; MovePosition/MoveRotation set their velocities;
//      frozen axes are recorded and their velocity zeroed;
//   3. b2World::Step;
//   4. frozen axes are restored; moving bodies write their pose back to their transforms;
//   5. joints past their break force break;
//   6. trigger overlaps Box2D does not make (kinematic with kinematic or static) are found;
//   7. contact changes are dispatched as enter / stay / exit callbacks.
// Queries (Physics2D) sync first, so they see transforms moved by code since the last step.
#pragma once
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Module.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsDebug.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit2D.h"

class b2World;
class b2Body;
class b2Contact;
class b2Fixture;
class b2Joint;

namespace engine {

class Engine;
class GameObject;
class Rigidbody2D;
class Collider2D;
class Collision2D;
class Joint2D;
class AreaEffector2D;

namespace physics_detail {
// The module's record of one pair of colliders (a collider may own several fixtures).
struct ContactPair {
  uint64_t key = 0;
  Ref<Collider2D> a, b;  // a has the lower id
  const Collider2D* rawA = nullptr;
  const Collider2D* rawB = nullptr;
  std::vector<b2Contact*> contacts;  // touching Box2D contacts between their fixtures
  uint64_t overlapStep = ~uint64_t{0};  // last step the sensor pass found them overlapping (none yet)
  Vector2 enterVelocityA, enterVelocityB;
  bool reportedA = false, reportedB = false;  // enter delivered to that side
  bool reportedTrigger = false;
  bool erased = false;  // forgotten; the record itself goes at the next sweep
};
}  // namespace physics_detail

class PhysicsModule : public Module {
 public:
  explicit PhysicsModule(Engine& e);
  ~PhysicsModule() override;
  const char* Name() const override { return "PhysicsModule"; }
  void FixedStep(Engine& e) override;
  // Interpolated and extrapolated bodies get their drawn pose here.
  void AfterFixedSteps(Engine& e) override;
  void SceneChanging(Engine& e) override;
  void SceneChanged(Engine& e) override;


  PhysicsSettings& Settings() { return settings_; }
  b2World& World() { return *world_; }
  // The world's body at the origin: the world end of joints without a connected body.
  b2Body* StaticBody() const { return ground_; }
  // Colliders without a Rigidbody2D put their shapes on static bodies at the origin shared a few
  // dozen shapes to a body: Box2D walks a body's whole lists of shapes and contacts to remove one, so
  // one body for all the scenery made removing it quadratic. These bodies count as the world's body
  // for joints to the world. TakeStaticRoom gives the chunk to fill, StaticShapesAdded and
  // StaticShapesRemoved keep its count.
  int TakeStaticRoom();
  b2Body* StaticChunkBody(int chunk) const { return chunks_[static_cast<size_t>(chunk)].body; }
  void StaticShapesAdded(int chunk, int count);
  void StaticShapesRemoved(int chunk, int count);
  // A joint to the world that keeps its body off what it joins was made: that body's contacts with
  // static scenery are filtered again.
  void RefilterStaticContacts(b2Body* body);
  Vector2 Gravity() const;
  void SetGravity(Vector2 g);
  // Changes the layer collision matrix and refilters every collider.
  void SetLayersCollide(int a, int b, bool collide);

  // One physics step of dt seconds (steps 1-7 above). FixedStep calls it with the fixed delta time.
  void Simulate(float dt);
  // Step 1 alone.
  void SyncTransforms();
  // Physics steps taken so far, and the length of the last one.
  uint64_t StepCount() const { return stepCount_; }
  float LastStepDt() const { return lastDt_; }

  // Queries; see Physics2D.h.
  std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask);
  std::vector<RaycastHit2D> GetRayIntersectionAll(Vector3 origin, Vector3 direction, float distance, int layerMask);
  std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask);
  std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask);
  std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angleDeg, int layerMask);

  // Every enabled collider's shapes and every joint, in world space, for a debug overlay.
  PhysicsDebugGeometry DebugGeometry() const;
  // Whether the overlay should be drawn (setting "physics-debug" = "1" turns it on at start).
  bool DebugDrawEnabled() const { return debugDraw_; }
  void SetDebugDrawEnabled(bool on) { debugDraw_ = on; }

  // Contact pairs currently reported as touching (enter delivered, no exit yet).
  size_t TouchingPairCount() const;

  // Internal: registration by the physics components.
  void AddBody(Rigidbody2D* rb);
  void RemoveBody(Rigidbody2D* rb);
  void TrackBody(Rigidbody2D* rb, bool alive);
  void AddCollider(Collider2D* c);
  // Unregisters the collider and drops its contacts (see DropContacts).
  void RemoveCollider(Collider2D* c, bool notify = true);
  // Forgets the collider's contacts; the exits of those that were reported are delivered at once
  // (not while a scene is being replaced, nor with notify false).
  void DropContacts(Collider2D* c, bool notify = true);
  void AddJoint(Joint2D* j);
  void RemoveJoint(Joint2D* j);
  void TrackJoint(Joint2D* j, bool alive);
  void AddEffector(AreaEffector2D* e);
  void RemoveEffector(AreaEffector2D* e);
  uint32_t NewColliderId() { return ++lastColliderId_; }
  // Wakes bodies near a new static shape, so that resting bodies notice it.
  void WakeBodiesTouching(b2Fixture* f);
  bool ShouldCollide(const Collider2D* a, const Collider2D* b) const;
  // Reads the contact points of a pair as seen from `self`.
  int ReadContacts(uint64_t pairKey, const Collider2D* self, ContactPoint2D* out, int max) const;
  // Whether the other collider of a pair of `self` is overlapping it now (enter delivered).
  bool IsTouching(const Collider2D* a, const Collider2D* b) const;

 private:
  class Callbacks;
  friend class Callbacks;
  enum class EventKind : uint8_t { Enter, Stay, Exit };

  using Pair = physics_detail::ContactPair;
  struct PendingEvent {
    uint64_t key;
    Pair* pair;  // valid while no pair has been erased since the event was queued
    EventKind kind;
    bool trigger;
  };

  static uint64_t PairKey(const Collider2D* a, const Collider2D* b);
  Pair& PairFor(Collider2D* a, Collider2D* b);
  void BeginContact(b2Contact* c);
  void EndContact(b2Contact* c);
  void JointGoodbye(b2Joint* j);
  bool IsStaticChunk(const b2Body* b) const;
  // One body is static scenery and the other is held to the world by a joint without collision.
  bool HeldOffStatics(const b2Body* a, const b2Body* b) const;
  void FixtureGoodbye(b2Fixture* f);

  void PreStep(float dt);
  void PostStep(float dt);
  void WriteBack(Rigidbody2D* rb);
  void ApplyEffectors(float dt);
  void CheckJointBreaks(float dt);
  void SensorOverlapPass();
  void ProcessContacts();
  // Delivers one event to one side (`self` receives, `other` is the other collider).
  // `pairLive`: the pair record stands at the call (enter, stay), so liveness checks can wait until a
  // pair goes.
  void Deliver(EventKind kind, bool trigger, Collider2D* self, Collider2D* other, uint64_t key, const Pair* pair, bool pairLive);
  // Calls `f` on the components of `go` (not its transform) while it stays active and both colliders
  // live; see PhysicsContacts.cpp.
  template <class F>
  void ForEachComponent(GameObject* go, const Ref<GameObject>& goRef, const Ref<Collider2D>& self, const Ref<Collider2D>& other,
                        uint64_t erasures, bool careful, F&& f);
  // Forgets a pair: out of the lookup and its colliders' lists at once, out of the ordered list at
  // the next sweep (so pointers to it stay valid while events are dispatched).
  void ErasePair(Pair* p);
  Pair* FindPair(uint64_t key) const;

  Engine& engine_;
  ServiceHold<PhysicsModule> service_;
  PhysicsSettings settings_;
  std::unique_ptr<Callbacks> callbacks_;
  std::unique_ptr<b2World> world_;
  b2Body* ground_ = nullptr;
  struct StaticChunk {
    b2Body* body = nullptr;
    int shapes = 0;
    bool roomy = true;
  };
  static constexpr int kShapesPerChunk = 32;
  std::vector<StaticChunk> chunks_;
  std::vector<int> roomy_;  // chunks with room; the last one is filled first
  std::vector<Rigidbody2D*> bodies_;               // bodies of active objects
  std::unordered_set<Rigidbody2D*> allBodies_;     // every component holding a Box2D body
  std::vector<Collider2D*> colliders_;      // enabled colliders
  std::vector<Joint2D*> joints_;            // enabled joints
  std::unordered_set<Joint2D*> allJoints_;  // every joint component holding a Box2D joint
  std::vector<AreaEffector2D*> effectors_;  // enabled area effectors
  // Pairs in the order they were first made, so callbacks come in the same order every run.
  std::vector<std::unique_ptr<Pair>> pairs_;
  std::unordered_map<uint64_t, Pair*> pairIndex_;
  std::vector<PendingEvent> events_;
  // Bumped whenever a pair record goes. A collider, its object or its body's object cannot die
  // without its pairs going first, so while this stands still nothing a callback uses has died.
  uint64_t pairErasures_ = 0;
  // An enter being delivered: side A is in its handler, side B not reached yet.
  uint64_t inFlightKey_ = 0;
  bool inFlightPendingB_ = false;
  uint64_t stepCount_ = 0;
  uint32_t lastColliderId_ = 0;
  float lastDt_ = 0.02f;
  bool stepping_ = false;
  bool tearingDown_ = false;
  bool debugDraw_ = false;
};

}  // namespace engine
