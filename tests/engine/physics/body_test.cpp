// Rigid bodies through the engine: resting heights, drag, constraints, mass, moves and poses.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "PhysicsTestSupport.h"
#include <box2d/box2d.h>

#include "engine/physics/Physics2D.h"

namespace engine::test {
namespace {

class BodyTest : public PhysicsTest {};

bool IsFiniteAll(Vector2 a, Vector2 b, Vector3 c) {
  return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(c.x) &&
         std::isfinite(c.y) && std::isfinite(c.z);
}

TEST_F(BodyTest, ABodyComesToRestOnTheGroundAtItsHalfHeight) {
  struct Case {
    const char* what;
    Vector2 size;  // box size, or (radius, 0) for a ball
    float scale;
    float restY;
  };
  // Box2D keeps shapes apart by their skins (b2_polygonRadius on each polygon) less its linear slop.
  const float boxGap = 2 * b2_polygonRadius - b2_linearSlop, ballGap = b2_polygonRadius - b2_linearSlop;
  // With Box2D's stock constants, a skin of 0.01 and a slop of 0.005, boxGap is 0.015 and ballGap
  // 0.005. A unit box therefore rests at 0.515 and the ball at 0.505.
  const Case cases[] = {
      {"unit box", {1, 1}, 1, 0.5f + boxGap},
      {"flat box", {2, 0.5f}, 1, 0.25f + boxGap},
      {"box scaled by its transform", {1, 1}, 2, 1.0f + boxGap},
      {"ball", {0.5f, 0}, 1, 0.5f + ballGap},
  };
  Ground();  // top face at y = 0
  // Columns 5 apart, from -15 to 0, stay on the 40 wide ground and keep the widest shape, 2 units,
  // clear of its neighbours.
  float x = -15;
  for (const auto& c : cases) {
    // A zero size.y marks the ball row, whose size.x is then the radius. Boxes start at the
    // default 1 by 1 and get their real size below.
    Rigidbody2D* rb = c.size.y > 0 ? Box(c.what, {x, 3}) : Ball(c.what, {x, 3}, c.size.x);
    // Scaled after the body and collider exist, so the change has to reach a shape that is already
    // built: 1 high at scale 2 gives a half height of 1.
    rb->GetTransform()->SetLocalScale({c.scale, c.scale, 1});
    if (auto* box = rb->GetComponent<BoxCollider2D>()) box->SetSize(c.size);
    x += 5;
  }
  // Six seconds: enough to fall, settle and then lie still long enough for Box2D to put the bodies
  // to sleep.
  Step(300);
  for (const auto& c : cases) {
    Transform* t = GameObject::Find(c.what)->GetTransform();
    auto* rb = t->GetGameObject()->GetComponent<Rigidbody2D>();
    EXPECT_NEAR(t->Position().y, c.restY, 0.002f) << c.what;
    EXPECT_NEAR(rb->Position().y, t->Position().y, 1e-5f) << c.what << ": the transform shows the body's pose";
    EXPECT_TRUE(rb->IsSleeping()) << c.what;
  }
}

// One NaN or infinite value handed to a body, collider or transform reached Box2D's assertions and
// aborted the game. Each setter logs the call and keeps what it had; the world steps on.
TEST_F(BodyTest, NonFiniteValuesHandedToSettersAreLoggedAndIgnored) {
  Ground();
  Rigidbody2D* rb = Box("Crate", {0, 3});
  auto* box = rb->GetGameObject()->GetComponent<BoxCollider2D>();
  Rigidbody2D* ball = Ball("Ball", {3, 3});
  auto* circle = ball->GetGameObject()->GetComponent<CircleCollider2D>();
  Transform* t = rb->GetTransform();
  Step();
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  // The calls run one after another on the same crate and ball, so a bad value that one of them
  // let in would also spoil the cases after it.
  const struct { const char* call; std::function<void()> act; } cases[] = {
      {"Rigidbody2D.SetVelocity", [&] { rb->SetVelocity({nan, 0}); }},
      {"Rigidbody2D.SetAngularVelocity", [&] { rb->SetAngularVelocity(inf); }},
      {"Rigidbody2D.SetMass", [&] { rb->SetMass(nan); }},
      {"Rigidbody2D.SetGravityScale", [&] { rb->SetGravityScale(-inf); }},
      {"Rigidbody2D.SetDrag", [&] { rb->SetDrag(nan); }},
      {"Rigidbody2D.SetAngularDrag", [&] { rb->SetAngularDrag(inf); }},
      {"Rigidbody2D.AddForce", [&] { rb->AddForce({0, inf}, ForceMode2D::Impulse); }},
      {"Rigidbody2D.AddForceAtPosition", [&] { rb->AddForceAtPosition({1, 0}, {nan, 0}); }},
      {"Rigidbody2D.AddTorque", [&] { rb->AddTorque(nan); }},
      {"Rigidbody2D.SetPosition", [&] { rb->SetPosition({inf, 0}); }},
      {"Rigidbody2D.SetRotation", [&] { rb->SetRotation(nan); }},
      {"Rigidbody2D.MovePosition", [&] { rb->MovePosition({0, nan}); }},
      {"BoxCollider2D.SetSize", [&] { box->SetSize({inf, 1}); }},
      {"Collider2D.SetOffset", [&] { box->SetOffset({nan, 0}); }},
      {"Collider2D.SetDensity", [&] { box->SetDensity(inf); }},
      {"CircleCollider2D.SetRadius", [&] { circle->SetRadius(nan); }},
      {"Transform.SetPosition", [&] { t->SetPosition({0, nan, 0}); }},
      {"Transform.SetLocalScale", [&] { t->SetLocalScale({inf, 1, 1}); }},
      {"Transform.SetRotation", [&] { t->SetRotation(Quaternion{nan, 0, 0, 1}); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.call);
    // Read afresh for each case, because the crate keeps falling while the table is worked
    // through.
    Vector2 pos = rb->Position(), vel = rb->Velocity();
    float mass = rb->Mass();
    // Emptied first, so that only a message from this call can satisfy the check below.
    log_->Clear();
    c.act();
    // The step matters: a bad value that had been stored would only reach the simulation here.
    Step();
    EXPECT_TRUE(log_->Contains(std::string(c.call) + " on '")) << "logged, naming the call";
    EXPECT_TRUE(IsFiniteAll(rb->Position(), rb->Velocity(), t->Position()));
    EXPECT_EQ(rb->Mass(), mass);
    EXPECT_EQ(box->Size(), Vector2(1, 1));
    EXPECT_EQ(circle->Radius(), 0.5f);
    // Nothing finite ever pushes the crate sideways, so x should hardly change, whereas y is left
    // out because of the fall.
    EXPECT_NEAR(rb->Position().x, pos.x, 0.5f);
    (void)vel;
  }
  // With the 20 steps already run this makes 2.4 seconds, well over the 0.7 or so that a fall of
  // 2.5 units takes.
  Step(100);
  EXPECT_NEAR(rb->Position().y, 0.5f, 0.05f) << "the crate still lands on the ground";
}

TEST_F(BodyTest, DragScalesVelocityByOneOverOnePlusDtTimesDragEachStep) {
  const float drags[] = {0.0f, 0.5f, 3.0f, 10.0f};
  std::vector<Rigidbody2D*> bodies;
  float y = 0;
  for (float d : drags) {
    // Heights of 3, 6, 9 and 12 keep the balls, 1 unit across, from touching, so drag alone
    // changes their speed.
    Rigidbody2D* rb = Ball("b" + std::to_string(d), {0, y += 3});
    rb->SetGravityScale(0);
    rb->SetDrag(d);
    rb->SetAngularDrag(d);
    rb->SetVelocity({10, 0});
    rb->SetAngularVelocity(90);
    bodies.push_back(rb);
  }
  for (int step = 1; step <= 5; ++step) {
    Step();
    for (size_t i = 0; i < bodies.size(); ++i) {
      // For drag 10 the factor is 1 / (1 + 0.02 * 10) = 0.8333. After two steps it is 0.6944, so
      // 10 units per second have become 6.94 and 90 degrees per second 62.5.
      float expect = std::pow(1.0f / (1.0f + 0.02f * drags[i]), static_cast<float>(step));
      EXPECT_NEAR(bodies[i]->Velocity().x, 10 * expect, 1e-4f) << "drag " << drags[i] << " step " << step;
      EXPECT_NEAR(bodies[i]->AngularVelocity(), 90 * expect, 1e-3f) << "angular drag " << drags[i] << " step " << step;
    }
  }
}

TEST_F(BodyTest, EveryFreezeCombinationHoldsUnderForcesAndAcrossBodyTypeSwitches) {
  using C = RigidbodyConstraints2D;
  const C combos[] = {C::None,
                      C::FreezePositionX,
                      C::FreezePositionY,
                      C::FreezeRotation,
                      C::FreezePosition,
                      C::FreezePositionX | C::FreezeRotation,
                      C::FreezePositionY | C::FreezeRotation,
                      C::FreezeAll};
  std::vector<Rigidbody2D*> bodies;
  float x = -14;
  for (C c : combos) {
    Rigidbody2D* rb = Box("c" + std::to_string(static_cast<int>(c)), {x, 5});
    rb->SetConstraints(c);
    bodies.push_back(rb);
    x += 4;
  }
  // Pushes in two ways, since a constraint has to hold against both: a force and torque renewed
  // before each step, and one impulse before the first step.
  auto push = [&](int steps) {
    for (int i = 0; i < steps; ++i) {
      for (Rigidbody2D* rb : bodies) {
        rb->AddForce({40, 25});
        rb->AddTorque(3);
        if (i == 0) rb->AddForce({2, 1}, ForceMode2D::Impulse);
      }
      Step();
    }
  };
  auto check = [&](const char* phase) {
    for (size_t i = 0; i < bodies.size(); ++i) {
      Rigidbody2D* rb = bodies[i];
      // Must repeat the placement used when the boxes were made: i = 2 gives -14 + 8 = -6.
      Vector2 start{-14.0f + 4.0f * static_cast<float>(i), 5};
      C c = combos[i];
      SCOPED_TRACE(std::string(phase) + " constraints " + std::to_string(static_cast<int>(c)));
      EXPECT_EQ(rb->Constraints(), c);
      Vector3 p = rb->GetTransform()->Position();
      if (HasFlag(c, C::FreezePositionX)) {
        EXPECT_NEAR(p.x, start.x, 1e-4f);
        // The velocity along a frozen axis must be exactly zero; only the position is allowed a
        // rounding error.
        EXPECT_EQ(rb->Velocity().x, 0);
      } else {
        EXPECT_GT(p.x, start.x + 0.5f);
      }
      if (HasFlag(c, C::FreezePositionY)) {
        EXPECT_NEAR(p.y, start.y, 1e-4f);
        EXPECT_EQ(rb->Velocity().y, 0);
      } else {
        // Only asks that y changed, unlike the x check, which also demands the direction of the
        // push.
        EXPECT_NE(p.y, start.y);
      }
      if (HasFlag(c, C::FreezeRotation)) {
        EXPECT_NEAR(rb->Rotation(), 0, 1e-4f);
      } else {
        EXPECT_GT(std::fabs(rb->Rotation()), 1.0f);
      }
    }
  };
  push(25);
  check("dynamic");

  // Kinematic for a while (moved back home by code), then dynamic again: the constraints still hold.
  for (size_t i = 0; i < bodies.size(); ++i) {
    // The velocities left over from the push are cleared, because a kinematic body would go on
    // moving with them during the five steps below.
    bodies[i]->SetBodyType(RigidbodyType2D::Kinematic);
    bodies[i]->SetVelocity({});
    bodies[i]->SetAngularVelocity(0);
    // Back to the starting places, as `check` measures the second phase from the same positions as
    // the first.
    bodies[i]->GetTransform()->SetPositionAndRotation({-14.0f + 4.0f * static_cast<float>(i), 5}, Quaternion::Identity());
  }
  Step(5);
  for (Rigidbody2D* rb : bodies) rb->SetBodyType(RigidbodyType2D::Dynamic);
  push(25);
  check("after kinematic and back");
}

TEST_F(BodyTest, AnExplicitMassKeepsTheCentreOfMassAndScalesInertia) {
  // Two unit boxes side by side: auto mass 2 centred between them.
  GameObject* go = Make("pair", {0, 0});
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetUseAutoMass(true);
  go->AddComponent<BoxCollider2D>();
  // The box centres lie at x = 0 and x = 2 with equal mass, which puts the common centre at 1.
  go->AddComponent<BoxCollider2D>()->SetOffset({2, 0});
  ASSERT_NEAR(rb->Mass(), 2, 1e-5f);
  Vector2 autoCentre = rb->CenterOfMass();
  float autoInertia = rb->Inertia();
  EXPECT_NEAR(autoCentre.x, 1, 1e-5f);

  rb->SetMass(10);
  EXPECT_FALSE(rb->UseAutoMass());
  EXPECT_FLOAT_EQ(rb->Mass(), 10);
  EXPECT_NEAR(rb->CenterOfMass().x, autoCentre.x, 1e-5f);
  // Inertia grows with mass when the shape stays the same: from 2 to 10 is a factor of 5. The
  // tolerance is relative, one part in ten thousand of the automatic value.
  EXPECT_NEAR(rb->Inertia(), autoInertia * 5, autoInertia * 1e-4f);

  // A trigger adds no mass and does not move the centre; a body type round trip keeps it all.
  auto* sensor = go->AddComponent<BoxCollider2D>();
  sensor->SetIsTrigger(true);
  // Far to the left so that a mistake shows: counted as a third box, it would pull the centre from
  // 1 to (0 + 2 - 5) / 3 = -1.
  sensor->SetOffset({-5, 0});
  // Box2D works out mass from the fixtures again whenever a body changes type, so the explicit 10
  // has to survive two such resets.
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  rb->SetBodyType(RigidbodyType2D::Dynamic);
  EXPECT_FLOAT_EQ(rb->Mass(), 10);
  EXPECT_NEAR(rb->CenterOfMass().x, autoCentre.x, 1e-5f);
  EXPECT_NEAR(rb->Inertia(), autoInertia * 5, autoInertia * 1e-4f);

  // The mass is what forces see: an impulse of 10 gives 1 unit per second, at the centre no spin.
  rb->AddForceAtPosition({10, 0}, rb->WorldCenterOfMass(), ForceMode2D::Impulse);
  EXPECT_NEAR(rb->Velocity().x, 1, 1e-5f);
  EXPECT_NEAR(rb->AngularVelocity(), 0, 1e-5f);
  // An angular impulse divided by the inertia is a speed in radians per second. Inertia times 45
  // degrees in radians therefore gives 45, as AngularVelocity is in degrees.
  rb->AddTorque(rb->Inertia() * Mathf::Deg2Rad * 45, ForceMode2D::Impulse);
  EXPECT_NEAR(rb->AngularVelocity(), 45, 1e-3f);
}

TEST_F(BodyTest, BodyTypeChangesTakeEffectAtOnceAndWakeTheBody) {
  Ground();
  Rigidbody2D* rb = Box("b", {0, 0.5f});
  Step(200);
  ASSERT_TRUE(rb->IsSleeping());
  // Measured rather than computed, so the later checks compare with where this box really settled.
  float rest = rb->Position().y;
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  EXPECT_TRUE(rb->IsAwake());
  rb->SetVelocity({0, 2});
  Step(10);
  // Ten steps of 0.02 s at 2 units per second lift it by 0.4.
  EXPECT_NEAR(rb->GetTransform()->Position().y, rest + 0.4f, 1e-4f);  // kinematic: no gravity
  rb->SetBodyType(RigidbodyType2D::Static);
  // Becoming static drops the velocity; the same position after ten more steps confirms that it
  // stands still.
  EXPECT_EQ(rb->Velocity(), Vector2{});
  Step(10);
  EXPECT_NEAR(rb->GetTransform()->Position().y, rest + 0.4f, 1e-4f);
  rb->SetBodyType(RigidbodyType2D::Dynamic);
  // Dynamic again, it must fall the 0.4 back without being woken by the test.
  Step(100);
  EXPECT_NEAR(rb->GetTransform()->Position().y, rest, 0.002f);
}

TEST_F(BodyTest, ATransformMovedByCodeTeleportsTheBodyBeforeTheNextStep) {
  Rigidbody2D* rb = Ball("b", {0, 10});
  rb->SetGravityScale(0);
  rb->SetVelocity({1, 0});
  // The first step lets the body move and write its pose to the transform, so the next line has to
  // override a pose that came from the simulation.
  Step(1);
  rb->GetTransform()->SetPositionAndRotation({5, -3, 2}, Quaternion::Euler(0, 0, 30));
  Step(1);
  // The new place plus one step of the old velocity: 5 + 1 * 0.02.
  EXPECT_NEAR(rb->Position().x, 5.02f, 1e-4f);  // kept its velocity
  EXPECT_NEAR(rb->Position().y, -3, 1e-4f);
  EXPECT_NEAR(rb->Rotation(), 30, 1e-3f);
  EXPECT_NEAR(rb->GetTransform()->Position().z, 2, 1e-6f) << "write-back keeps z";
  EXPECT_NEAR(rb->GetTransform()->EulerAngles().z, 30, 1e-3f);
}

TEST_F(BodyTest, KinematicMovePositionLandsOnTheTargetAndPushesWhatIsInTheWay) {
  Rigidbody2D* pusher = Box("pusher", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic);
  // The faces start 0.2 apart, 0.5 against 0.7, so the pusher moves freely at first and meets the
  // crate on the way.
  Rigidbody2D* crate = Box("crate", {1.2f, 0});
  crate->SetGravityScale(0);
  for (int i = 1; i <= 10; ++i) {
    // Each target is 0.1 further on, and the body must be there after a single step, which amounts
    // to 5 units per second.
    pusher->MovePosition({0.1f * static_cast<float>(i), 0});
    Step();
    EXPECT_NEAR(pusher->Position().x, 0.1f * static_cast<float>(i), 1e-5f);
  }
  EXPECT_EQ(pusher->Velocity(), Vector2{}) << "MovePosition leaves the body's own velocity alone";
  // The pusher's leading face ends at 1.5, so a crate that gave way has its centre near 2; the
  // bound of 1.5 leaves room.
  EXPECT_GT(crate->Position().x, 1.2f + 0.3f) << "the crate was pushed";
  pusher->MoveRotation(90);
  Step();
  EXPECT_NEAR(pusher->Rotation(), 90, 1e-3f);
}

TEST_F(BodyTest, CollidersJoinTheNearestBodyAboveThemWhateverTheOrderTheyCameIn) {
  Ground();
  // Collider first, body second: the collider moves onto the new body.
  GameObject* a = Make("a", {-3, 3});
  a->AddComponent<BoxCollider2D>();
  auto* rbA = a->AddComponent<Rigidbody2D>();
  EXPECT_EQ(a->GetComponent<BoxCollider2D>()->AttachedRigidbody(), rbA);
  // A child collider without a body of its own belongs to its parent's body.
  GameObject* b = Make("b", {3, 3});
  auto* rbB = b->AddComponent<Rigidbody2D>();
  GameObject* child = GameObject::Create("child", b->GetTransform());
  // One unit below the parent, so this box is what lands and the parent's origin comes to rest
  // about 1 higher.
  child->GetTransform()->SetLocalPosition({0, -1});
  auto* childBox = child->AddComponent<BoxCollider2D>();
  EXPECT_EQ(childBox->AttachedRigidbody(), rbB);
  // The child's collider counts as the body's own although it sits on another object.
  EXPECT_EQ(rbB->AttachedColliderCount(), 1);
  Step(200);
  const float gap = 2 * b2_polygonRadius - b2_linearSlop;
  EXPECT_NEAR(a->GetTransform()->Position().y, 0.5f + gap, 0.005f);
  EXPECT_NEAR(child->GetTransform()->Position().y, 0.5f + gap, 0.005f) << "the child's box carries its parent";
  // Taking the body away leaves the collider static where it is.
  DestroyImmediate(rbA);
  auto* boxA = a->GetComponent<BoxCollider2D>();
  // Read straight after the removal, with no step between: the collider must already be off the
  // body and have its shape again.
  EXPECT_EQ(boxA->AttachedRigidbody(), nullptr);
  EXPECT_EQ(boxA->ShapeCount(), 1);
  EXPECT_TRUE(boxA->OverlapPoint({-3, 0.5f}));
}

TEST_F(BodyTest, InterpolatedBodiesShowAPoseBetweenTheLastTwoSteps) {
  EngineOptions o;
  o.clock = std::make_shared<VirtualClock>(1.0 / 60.0);
  // The fixture's usual frame is exactly one step. Here a frame of 1/60 s is shorter than the 0.02
  // s step, so some frames run no step and have to show a pose in between. Objects are made after
  // the restart, in the new engine.
  Restart(o);
  Rigidbody2D* rb = Ball("b", {0, 0});
  rb->SetGravityScale(0);
  rb->SetInterpolation(RigidbodyInterpolation2D::Interpolate);
  rb->SetVelocity({3, 0});
  float lastShown = 0;
  for (int f = 0; f < 30; ++f) {
    Step();
    float shown = rb->GetTransform()->Position().x;
    float body = rb->Position().x;
    EXPECT_LE(shown, body + 1e-5f) << "frame " << f << ": never ahead of the body";
    // One step at 3 units per second covers 0.06, the furthest the shown pose may trail.
    EXPECT_GE(shown, body - 3 * 0.02f - 1e-5f) << "frame " << f << ": at most one step behind";
    EXPECT_GE(shown, lastShown - 1e-6f) << "frame " << f << ": moves smoothly forward";
    lastShown = shown;
  }
  // A move by code still wins over the drawn pose.
  rb->GetTransform()->SetPosition({-10, 0, 0});
  Step(2);  // one of them has a physics step
  // Loose on purpose, since the ball still moves right by 0.06 a step from -10.
  EXPECT_LT(rb->Position().x, -9);
  EXPECT_LT(rb->GetTransform()->Position().x, -9);
}

TEST_F(BodyTest, ABodyOnAnInactiveObjectLeavesTheWorldAndComesBackWhereItsTransformIs) {
  Rigidbody2D* rb = Ball("b", {0, 10});
  rb->SetGravityScale(0);
  rb->SetVelocity({1, 0});
  GameObject* go = rb->GetGameObject();
  go->SetActive(false);
  // Queries must stop finding the body as soon as its object is inactive, without waiting for a
  // step.
  EXPECT_TRUE(Physics2D::OverlapPointAll({0, 10}).empty());
  go->GetTransform()->SetPosition({4, 4, 0});
  go->SetActive(true);
  // The transform was moved while the body was out of the world, so its position must be taken
  // over on activation, before the next step.
  EXPECT_NEAR(rb->Position().x, 4, 1e-6f);
  EXPECT_NEAR(rb->Velocity().x, 1, 1e-6f) << "velocity survives deactivation";
  Step();
  EXPECT_NEAR(rb->Position().x, 4.02f, 1e-5f);
}

TEST_F(BodyTest, WithoutThePhysicsModulePhysicsComponentsAndQueriesDoNothingHarmful) {
  EngineOptions o;
  o.disabledModules = {"PhysicsModule"};
  Restart(o);
  ASSERT_EQ(E().Physics(), nullptr);
  Rigidbody2D* rb = Box("box", {0, 3});
  rb->AddForce({1, 0});
  rb->SetVelocity({2, 0});
  Step(10);
  // Compared exactly, since without the module neither gravity nor the velocity may move the box.
  EXPECT_EQ(rb->GetTransform()->Position().y, 3);
  // The component remembers the velocity it was given, and the force before it has left no trace.
  EXPECT_EQ(rb->Velocity(), (Vector2{2, 0}));
  EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {0, 1}).empty());
  EXPECT_EQ(Physics2D::OverlapPoint({0, 3}), nullptr);
  EXPECT_TRUE(log_->Contains("physics is not running"));
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

class KinematicChildTest : public PhysicsTest {};

TEST_F(KinematicChildTest, AKinematicChildRidesOnAFallingParentWhicheverBodyWasMadeFirst) {
  for (bool childFirst : {false, true}) {
    // There is no restart between the two passes, so the second pair starts 5 units to the side of
    // the first and carries another name.
    GameObject* parent = Make(childFirst ? "LateParent" : "Parent", {childFirst ? 5.0f : 0.0f, 10});
    GameObject* child = GameObject::Create("Child", parent->GetTransform());
    child->GetTransform()->SetLocalPosition({0, 2});
    Rigidbody2D* childBody = nullptr;
    // The order in which the two bodies are made is the point of the test: the parent may be
    // written back before or after its child.
    if (childFirst) childBody = child->AddComponent<Rigidbody2D>();
    auto* parentBody = parent->AddComponent<Rigidbody2D>();
    parent->AddComponent<BoxCollider2D>();
    if (!childFirst) childBody = child->AddComponent<Rigidbody2D>();
    childBody->SetBodyType(RigidbodyType2D::Kinematic);
    // In 1.2 seconds the parent falls about 7 units, from 10 to below 3, with no ground to stop
    // it.
    Step(60);
    EXPECT_LT(parentBody->Position().y, 5) << "the parent fell";
    EXPECT_NEAR(child->GetTransform()->LocalPosition().y, 2, 1e-3f) << "child made first: " << childFirst;
    // The parent ends at nearly 11.8 units per second, or 0.24 per step, so 0.3 allows a lag of
    // one step but not of two.
    EXPECT_NEAR(childBody->Position().y, parentBody->Position().y + 2, 0.3f) << "its body came along (one step of the fall behind at most)";
  }
}

}  // namespace
}  // namespace engine::test
