/*
 * Checks the objects that steer or limit the boat from outside: the stage trigger that takes it to
 * a mark, the left screen edge, and the turning wheel and oar. The trigger tests place an area in
 * the boat's path, let physics detect the contact, and follow the start event, the drive, the
 * arrival event and the trigger's removal. Loops that wait for an event have a frame limit, so a
 * missing event fails a check and does not hang the run.
 */
#include <gtest/gtest.h>

#include "ShipFixture.h"
#include "gameplay/ship/ChuanJiang.h"
#include "gameplay/ship/SteeringWheel.h"
#include "gameplay/steering/StartStopHelp.h"
#include "gameplay/steering/StartStopScript.h"
#include "gameplay/steering/TriggerEnterTargetPos.h"

namespace game::test {
namespace {

using CarState = Ship::CarState;
using engine::GameObject;
using engine::Vector3;

// Adds a stage trigger and its mark to the lone boat and records the two events. MakeTrigger
// stores the parts it creates in the members, so a test builds one trigger and then reads them.
class StageTriggerTest : public ShipTest {
 protected:
  // A trigger area from x = left to x = right around y = 0, and its mark at markX.
  TriggerEnterTargetPos* MakeTrigger(float left, float right, float markX) {
    mark_ = GameObject::Create("Mark")->GetTransform();
    // The mark is deliberately off the boat's height, so that a test can see it being moved to
    // that height.
    mark_->SetPosition({markX, 4, 0});
    triggerGo_ = GameObject::Create("StageTrigger");
    triggerGo_->SetActive(false);
    // Centre and width come from the two edges: 3 and 4 give a centre of 3.5 and a width of 1.
    triggerGo_->GetTransform()->SetPosition({(left + right) / 2, 0, 0});
    box_ = triggerGo_->AddComponent<engine::BoxCollider2D>();
    box_->SetSize({right - left, 4});
    box_->SetIsTrigger(true);
    auto* t = triggerGo_->AddComponent<TriggerEnterTargetPos>();
    t->ship = ship_;
    t->targetPos = mark_;
    t->m_startevent.AddListener([this] { ++started_; });
    // The boat's place is noted inside the event, because it may still drift after being braked.
    t->m_event.AddListener([this] { ++arrived_; arrivedX_ = boatGo_->GetTransform()->Position().x; });
    triggerGo_->SetActive(true);
    return t;
  }

  engine::Transform* mark_ = nullptr;
  GameObject* triggerGo_ = nullptr;
  engine::BoxCollider2D* box_ = nullptr;
  // A Ref and not a raw pointer, since the trigger removes itself after the arrival and the tests
  // check for that.
  engine::Ref<TriggerEnterTargetPos> trigger_;
  int started_ = 0, arrived_ = 0;
  float arrivedX_ = 0;
};

TEST(StageTriggerRule, TheBoatArrivesAtOrPastTheWindowBeforeTheMark) {
  // The boat counts as arrived from 0.3 before the mark onward. For a mark at 8 the border is 7.7,
  // so 7.69 is still on its way and 7.71 has arrived.
  struct Case {
    float boatX, markX;
    bool arrived;
  } cases[] = {
      {7.0f, 8, false}, {7.69f, 8, false}, {7.71f, 8, true}, {8, 8, true}, {8.29f, 8, true},
      // Past the mark: the old window test never let these arrive and pushed them for ever.
      {8.31f, 8, true}, {12, 8, true},
  };
  for (const auto& c : cases) EXPECT_EQ(TriggerEnterTargetPos::HasArrived(c.boatX, c.markX), c.arrived) << c.boatX;
}

TEST_F(StageTriggerTest, TheBoatIsTakenToItsMarkAndBraked) {
  trigger_ = MakeTrigger(3, 4, 8);
  // Control is given first so that the trigger has something to take away.
  ship_->SetUserControl(true);
  body_->SetVelocity({4, 0});
  int frames = 0;
  while (started_ == 0 && frames < 120) {
    Step();
    ++frames;
  }
  ASSERT_EQ(started_, 1);
  EXPECT_FALSE(ship_->IsUserControl());
  EXPECT_EQ(ship_->GetCarState(), CarState::MoveRight);
  EXPECT_FALSE(box_->Enabled()) << "the boat cannot enter twice";
  EXPECT_NEAR(mark_->Position().y, boatGo_->GetTransform()->Position().y, 1e-4) << "the mark takes the boat's height";
  EXPECT_TRUE(trigger_->move);

  // The frame count runs on from the first loop, so 600 limits the whole trip.
  while (arrived_ == 0 && frames < 600) {
    Step();
    ++frames;
  }
  ASSERT_EQ(arrived_, 1);
  EXPECT_GE(arrivedX_, 8 - 0.3f);
  // The boat is driven at up to 5 units per second, about 0.1 per physics step. It cannot jump the
  // stretch of 0.6 around the mark and must be caught inside it.
  EXPECT_LT(arrivedX_, 8 + 0.3f);
  EXPECT_EQ(ship_->GetCarState(), CarState::Brake);
  EXPECT_FALSE(trigger_->move);
  EXPECT_FALSE(ship_->IsUserControl()) << "the stage hands the boat back, not the trigger";
  // The two waits bracket the one-second delay: still there at 0.9 s, gone at 1.1 s.
  StepSeconds(0.9);
  EXPECT_TRUE(trigger_) << "removed one second after the arrival";
  StepSeconds(0.2);
  EXPECT_FALSE(trigger_);
  EXPECT_EQ(arrived_, 1);
}

TEST_F(StageTriggerTest, AColliderNotTaggedShipChangesNothing) {
  trigger_ = MakeTrigger(3, 4, 8);
  // Only the tag differs from the test before; body, collider and path are the same.
  boatGo_->SetTag("Water");
  ship_->SetUserControl(true);
  body_->SetVelocity({4, 0});
  // At 4 units per second the boat covers about 8 units, enough to pass the area that ends at 4.
  StepSeconds(2);
  EXPECT_GT(boatGo_->GetTransform()->Position().x, 4.5f) << "the body went through the trigger";
  EXPECT_EQ(started_, 0);
  EXPECT_FALSE(trigger_->move);
  EXPECT_TRUE(box_->Enabled());
  EXPECT_TRUE(ship_->IsUserControl());
}

TEST_F(StageTriggerTest, ABoatThatStartsPastTheMarkArrivesInTheFirstStep) {
  // The boat sits inside a wide trigger whose mark is behind it.
  trigger_ = MakeTrigger(-2, 2, -1);
  // The boat stands at 0, already beyond -1 - 0.3, so the arrival follows the contact without any
  // drive toward the mark.
  int frames = 0;
  while (arrived_ == 0 && frames < 30) {
    Step();
    ++frames;
  }
  EXPECT_EQ(started_, 1);
  EXPECT_EQ(arrived_, 1) << "with the old window test this boat would be pushed for ever";
  EXPECT_EQ(ship_->GetCarState(), CarState::Brake);
}

TEST_F(StageTriggerTest, AFastBoatThatJumpsTheWindowBetweenTwoStepsStillArrives) {
  trigger_ = MakeTrigger(3, 4, 6);
  body_->SetVelocity({45, 0});  // 0.9 a step: more than the 0.6-wide window
  // Raised above the boat's 45 so that the drive limit of 5 does not apply here.
  ship_->driveSpeed = 100;
  int frames = 0;
  while (arrived_ == 0 && frames < 120) {
    Step();
    ++frames;
  }
  ASSERT_EQ(arrived_, 1);
  EXPECT_EQ(ship_->GetCarState(), CarState::Brake);
}

TEST_F(ShipTest, TheLeftEdgeBlocksWhileTheBoatTouchesIt) {
  GameObject* edge = GameObject::Create("LeftLimit");
  edge->SetActive(false);
  edge->GetTransform()->SetPosition({-3, 0, 0});
  auto* box = edge->AddComponent<engine::BoxCollider2D>();
  // The edge reaches from -3.5 to -2.5 and the boat's left side starts at -1. At 3 units per
  // second the gap of 1.5 takes about half a second, well within the frame limit.
  box->SetSize({1, 4});
  box->SetIsTrigger(true);
  edge->AddComponent<StartStopScript>()->ship = ship_;
  edge->SetActive(true);

  body_->SetVelocity({-3, 0});
  int frames = 0;
  while (!ship_->GetBlockLeft() && frames < 120) {
    Step();
    ++frames;
  }
  ASSERT_TRUE(ship_->GetBlockLeft());
  EXPECT_EQ(ship_->GetCarState(), CarState::Brake);
  // Pushed back out: the block clears even though the boat is still braked.
  body_->SetVelocity({8, 0});
  frames = 0;
  while (ship_->GetBlockLeft() && frames < 120) {
    Step();
    ++frames;
  }
  EXPECT_FALSE(ship_->GetBlockLeft());
  // Leaving the edge lifts the block only; the state stays until something sets a new one.
  EXPECT_EQ(ship_->GetCarState(), CarState::Brake);
}

TEST_F(ShipTest, TheLeftEdgeIsPlacedAtTheScreensLeftAtTheBoatsDepth) {
  auto* help = GameObject::Create("LeftLimit")->AddComponent<StartStopHelp>();
  Step();
  // The depth of 14 is the camera's distance from the play plane, so this is the world x that
  // appears at the left border of the screen on that plane.
  float x = camera_->ScreenToWorldPoint({0, 0, 14}).x;
  EXPECT_NEAR(help->GetTransform()->Position().x, x, 1e-4);
  EXPECT_FLOAT_EQ(help->GetTransform()->Position().y, 10);
  // Placed once: it does not follow the camera.
  camera_->GetTransform()->SetPosition({20, 0, -14});
  Step(3);
  EXPECT_NEAR(help->GetTransform()->Position().x, x, 1e-4);
}

TEST_F(ShipTest, TheWheelTurnsPerFrameUntilStoppedAndTheOarWithTheSpeed) {
  auto* wheel = GameObject::Create("Wheel")->AddComponent<SteeringWheel>();
  Step(10);
  // Half a degree per frame: ten frames make 5 degrees.
  EXPECT_NEAR(wheel->GetTransform()->EulerAngles().z, 5, 1e-3) << "turning from its first frame";
  wheel->stopRotate = true;
  Step(10);
  EXPECT_NEAR(wheel->GetTransform()->EulerAngles().z, 5, 1e-3);

  auto* oar = GameObject::Create("Oar")->AddComponent<ChuanJiang>();
  oar->ShipRdby2d = body_;
  body_->SetVelocity({5, 0});
  // Lets the oar start first, so that the physics steps measured below reach it.
  Step();
  FixedStep();
  float before = oar->GetTransform()->EulerAngles().z;
  FixedStep();
  float after = oar->GetTransform()->EulerAngles().z;
  // DeltaAngle gives the signed shortest turn, so the result stays right when the angle wraps from
  // 0 to 360.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(before, after), -5, 1e-3) << "clockwise 5 degrees per physics step";
}

}  // namespace
}  // namespace game::test
