// Contact callbacks: enter / stay / exit counts, what a Collision2D carries, and handlers that change
// the world from inside a callback.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/physics/Physics2D.h"

namespace engine::test {
namespace {

class ContactTest : public PhysicsTest {
 protected:
  // A ball on a line at y = 0 with a recorder, moving right at 5 units per second without gravity.
  Rigidbody2D* Mover(RigidbodyType2D type, float x = -3) {
    Rigidbody2D* rb = Ball("mover", {x, 0}, 0.25f, type);
    rb->SetGravityScale(0);
    // At 0.02 s a step this is 0.1 units per step, the number behind the step counts in these
    // tests.
    rb->SetVelocity({5, 0});
    rb->GetGameObject()->AddComponent<ContactRecorder>();
    return rb;
  }
  ContactRecorder* RecorderOf(Component* c) { return c->GetComponent<ContactRecorder>(); }
};

TEST_F(ContactTest, ABodyCrossingATriggerGetsOneEnterStaysAndOneExitOnBothSides) {
  struct Case {
    const char* what;
    RigidbodyType2D mover;
    bool triggerHasKinematicBody;
  };
  const Case cases[] = {
      {"dynamic body through a static trigger", RigidbodyType2D::Dynamic, false},
      {"kinematic body through a static trigger", RigidbodyType2D::Kinematic, false},
      {"kinematic body through a kinematic trigger", RigidbodyType2D::Kinematic, true},
      {"dynamic body through a kinematic trigger", RigidbodyType2D::Dynamic, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh engine for each case, so counters and objects of the case before cannot leak into
    // this one.
    Restart();
    ContactRecorder* zone = TriggerZone("zone", {0, 0}, {1, 1});
    if (c.triggerHasKinematicBody) zone->GetGameObject()->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    Rigidbody2D* rb = Mover(c.mover);
    ContactRecorder* mover = RecorderOf(rb);
    int insideSteps = 0;
    for (int i = 0; i < 60; ++i) {
      Step();
      // Adds 1 for each step that ends with the two colliders touching, an independent count to
      // hold the stay callbacks against.
      insideSteps += zone->GetComponent<Collider2D>()->IsTouching(rb->GetComponent<Collider2D>());
    }
    // Sixty steps carry the mover from -3 to about 3. Without this check, missing callbacks could
    // simply mean that it got stuck.
    ASSERT_GT(rb->Position().x, 2) << "the mover went through";
    EXPECT_EQ(zone->triggerEnter, 1);
    EXPECT_EQ(zone->triggerExit, 1);
    EXPECT_EQ(mover->triggerEnter, 1);
    EXPECT_EQ(mover->triggerExit, 1);
    // 1.5 units of overlap at 0.1 per step; every step after the enter is a stay.
    EXPECT_GE(zone->triggerStay, 12);
    // The first touching step delivers the enter and the others a stay each, so 15 touching steps
    // would mean 14 stays.
    EXPECT_EQ(zone->triggerStay, insideSteps - 1);
    EXPECT_EQ(mover->triggerStay, zone->triggerStay);
    EXPECT_EQ(zone->collisionEnter + mover->collisionEnter, 0) << "a trigger makes no collision";
    EXPECT_EQ(zone->lastOther.Get(), rb->GetComponent<Collider2D>());
  }
}

TEST_F(ContactTest, DisablingAColliderInsideATriggerDeliversTheExitAtOnce) {
  ContactRecorder* zone = TriggerZone("zone", {0, 0}, {4, 4});
  Rigidbody2D* rb = Mover(RigidbodyType2D::Kinematic, 0);
  // Stopped in the middle of the zone, so that no exit can come from moving out.
  rb->SetVelocity({});
  Step(3);
  ASSERT_EQ(zone->triggerEnter, 1);
  auto* col = rb->GetComponent<Collider2D>();
  col->SetEnabled(false);
  EXPECT_EQ(zone->triggerExit, 1) << "no step needed";
  EXPECT_EQ(RecorderOf(rb)->triggerExit, 1) << "the disabled collider's own object hears it too";
  int stays = zone->triggerStay;
  Step(3);
  // A disabled collider must be gone from the pair list, not merely have been told of its exit.
  EXPECT_EQ(zone->triggerStay, stays);
  EXPECT_EQ(zone->triggerExit, 1);
  col->SetEnabled(true);
  Step(1);
  // Switching the collider on again starts a new contact, hence a second enter rather than a
  // continued stay.
  EXPECT_EQ(zone->triggerEnter, 2);
}

TEST_F(ContactTest, DestroyingAnObjectInsideATriggerDeliversItsExit) {
  struct Case {
    const char* what;
    bool immediate;
  };
  for (const Case& c : {Case{"deferred destroy", false}, Case{"immediate destroy", true}}) {
    SCOPED_TRACE(c.what);
    Restart();
    ContactRecorder* zone = TriggerZone("zone", {0, 0}, {4, 4});
    Rigidbody2D* rb = Mover(RigidbodyType2D::Dynamic, 0);
    rb->SetVelocity({});
    Step(2);
    ASSERT_EQ(zone->triggerEnter, 1);
    if (c.immediate) DestroyImmediate(rb->GetGameObject());
    else Destroy(rb->GetGameObject());
    // The immediate case gets no step at all, so its exit has to arrive within the
    // DestroyImmediate call.
    if (!c.immediate) Step(1);  // destroyed at the end of that frame
    EXPECT_EQ(zone->triggerExit, 1);
    // The recorder builds this entry from the other collider's name, so the exit must be sent
    // before that collider is torn down.
    EXPECT_EQ(zone->log.back(), "exit:mover") << "the other collider was still there to name";
    Step(2);
    // The steps after the destruction must not report the same exit a second time.
    EXPECT_EQ(zone->triggerExit, 1);
  }
}

TEST_F(ContactTest, HandlersMayChangeTheWorldInsideTheirCallbacks) {
  // A trigger that switches itself off on entry, the way one-shot stage triggers do.
  {
    ContactRecorder* zone = TriggerZone("gate", {0, 0}, {1, 1});
    auto* box = zone->GetComponent<BoxCollider2D>();
    // Ends the contact while its enter is still being delivered, so an exit falls due before the
    // mover may have heard the enter.
    zone->onTriggerEnter = [box](Collider2D*) { box->SetEnabled(false); };
    Rigidbody2D* rb = Mover(RigidbodyType2D::Dynamic);
    Step(60);
    EXPECT_EQ(zone->triggerEnter, 1);
    EXPECT_EQ(zone->triggerExit, 1);
    EXPECT_EQ(RecorderOf(rb)->triggerEnter, 1) << "the other side still hears the enter";
    EXPECT_EQ(RecorderOf(rb)->triggerExit, 1) << "and its exit";
    // The order counts as much as the number: the mover must not hear the exit ahead of the enter.
    EXPECT_EQ(RecorderOf(rb)->log, (std::vector<std::string>{"enter:gate", "exit:gate"}));
  }
  // A handler that destroys its own object, at once or deferred.
  for (bool immediate : {true, false}) {
    Restart();
    ContactRecorder* zone = TriggerZone("pickup", {0, 0}, {1, 1});
    GameObject* zoneGo = zone->GetGameObject();
    zone->onTriggerEnter = [zoneGo, immediate](Collider2D*) {
      if (immediate) DestroyImmediate(zoneGo);
      else Destroy(zoneGo);
    };
    Rigidbody2D* rb = Mover(RigidbodyType2D::Dynamic);
    Step(60);
    EXPECT_FALSE(GameObject::Find("pickup")) << immediate;
    EXPECT_EQ(RecorderOf(rb)->triggerEnter, 1) << immediate;
    // The zone is gone by now, yet the surviving side still gets a matched pair of enter and exit.
    EXPECT_EQ(RecorderOf(rb)->triggerExit, 1) << immediate;
  }
  // A collision handler that makes the falling body static where it hits.
  {
    Restart();
    Ground();
    Rigidbody2D* rb = Ball("ball", {0, 3});
    auto* rec = rb->GetGameObject()->AddComponent<ContactRecorder>();
    rec->onCollisionEnter = [rb](const Collision2D&) { rb->SetBodyType(RigidbodyType2D::Static); };
    Step(100);
    EXPECT_EQ(rec->collisionEnter, 1);
    EXPECT_EQ(rb->BodyType(), RigidbodyType2D::Static);
    // The ball freezes wherever the hit found it and never settles, so the tolerance is much wider
    // than for a resting body.
    EXPECT_NEAR(rb->Position().y, 0.5f, 0.2f);
    EXPECT_EQ(rec->collisionExit, 1) << "static against static: the contact ends";
  }
}

TEST_F(ContactTest, LaterHandlersOnTheSameObjectSurviveEarlierOnesTearingItDown) {
  // First handler switches the trigger off, the second destroys the whole object at once, a third
  // would run next: the dispatch must notice the object has gone.
  ContactRecorder* first = TriggerZone("zone", {0, 0}, {1, 1});
  GameObject* zoneGo = first->GetGameObject();
  auto* box = zoneGo->GetComponent<BoxCollider2D>();
  // One object may hold several recorders, and each contact is offered to them in turn, which
  // gives the teardown something to interrupt.
  auto* second = zoneGo->AddComponent<ContactRecorder>();
  auto* third = zoneGo->AddComponent<ContactRecorder>();
  first->onTriggerEnter = [box](Collider2D*) { box->SetEnabled(false); };
  second->onTriggerEnter = [zoneGo](Collider2D*) { DestroyImmediate(zoneGo); };
  // This hook fails the test merely by being called.
  third->onTriggerEnter = [](Collider2D*) { ADD_FAILURE() << "ran on a destroyed object"; };
  Rigidbody2D* rb = Mover(RigidbodyType2D::Dynamic);
  Step(60);
  EXPECT_FALSE(GameObject::Find("zone"));
  // Whatever the zone's handlers did to it, the mover hears one enter and one exit, both still
  // carrying the zone's name.
  EXPECT_EQ(RecorderOf(rb)->log, (std::vector<std::string>{"enter:zone", "exit:zone"}));
}

TEST_F(ContactTest, ACollisionRecordDescribesTheOtherSideFromTheReceiversView) {
  BoxCollider2D* ground = Ground();
  auto* groundRec = ground->GetGameObject()->AddComponent<ContactRecorder>();
  Rigidbody2D* ball = Ball("ball", {0, 2.5f});
  auto* ballRec = ball->GetGameObject()->AddComponent<ContactRecorder>();
  float impact = 0;
  for (int i = 0; i < 100 && ballRec->collisionEnter == 0; ++i) {
    // Taken before each step, so when the loop ends it holds the falling speed with which the ball
    // went into the step of the hit.
    impact = -ball->Velocity().y;
    Step();
  }
  ASSERT_EQ(ballRec->collisionEnter, 1);
  ASSERT_EQ(groundRec->collisionEnter, 1);
  const Collision2D& b = ballRec->lastCollision;
  EXPECT_EQ(b.Collider(), ground);
  EXPECT_EQ(b.OtherCollider(), ball->GetComponent<Collider2D>());
  EXPECT_EQ(b.Rigidbody(), nullptr) << "the ground is static";
  EXPECT_EQ(b.OtherRigidbody(), ball);
  EXPECT_EQ(b.GetGameObject(), ground->GetGameObject());
  // The velocity at the hit, before it was answered, other minus own: the ground "comes up" at the
  // ball. Box2D finds the hit after this step's gravity, or in its time-of-impact pass.
  EXPECT_GT(impact, 5);
  EXPECT_GE(b.RelativeVelocity().y, impact - 1e-4f);
  // One step of gravity adds 9.81 * 0.02 = 0.196, the most by which the reported speed may exceed
  // the one read before the step.
  EXPECT_LE(b.RelativeVelocity().y, impact + 9.81f * 0.02f + 1e-4f);
  // A circle on a flat face touches in a single point.
  ASSERT_EQ(ballRec->enterContacts.size(), 1u);
  EXPECT_NEAR(ballRec->enterContacts[0].normal.y, 1, 1e-4f) << "from the ground towards the ball";
  EXPECT_NEAR(ballRec->enterContacts[0].point.y, 0, 0.05f);
  const Collision2D& g = groundRec->lastCollision;
  EXPECT_EQ(g.Collider(), ball->GetComponent<Collider2D>());
  EXPECT_EQ(g.Rigidbody(), ball);
  // Both sides describe the same hit, so the receiver's view only turns the sign around, for the
  // velocity as for the normal.
  EXPECT_NEAR(g.RelativeVelocity().y, -b.RelativeVelocity().y, 1e-5f);
  ASSERT_EQ(groundRec->enterContacts.size(), 1u);
  EXPECT_NEAR(groundRec->enterContacts[0].normal.y, -1, 1e-4f);
  // Resting: stays while awake, none once asleep.
  Step(300);
  EXPECT_TRUE(ball->IsSleeping());
  int stays = ballRec->collisionStay;
  EXPECT_GT(stays, 10);
  // For a mass of 1, holding the ball up for one step takes an impulse of 9.81 * 0.02, about
  // 0.196.
  EXPECT_NEAR(ballRec->stayImpulse, 9.81f * 0.02f, 0.01f) << "resting: the contact carries the ball's weight";
  Step(5);
  EXPECT_EQ(ballRec->collisionStay, stays);
  // Falling asleep silences the stays but does not end the contact, so no exit may appear.
  EXPECT_EQ(ballRec->collisionExit, 0);
}

TEST_F(ContactTest, CallbacksReachTheBodysObjectForCollidersOnItsChildren) {
  ContactRecorder* zone = TriggerZone("zone", {0, 0}, {1, 1});
  GameObject* boat = Make("boat", {-3, 0});
  auto* rb = boat->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetVelocity({5, 0});
  auto* atBody = boat->AddComponent<ContactRecorder>();
  GameObject* hull = GameObject::Create("hull", boat->GetTransform());
  // The hull has no body of its own, so its collider belongs to the boat's body, and both objects
  // are expected to hear the contact.
  hull->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
  auto* atHull = hull->AddComponent<ContactRecorder>();
  Step(60);
  EXPECT_EQ(atHull->triggerEnter, 1);
  EXPECT_EQ(atBody->triggerEnter, 1);
  EXPECT_EQ(atBody->triggerExit, 1);
  EXPECT_EQ(zone->lastOther.Get(), hull->GetComponent<Collider2D>()) << "the zone meets the hull's collider";
}

// Objects without a handler are not told; one that gets a handler later must hear from then on.
TEST_F(ContactTest, AHandlerAddedOrLeftBehindOnAnObjectHearsItsContactsFromThen) {
  enum class Late { AddedInside, AddedByTheOtherSidesEnter, SecondOfTwoAfterTheFirstGoes };
  struct Case {
    const char* what;
    Late late;
    int enter;  // enters the mover's remaining recorder hears
  };
  const Case cases[] = {
      {"added while inside", Late::AddedInside, 0},
      // The zone's collider is older, so it hears the enter first; the mover hears it after.
      {"added by the zone's enter handler", Late::AddedByTheOtherSidesEnter, 1},
      {"the second of two after the first is removed", Late::SecondOfTwoAfterTheFirstGoes, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Restarted before the locals are set up, so the pointers below refer to objects of this
    // case's engine.
    Restart();
    ContactRecorder* zone = TriggerZone("zone", {0, 0}, {1, 1});
    Rigidbody2D* rb = Ball("mover", {-3, 0}, 0.25f);
    rb->SetGravityScale(0);
    rb->SetVelocity({5, 0});
    GameObject* mover = rb->GetGameObject();
    ContactRecorder* heard = nullptr;
    ContactRecorder* first = nullptr;
    if (c.late == Late::AddedByTheOtherSidesEnter)
      zone->onTriggerEnter = [&](Collider2D*) { heard = mover->AddComponent<ContactRecorder>(); };
    if (c.late == Late::SecondOfTwoAfterTheFirstGoes) {
      first = mover->AddComponent<ContactRecorder>();
      heard = mover->AddComponent<ContactRecorder>();
    }
    for (int i = 0; i < 60; ++i) {
      Step();
      // Steps before the first contact are passed over, so the changes below happen only once the
      // enter has been delivered.
      if (!zone->GetComponent<Collider2D>()->IsTouching(rb->GetComponent<Collider2D>())) continue;
      if (c.late == Late::AddedInside && !heard) heard = mover->AddComponent<ContactRecorder>();
      // Done once, on the first touching step: the pointer is cleared because the recorder no
      // longer exists.
      if (first) {
        DestroyImmediate(first);
        first = nullptr;
      }
    }
    ASSERT_GT(rb->Position().x, 2) << "the mover went through";
    ASSERT_NE(heard, nullptr);
    // A recorder added inside is not given the enter it missed, so that case expects 0.
    EXPECT_EQ(heard->triggerEnter, c.enter);
    // Stays and the exit must reach the late recorder in the three cases alike, whether or not it
    // heard an enter.
    EXPECT_GT(heard->triggerStay, 5);
    EXPECT_EQ(heard->triggerExit, 1);
    EXPECT_EQ(zone->triggerExit, 1);
  }
}

TEST_F(ContactTest, TheLayerMatrixDecidesWhatCollidesAndALayerChangeRefilters) {
  Ground();
  Rigidbody2D* ball = Ball("ball", {0, 1});
  Step(100);
  ASSERT_NEAR(ball->Position().y, 0.5f, 0.02f);
  Physics2D::IgnoreLayerCollision(8, 0);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(0, 8));
  // Read from the other side: bit 0 of layer 8's mask must be clear although the pair was given as
  // (8, 0) and asked for as (0, 8).
  EXPECT_EQ((Physics2D::GetLayerCollisionMask(8) >> 0) & 1, 0);
  // The contact with the ground exists already, so the new layer has to end it, not only keep
  // later ones from forming.
  ball->GetGameObject()->SetLayer(8);
  // After 100 steps at rest the ball may be asleep, and a sleeping body would not start to fall.
  ball->WakeUp();
  Step(50);
  // One second of free fall is close to 5 units, far past the bound.
  EXPECT_LT(ball->Position().y, -2) << "on layer 8 the ball falls through the ground";
}

TEST_F(ContactTest, ReplacingTheSceneDropsContactsWithoutCallbacks) {
  E().Scenes().RegisterDocument("empty", R"({"objects": []})", "test");
  ContactRecorder* zone = TriggerZone("zone", {0, 0}, {4, 4});
  Rigidbody2D* rb = Mover(RigidbodyType2D::Kinematic, 0);
  rb->SetVelocity({});
  Step(2);
  ASSERT_EQ(zone->triggerEnter, 1);
  int exits = 0;
  // Counted in a local variable, because the recorders go away with their scene and could not be
  // asked afterwards.
  zone->onTriggerExit = [&](Collider2D*) { ++exits; };
  RecorderOf(rb)->onTriggerExit = [&](Collider2D*) { ++exits; };
  ASSERT_TRUE(E().Scenes().LoadSceneNow("empty"));
  EXPECT_EQ(exits, 0);
  // The pairs must be forgotten together with the scene, otherwise later steps would work on
  // colliders that no longer exist.
  EXPECT_EQ(Physics().TouchingPairCount(), 0u);
  // Steps the emptied world to show that it still runs.
  Step(2);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST_F(ContactTest, AStepAskedForInsideAContactCallbackFiresAndIsIgnored) {
  if (!kAssertsEnabled) GTEST_SKIP() << "asserts are compiled out of this build";
  ContactRecorder* zone = TriggerZone("zone", {0, 0}, {1, 1});
  uint64_t stepsInHandler = 0;
  zone->onTriggerEnter = [&](Collider2D*) {
    // The counter is compared around the call, so steps made by the frame itself do not enter into
    // the result.
    uint64_t before = Physics().StepCount();
    Physics().Simulate(0.02f);
    stepsInHandler = Physics().StepCount() - before;
  };
  Rigidbody2D* rb = Mover(RigidbodyType2D::Dynamic);
  // Has to exist before the frames run, as the assert fires inside them.
  AssertTrap trap;
  Step(30);
  EXPECT_TRUE(trap.Fired("inside a contact callback"));
  // The variable also starts at 0, so it is the enter count below that proves the handler ran.
  EXPECT_EQ(stepsInHandler, 0u);
  EXPECT_EQ(zone->triggerEnter, 1);
  EXPECT_EQ(RecorderOf(rb)->triggerEnter, 1) << "the pair's other side still hears its enter";
  EXPECT_TRUE(log_->Contains("inside a contact callback; ignored"));
}

}  // namespace
}  // namespace engine::test
