// Joints through the engine: breaking, re-making with new anchors, limits, motors and late bodies.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestSupport.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/physics/WheelJoint2D.h"

namespace engine::test {
namespace {

class JointTest : public PhysicsTest {
 protected:
  // A unit box of mass 1 pinned to the world at its centre: the pin carries exactly its weight.
  HingeJoint2D* PinnedBox(const std::string& name, Vector2 at) {
    Rigidbody2D* rb = Box(name, at);
    auto* h = rb->GetGameObject()->AddComponent<HingeJoint2D>();
    return h;
  }
};

TEST_F(JointTest, AHingeBreaksOnceItsReactionForceExceedsTheBreakForce) {
  struct Case {
    float breakForce;
    int breaksAtStep;  // -1: never within the test
  };
  // Weight 9.81 from the first step; an extra 10 pulls down from step 20 on.
  const Case cases[] = {{5, 1}, {15, 20}, {30, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE("breakForce " + std::to_string(c.breakForce));
    Restart();
    HingeJoint2D* h = PinnedBox("box", {0, 5});
    h->SetBreakForce(c.breakForce);
    int brokenEvents = 0;
    int brokeAt = -1;
    h->jointBroken.Add(h, [&](Joint2D* j) {
      ++brokenEvents;
      EXPECT_EQ(j, h);
      EXPECT_FALSE(j->Enabled()) << "disabled before the event";
    });
    Rigidbody2D* rb = h->AttachedRigidbody();
    for (int step = 1; step <= 40; ++step) {
      if (step >= 20) rb->AddForce({0, -10});
      Step();
      if (brokeAt < 0 && !h->IsCreated()) brokeAt = step;
      if (brokeAt < 0) {
        float expected = step >= 20 ? 19.81f : 9.81f;
        EXPECT_NEAR(h->ReactionForce().Magnitude(), expected, 0.05f) << "step " << step;
      }
    }
    EXPECT_EQ(brokeAt, c.breaksAtStep);
    EXPECT_EQ(brokenEvents, c.breaksAtStep > 0 ? 1 : 0);
    EXPECT_EQ(h->Enabled(), c.breaksAtStep < 0);
    if (c.breaksAtStep > 0) EXPECT_LT(rb->Position().y, 4.5f) << "free to fall once broken";
    else EXPECT_NEAR(rb->Position().y, 5, 1e-3f);
  }
}

TEST_F(JointTest, ADisabledJointReEnabledWithNewAnchorsHoldsThereFromNowOn) {
  Rigidbody2D* hook = Box("hook", {0, 0}, {0.5f, 0.5f}, RigidbodyType2D::Kinematic);
  Rigidbody2D* weight = Box("weight", {0, -1.5f});
  weight->SetDrag(3);
  weight->SetAngularDrag(3);
  auto* h = weight->GetGameObject()->AddComponent<HingeJoint2D>();
  h->SetConnectedBody(hook);
  h->SetAnchor({0, 0.5f});          // the weight's top edge
  h->SetConnectedAnchor({0, -1});   // one unit below the hook
  EXPECT_FALSE(h->AutoConfigureConnectedAnchor());
  Step(50);
  EXPECT_NEAR(weight->Position().x, 0, 1e-3f);
  EXPECT_NEAR(weight->Position().y, -1.5f, 0.01f);

  h->SetEnabled(false);
  EXPECT_FALSE(h->IsCreated());
  Step(10);
  EXPECT_LT(weight->Position().y, -1.6f) << "falls while the joint is off";

  h->SetConnectedAnchor({2, -1});
  h->SetAnchor({0, 0.25f});
  h->SetEnabled(true);
  ASSERT_TRUE(h->IsCreated());
  Step(400);
  Vector2 a = h->WorldAnchor(), b = h->WorldConnectedAnchor();
  EXPECT_NEAR(a.x, b.x, 0.01f);
  EXPECT_NEAR(a.y, b.y, 0.01f);
  EXPECT_NEAR(b.x, 2, 1e-4f);
  EXPECT_NEAR(weight->Position().x, 2, 0.05f) << "settles under the new anchor";
  EXPECT_NEAR(weight->Position().y, -1.25f, 0.05f);
}

TEST_F(JointTest, AutomaticConnectedAnchorsAreTakenWhereTheOwnAnchorIsWhenMade) {
  Rigidbody2D* base = Box("base", {3, 0}, {1, 1}, RigidbodyType2D::Static);
  Rigidbody2D* arm = Box("arm", {5, 0});
  auto* h = arm->GetGameObject()->AddComponent<HingeJoint2D>();
  h->SetAnchor({-1, 0});
  h->SetConnectedBody(base);
  EXPECT_TRUE(h->AutoConfigureConnectedAnchor());
  EXPECT_NEAR(h->ConnectedAnchor().x, 1, 1e-5f) << "(4, 0) in the base's space";
  EXPECT_NEAR(h->ConnectedAnchor().y, 0, 1e-5f);
  Step(100);
  EXPECT_NEAR(h->WorldAnchor().x, 4, 0.01f);
  EXPECT_NEAR(h->WorldAnchor().y, 0, 0.01f);
  EXPECT_LT(arm->Position().y, -0.5f) << "swings down around the pin";
}

TEST_F(JointTest, HingeLimitsAndMotorsWork) {
  // Limits: a bar pinned at one end cannot swing below -30 degrees.
  HingeJoint2D* bar = PinnedBox("bar", {0, 0});
  bar->GetGameObject()->GetComponent<BoxCollider2D>()->SetSize({2, 0.2f});
  bar->SetAnchor({-1, 0});
  bar->SetLimits({-30, 30});
  bar->SetUseLimits(true);
  // Motor: a wheel pinned at its centre, no gravity effect, turns at the motor speed.
  HingeJoint2D* wheel = PinnedBox("wheel", {5, 0});
  JointMotor2D m;
  m.motorSpeed = 90;
  m.maxMotorTorque = 1000;
  wheel->SetMotor(m);
  wheel->SetUseMotor(true);
  Step(100);
  float angle = bar->AttachedRigidbody()->Rotation();
  EXPECT_NEAR(angle, -30, 1.0f);
  EXPECT_NEAR(bar->JointAngle(), 30, 1.0f) << "connected (the world) relative to own";
  // Against the world, a positive motor turns the own body clockwise.
  EXPECT_NEAR(wheel->AttachedRigidbody()->AngularVelocity(), -90, 0.5f);
  EXPECT_NEAR(wheel->JointSpeed(), 90, 0.5f);
}

TEST_F(JointTest, DistanceSpringFixedSliderAndWheelJointsHoldTheirShape) {
  Rigidbody2D* anchor = Box("anchor", {0, 0}, {0.5f, 0.5f}, RigidbodyType2D::Static);
  // Distance: a hard 2-unit link.
  Rigidbody2D* d = Box("d", {2, 0});
  d->GetGameObject()->AddComponent<DistanceJoint2D>()->SetConnectedBody(anchor);
  // Spring with frequency 0 is hard too; with a frequency it sags below its length.
  Rigidbody2D* s = Box("s", {0, -3});
  auto* spring = s->GetGameObject()->AddComponent<SpringJoint2D>();
  spring->SetFrequency(2);
  spring->SetDampingRatio(1);
  spring->SetConnectedBody(anchor);
  // Fixed: a box welded beside the anchor does not move at all.
  Rigidbody2D* f = Box("f", {-2, 0});
  f->GetGameObject()->AddComponent<FixedJoint2D>()->SetConnectedBody(anchor);
  // Slider on a horizontal line: gravity cannot pull it down.
  Rigidbody2D* sl = Box("sl", {6, 0});
  auto* slider = sl->GetGameObject()->AddComponent<SliderJoint2D>();
  slider->SetAngle(0);
  sl->SetVelocity({1, 0});
  // Wheel: a chassis on the anchor's level with a wheel on a stiff suspension below it.
  Rigidbody2D* wheelBody = Ball("wheelBody", {10, -1}, 0.4f);
  Rigidbody2D* chassis = Box("chassis", {10, 0}, {2, 0.5f}, RigidbodyType2D::Kinematic);
  auto* wj = chassis->GetGameObject()->AddComponent<WheelJoint2D>();
  JointSuspension2D susp;
  susp.frequency = 20;
  susp.dampingRatio = 1;
  wj->SetSuspension(susp);
  wj->SetConnectedBody(wheelBody);
  Step(150);
  EXPECT_NEAR(Vector2::Distance(d->Position(), anchor->Position()), 2, 0.02f);
  float sag = -3 - s->Position().y;
  EXPECT_GT(sag, 0.01f);
  EXPECT_LT(sag, 0.2f);
  EXPECT_NEAR(f->Position().x, -2, 0.01f);
  EXPECT_NEAR(f->Position().y, 0, 0.01f);
  EXPECT_NEAR(sl->Position().y, 0, 0.01f);
  EXPECT_GT(sl->Position().x, 7.5f);
  EXPECT_NEAR(slider->JointTranslation(), -(sl->Position().x - 6), 0.05f) << "connected (world) relative to own";
  EXPECT_NEAR(wheelBody->Position().x, 10, 0.01f);
  EXPECT_GT(wheelBody->Position().y, -1.1f) << "the suspension carries the wheel";
}

TEST_F(JointTest, AJointWaitsForAConnectedBodyThatIsNotActiveYet) {
  GameObject* lateGo = Make("late", {0, 3});
  lateGo->SetActive(false);
  auto* late = lateGo->AddComponent<Rigidbody2D>();
  late->SetBodyType(RigidbodyType2D::Static);
  Rigidbody2D* hanging = Box("hanging", {0, 1});
  auto* dj = hanging->GetGameObject()->AddComponent<DistanceJoint2D>();
  dj->SetConnectedBody(late);
  EXPECT_FALSE(dj->IsCreated());
  lateGo->SetActive(true);
  Step(1);
  EXPECT_TRUE(dj->IsCreated());
  Step(50);
  EXPECT_NEAR(hanging->Position().y, 1, 0.02f);
}

TEST_F(JointTest, AJointWithoutABodyOrWithADestroyedConnectedBodyLogsAndHoldsNothing) {
  GameObject* bare = Make("bare", {0, 0});
  auto* h = bare->AddComponent<HingeJoint2D>();
  Step(2);
  EXPECT_FALSE(h->IsCreated());
  EXPECT_TRUE(log_->Contains("needs a Rigidbody2D"));

  Rigidbody2D* top = Box("top", {3, 3}, {1, 1}, RigidbodyType2D::Static);
  Rigidbody2D* bottom = Box("bottom", {3, 1});
  auto* link = bottom->GetGameObject()->AddComponent<DistanceJoint2D>();
  link->SetConnectedBody(top);
  ASSERT_TRUE(link->IsCreated());
  DestroyImmediate(top->GetGameObject());
  EXPECT_FALSE(link->IsCreated());
  Step(5);
  EXPECT_FALSE(link->IsCreated());
  EXPECT_TRUE(log_->Contains("connected body was destroyed"));
  EXPECT_LT(bottom->Position().y, 1) << "falls";
}

// A joint to the world without collision keeps its body off every static shape, however many the
// scene holds; with collision on it touches them. Made while touching, it parts them at the next step.
TEST_F(JointTest, AJointToTheWorldKeepsItsBodyOffStaticShapesUnlessItCollides) {
  for (int mode = 0; mode < 3; ++mode) {
    const bool collide = mode == 1, late = mode == 2;
    SCOPED_TRACE(mode == 0 ? "without collision" : mode == 1 ? "with collision" : "made while touching");
    Restart();
    // A floor of 100 segments; the box hangs into the 80th.
    for (int i = 0; i < 100; ++i) Ground({static_cast<float>(i) + 0.5f, -0.5f}, {1, 1});
    Rigidbody2D* rb = Box("box", {80.5f, late ? 0.5f : 0.3f});
    auto* rec = rb->GetGameObject()->AddComponent<ContactRecorder>();
    if (late) {
      Step(3);
      ASSERT_GT(rec->collisionEnter, 0) << "touching before the joint";
    }
    auto* h = rb->GetGameObject()->AddComponent<HingeJoint2D>();
    h->SetEnableCollision(collide);
    Step(5);
    if (late) EXPECT_EQ(rec->collisionExit, rec->collisionEnter) << "the joint parted it from every segment it touched";
    else EXPECT_EQ(rec->collisionEnter > 0, collide);
  }
}

}  // namespace
}  // namespace engine::test
