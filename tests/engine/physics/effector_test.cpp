// The area effector pushes what overlaps it and nothing else.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/Physics2D.h"

namespace engine::test {
namespace {

class EffectorTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    // Without gravity, the expected velocities below need to account only for push and drag.
    Physics2D::SetGravity({0, 0});
  }
  AreaEffector2D* Effector(Vector2 at, Vector2 size, float magnitude, float angle = 0, bool global = true, float turn = 0) {
    GameObject* go = Make("wind", at, turn);
    auto* c = go->AddComponent<BoxCollider2D>();
    c->SetSize(size);
    c->SetIsTrigger(true);
    c->SetUsedByEffector(true);
    auto* e = go->AddComponent<AreaEffector2D>();
    e->SetForceMagnitude(magnitude);
    e->SetForceAngle(angle);
    e->SetUseGlobalAngle(global);
    return e;
  }
};

TEST_F(EffectorTest, TheForceActsOnBodiesInsideAndNotOnThoseOutside) {
  struct Case {
    const char* what;
    float angle;
    bool global;
    float turn;  // of the effector object
    Vector2 dir;
  };
  const Case cases[] = {
      {"global angle 0", 0, true, 0, {1, 0}},
      {"global angle 90 on a turned effector", 90, true, 45, {0, 1}},
      {"local angle 0 on an effector turned 90", 0, false, 90, {0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    // Gravity is set to zero again after Restart, since the expected velocities have no term for
    // it.
    Physics2D::SetGravity({0, 0});
    Effector({0, 0}, {4, 4}, 10, c.angle, c.global, c.turn);
    Rigidbody2D* inside = Ball("inside", {0, 0}, 0.25f);
    Rigidbody2D* outside = Ball("outside", {8, 0}, 0.25f);
    inside->SetMass(2);
    Step(11);
    // The overlap is known after the first step; ten pushes of 10 / 2 over 0.02 s follow.
    Vector2 v = inside->Velocity();
    // Both signs and size are checked: 10 / 2 * 0.02 * 10 is a speed of 1 along dir. The ball
    // drifts only about 0.11 units meanwhile, so it stays inside the area, which reaches 2 units
    // from its centre.
    EXPECT_NEAR(v.x, c.dir.x * 10 / 2 * 0.02f * 10, 1e-3f);
    EXPECT_NEAR(v.y, c.dir.y * 10 / 2 * 0.02f * 10, 1e-3f);
    EXPECT_EQ(outside->Velocity(), Vector2{});
  }
}

TEST_F(EffectorTest, ItStopsPushingOnceTheBodyHasLeftAndHonoursItsColliderMaskAndDrag) {
  AreaEffector2D* e = Effector({0, 0}, {1, 1}, 5);
  Rigidbody2D* rider = Ball("rider", {0, 0}, 0.1f);
  Rigidbody2D* masked = Ball("masked", {0, 0.3f}, 0.1f);
  masked->GetGameObject()->SetLayer(8);
  e->SetUseColliderMask(true);
  // Clears bit 8 alone, so the masked ball on layer 8 is left out although it overlaps the area.
  e->SetColliderMask(~(1 << 8));
  for (int i = 0; i < 100 && rider->Position().x < 1; ++i) Step();
  // The area ends at x = 0.5 and the ball's radius is 0.1, so past 0.6 they no longer touch.
  // Failing here means the rider never got out, and the checks below would prove nothing.
  ASSERT_GT(rider->Position().x, 0.6f);
  Vector2 leaving = rider->Velocity();
  Step(20);
  EXPECT_NEAR(rider->Velocity().x, leaving.x, 0.3f) << "at most one more push after leaving";
  float coasting = rider->Velocity().x;
  Step(20);
  EXPECT_EQ(rider->Velocity().x, coasting) << "no force outside";
  EXPECT_EQ(masked->Velocity(), Vector2{}) << "its layer is masked out";

  // Drag inside the area slows what moves through it.
  e->SetForceMagnitude(0);
  // With the force at zero, drag is the only thing the area still applies.
  e->SetDrag(5);
  Rigidbody2D* slowed = Ball("slowed", {0, -0.3f}, 0.1f);
  slowed->SetVelocity({0.5f, 0});
  Step(2);
  // One step of drag divides the speed by 1 + 0.02 * 5, giving 0.5 / 1.1, about 0.4545. Two steps
  // are taken because the overlap is known only after the first.
  EXPECT_LT(slowed->Velocity().x, 0.5f / (1 + 0.02f * 5) + 1e-4f);
}

}  // namespace
}  // namespace engine::test
