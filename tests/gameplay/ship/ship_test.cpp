/*
 * Drives a lone boat through taps, direct state changes and edge blocks, and checks its state,
 * hooks, drag, constraints and speeds. Taps go in through the finger hub and reach the boat only
 * while its handlers are subscribed, so those tests turn user control on first. A press picks a
 * state and raises the power, and after the release the power decays frame by frame and ends the
 * drive. Forces and torques act in the physics step, so tests about them use FixedStep, while
 * tests about the decay count frames with Step. Cases in a loop share one boat, which is why many
 * begin by undoing the previous case.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ShipFixture.h"
#include "engine/core/Time.h"
#include "gameplay/ripples/SurfaceWavaHelp.h"

namespace game::test {
namespace {

using CarState = Ship::CarState;
using engine::RigidbodyConstraints2D;
using engine::Vector2;

// ---------------------------------------------------------------- taps

TEST_F(ShipTest, ATapChoosesTheDirectionByTheBoatsScreenX) {
  // An offset of exactly 0 counts as right. While left is blocked, a left tap is accepted from a
  // speed of 3 to the right upward: 2.9 leaves the boat braked, 3.0 turns it.
  struct Case {
    const char* name;
    float dx;  // pixels from the boat's screen x
    bool blockLeft;
    float vx;
    CarState expected;
  } cases[] = {
      {"exactly at the boat drives right", 0, false, 0, CarState::MoveRight},
      {"right of the boat", 120, false, 0, CarState::MoveRight},
      {"left of the boat", -120, false, 0, CarState::MoveLeft},
      {"left while blocked below 3 is ignored", -120, true, 2.9f, CarState::Brake},
      {"left while blocked at 3 turns left", -120, true, 3.0f, CarState::MoveLeft},
      {"right while blocked left drives right", 120, true, 0, CarState::MoveRight},
  };
  ship_->SetUserControl(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The order of this reset matters. The block is lifted first because blocking an already
    // blocked boat does nothing, and the state is set before blocking again because blocking
    // itself puts the boat into Brake. That is where the expected Brake of the ignored tap comes
    // from.
    ship_->SetBlockLeft(false);
    ship_->SetCarState(CarState::Inertia);
    ship_->speed_CarFoce = 0;
    ship_->SetBlockLeft(c.blockLeft);
    body_->SetVelocity({c.vx, 0});
    Down(BoatScreenX() + c.dx);
    EXPECT_EQ(ship_->GetCarState(), c.expected);
    // Holds for the ignored tap too: the finger counts as down even when the state does not
    // change.
    EXPECT_TRUE(ship_->isFoce);
    Up(BoatScreenX() + c.dx);
  }
}

TEST_F(ShipTest, TurningLeftAtTheEdgeRunsTheHooksButAddsNoForce) {
  ship_->SetUserControl(true);
  ship_->SetBlockLeft(true);
  body_->SetVelocity({3, 0});
  int moves = ship_->moves;
  Down(BoatScreenX() - 200);
  ASSERT_EQ(ship_->GetCarState(), CarState::MoveLeft);
  EXPECT_EQ(ship_->moves, moves + 1);
  // Blocking left had set the drag to 3, so a drag of 0 can only come from the move's entry step.
  EXPECT_FLOAT_EQ(body_->Drag(), 0) << "EnterMove ran";
  FixedStep();
  // With no gravity and no drag, any drive force would show as a change from 3.
  EXPECT_FLOAT_EQ(body_->Velocity().x, 3) << "the blocked direction gets no drive force";
}

TEST_F(ShipTest, TapPowerRisesByTwentyUpToTwoHundred) {
  ship_->SetUserControl(true);
  // The first press starts at 100 and each further one adds 20, so the sixth reaches 200 and the
  // seventh stays there. No frame runs between presses, so no decay mixes in.
  const float expected[] = {100, 120, 140, 160, 180, 200, 200};
  for (float e : expected) {
    Down(BoatScreenX() + 50);
    EXPECT_FLOAT_EQ(ship_->speed_CarFoce, e);
  }
}

TEST_F(ShipTest, AfterTheLastReleaseTheBoatDrivesWhileThePowerDecaysToOneHundred) {
  // Quick taps before the release give power P; the drive lasts (P - 100) / 150 s after it.
  struct Case {
    int downs;
    float power;
  } cases[] = {{1, 100}, {2, 120}, {4, 160}, {9, 200}};
  ship_->SetUserControl(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.downs);
    ship_->SetCarState(CarState::Inertia);
    ship_->speed_CarFoce = 0;
    // Several presses are followed by a single release. The decay starts with that release, from
    // the power the presses built up.
    for (int i = 0; i < c.downs; ++i) Down(BoatScreenX() + 50);
    ASSERT_FLOAT_EQ(ship_->speed_CarFoce, c.power);
    Up(BoatScreenX() + 50);
    ASSERT_EQ(ship_->GetCarState(), CarState::MoveRight) << "the release itself stops nothing above 80";
    int frames = 0;
    // The frame limit only keeps a boat that never stops from hanging the test. The longest case
    // needs (200 - 100) / 150 = 0.67 s, about 40 frames.
    while (ship_->GetCarState() == CarState::MoveRight && frames < 200) {
      Step();
      ++frames;
    }
    // The last counted frame is the one that ended the drive, so it is taken off. The tolerance is
    // one frame and a little, since the power crosses 100 somewhere within a frame.
    double driven = (frames - 1) / 60.0;
    EXPECT_NEAR(driven, (c.power - 100) / 150.0, 1.01 / 60) << "frames driven after the release: " << frames - 1;
    EXPECT_FLOAT_EQ(ship_->Targetangle, 0);
    // The decay goes on below 100 until it reaches 80: 20 / 150 = 0.13 s, about 8 frames. If it
    // were still running, it could turn the next case's move into Inertia.
    Step(20);  // let the decay run out
  }
}

TEST_F(ShipTest, HoldingKeepsTheStateAndTheDecayStopsAtEighty) {
  ship_->SetUserControl(true);
  Down(BoatScreenX() + 50);
  // Half a second of decay would have cost 75 power, so an unchanged 100 shows that holding stops
  // it.
  Step(30);
  EXPECT_EQ(ship_->GetCarState(), CarState::MoveRight);
  EXPECT_FLOAT_EQ(ship_->speed_CarFoce, 100) << "no decay while a finger is down";
  Up(BoatScreenX() + 50);
  Step();
  // One frame takes 150 / 60 = 2.5 off the power, and 97.5 is already below the 100 needed to keep
  // driving.
  EXPECT_EQ(ship_->GetCarState(), CarState::Inertia) << "a single tap stops driving in the first frame";
  Step(30);
  float rest = ship_->speed_CarFoce;
  // The decay moves in steps of 2.5 and stops at the first value not above 80. It can therefore
  // end at 80 or, with rounding, one step lower at 77.5, but not below 77.
  EXPECT_LE(rest, 80);
  EXPECT_GT(rest, 77);
  Step(10);
  EXPECT_FLOAT_EQ(ship_->speed_CarFoce, rest);
  Down(BoatScreenX() + 50);
  EXPECT_FLOAT_EQ(ship_->speed_CarFoce, 100) << "the next tap starts again at 100";
}

// No frame is stepped here, so the stop comes from the release itself and not from the decay. The
// limit of 80 is included.
TEST_F(ShipTest, AReleaseAtEightyOrBelowStopsAtOnce) {
  ship_->SetUserControl(true);
  ship_->speed_CarFoce = 0;
  Down(BoatScreenX() + 50);
  ship_->speed_CarFoce = 80;  // as if the power had run down while held
  Up(BoatScreenX() + 50);
  EXPECT_EQ(ship_->GetCarState(), CarState::Inertia);
}

TEST_F(ShipTest, AScriptMoveDuringThePlayersDecayIsTurnedIntoInertia) {
  ship_->SetUserControl(true);
  Tap(BoatScreenX() + 50);
  // After this frame the power is about 97.5, so the decay still has several frames to go when
  // control is taken away below.
  Step();
  ASSERT_EQ(ship_->GetCarState(), CarState::Inertia);
  ship_->SetUserControl(false);
  ship_->SetCarState(CarState::MoveRight);
  Step();
  EXPECT_EQ(ship_->GetCarState(), CarState::Inertia) << "the decay runs without control too";
  // More than the roughly 8 frames the decay needs from 100 to 80. After that, nothing overrides a
  // state set by a script.
  Step(20);
  ship_->SetCarState(CarState::MoveRight);
  Step(5);
  EXPECT_EQ(ship_->GetCarState(), CarState::MoveRight) << "once the decay has run out, the script's move stays";
}

TEST_F(ShipTest, UserControlSubscribesOnceButAddFingerHandlersStacks) {
  ship_->SetUserControl(true);
  ship_->SetUserControl(true);
  EXPECT_EQ(hub_->M_FingerDownEven.Count(), 1u);
  EXPECT_EQ(hub_->M_FingerUpEven.Count(), 1u);
  // These calls do not check for an existing subscription: one from user control plus two from
  // here makes three.
  ship_->AddFingerHandlers();
  ship_->AddFingerHandlers();
  EXPECT_EQ(hub_->M_FingerDownEven.Count(), 3u);
  ship_->SetUserControl(false);
  EXPECT_FALSE(ship_->IsUserControl());
  // Dropping control takes away a single subscription, leaving the two added by hand. Each of
  // those needs its own RemoveFingerHandlers call.
  EXPECT_EQ(hub_->M_FingerDownEven.Count(), 2u);
  ship_->RemoveFingerHandlers();
  ship_->RemoveFingerHandlers();
  Down(BoatScreenX() + 50);
  EXPECT_EQ(ship_->GetCarState(), CarState::Inertia) << "without control taps do not reach the boat";
}

// ---------------------------------------------------------------- states

TEST_F(ShipTest, EachStateStoresItselfBeforeItsHookAndRunsItsEntryStep) {
  // Each row points at the live counter its hook raises; both directions share the one for moves.
  // The rows are ordered so that no state follows itself: the boat starts in Inertia, so that row
  // comes last, since a repeated state would run no hook.
  struct Case {
    CarState state;
    float drag;
    int* hookCount;
  } cases[] = {
      {CarState::MoveRight, 0, &ship_->moves},
      {CarState::Brake, 5, &ship_->brakes},
      {CarState::MoveLeft, 0, &ship_->moves},
      {CarState::Inertia, 1, &ship_->inertias},
  };
  for (const auto& c : cases) {
    int before = *c.hookCount;
    ship_->SetCarState(c.state);
    EXPECT_EQ(*c.hookCount, before + 1);
    EXPECT_EQ(ship_->stateInHook, c.state);
    EXPECT_FLOAT_EQ(body_->Drag(), c.drag);
    ship_->SetCarState(c.state);
    EXPECT_EQ(*c.hookCount, before + 1) << "a repeated state is ignored";
  }
  // A value that none of the entry steps sets, so it can only survive if system control leaves the
  // drag alone.
  body_->SetDrag(2.5f);
  ship_->SetCarState(CarState::SystemControl);
  EXPECT_EQ(ship_->systemControls, 1);
  EXPECT_FLOAT_EQ(body_->Drag(), 2.5f) << "system control changes no drag";
}

TEST_F(ShipTest, ABrakeFreezesXHalfASecondLaterUnlessAMoveComesFirst) {
  ship_->SetCarState(CarState::Brake);
  // Just past the half second. Entering the brake sets a drag of 5 at once; the delayed step
  // raises it to breakDrag and freezes x.
  StepSeconds(0.55);
  EXPECT_EQ(body_->Constraints(), RigidbodyConstraints2D::FreezePositionX);
  EXPECT_FLOAT_EQ(body_->Drag(), 8) << "breakDrag";

  ship_->SetCarState(CarState::MoveRight);
  EXPECT_EQ(body_->Constraints(), RigidbodyConstraints2D::None);
  ship_->SetCarState(CarState::Brake);
  StepSeconds(0.3);
  ship_->SetCarState(CarState::MoveRight);
  // 0.8 s after the brake began, well past the moment at which the delayed step would have run.
  StepSeconds(0.5);
  EXPECT_EQ(body_->Constraints(), RigidbodyConstraints2D::None) << "a move cancels the pending brake";
  EXPECT_FLOAT_EQ(body_->Drag(), 0);

  // Coasting does not cancel it: x freezes although the state is Inertia.
  ship_->SetCarState(CarState::Brake);
  StepSeconds(0.3);
  ship_->SetCarState(CarState::Inertia);
  EXPECT_EQ(body_->Constraints(), RigidbodyConstraints2D::None);
  // 0.3 + 0.25 = 0.55 s since the brake began, so the delayed step is due now, counted from the
  // brake and not from the change to Inertia.
  StepSeconds(0.25);
  EXPECT_EQ(ship_->GetCarState(), CarState::Inertia);
  EXPECT_EQ(body_->Constraints(), RigidbodyConstraints2D::FreezePositionX);
}

TEST_F(ShipTest, BlockingLeftLimitsOnlyPositiveSpeedsAndSkipsTheBrakeSteps) {
  // Each component is capped at 10 on its own, and only on the positive side: (12, 13) becomes
  // (10, 10), while -14 stays.
  struct Case {
    Vector2 before;
    Vector2 after;
  } cases[] = {
      {{14, 0}, {10, 0}},    // driving right into the edge
      {{-14, 0}, {-14, 0}},  // driving left keeps its speed
      {{12, 13}, {10, 10}},
      {{3, -14}, {3, -14}},  // sinking is not limited
  };
  for (const auto& c : cases) {
    // Lifts the block left by the previous case, since a second block in a row does nothing. The
    // move then gives the block a driving state to interrupt.
    ship_->SetBlockLeft(false);
    ship_->SetCarState(CarState::MoveRight);
    int brakes = ship_->brakes, stops = ship_->forceStops;
    body_->SetVelocity(c.before);
    ship_->SetBlockLeft(true);
    EXPECT_EQ(ship_->GetCarState(), CarState::Brake);
    EXPECT_FLOAT_EQ(body_->Velocity().x, c.after.x);
    EXPECT_FLOAT_EQ(body_->Velocity().y, c.after.y);
    // A forced stop has its own drag of 3, unlike the 5 of an ordinary brake.
    EXPECT_FLOAT_EQ(body_->Drag(), 3);
    EXPECT_EQ(ship_->forceStops, stops + 1);
    EXPECT_EQ(ship_->brakes, brakes) << "no OnBrake";
    // DealBrake is the delayed call of an ordinary brake. With none pending, x is not frozen half
    // a second after a forced stop.
    EXPECT_FALSE(ship_->IsInvoking("DealBrake")) << "no EnterBrake";
    ship_->SetBlockLeft(true);
    EXPECT_EQ(ship_->forceStops, stops + 1) << "already blocked: nothing";
  }
}

TEST_F(ShipTest, BlockingLeftLeavesTheBowWavesAsTheyWere) {
  auto makeWave = [](const char* name) {
    auto* w = engine::GameObject::Create(name)->AddComponent<SurfaceWavaHelp>();
    return w;
  };
  SurfaceWavaHelp* left = makeWave("LeftWava");
  SurfaceWavaHelp* right = makeWave("RightWava");
  ship_->LeftWava = left;
  ship_->RightWava = right;
  ship_->SetCarState(CarState::MoveRight);
  EXPECT_TRUE(right->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(left->GetGameObject()->ActiveSelf());
  // Blocking changes the state to Brake without the usual brake steps, so the wave of the last
  // move stays visible until the next state change.
  ship_->SetBlockLeft(true);
  EXPECT_TRUE(right->GetGameObject()->ActiveSelf());
  ship_->SetCarState(CarState::MoveLeft);
  EXPECT_TRUE(left->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(right->GetGameObject()->ActiveSelf());
  ship_->SetCarState(CarState::Inertia);
  EXPECT_FALSE(left->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(right->GetGameObject()->ActiveSelf());
}

TEST_F(ShipTest, BlockingRightBrakesHardAtOnce) {
  ship_->SetBlockRight(true);
  // No time is stepped: unlike an ordinary brake, blocking right freezes x and applies breakDrag
  // within the call.
  EXPECT_EQ(body_->Constraints(), RigidbodyConstraints2D::FreezePositionX);
  EXPECT_FLOAT_EQ(body_->Drag(), 8);
  // Set so that there is a drive force to hold back; without a move state, the zero speed would
  // prove nothing.
  ship_->SetCarState(CarState::MoveRight);
  body_->SetVelocity({0, 0});
  FixedStep();
  EXPECT_FLOAT_EQ(body_->Velocity().x, 0) << "no force while blocked right";
}

// ---------------------------------------------------------------- physics step

TEST_F(ShipTest, TheSpeedInKmphIsTruncated) {
  // The length of the velocity times 3.6, with the fraction dropped: (3, 4) has length 5 and gives
  // 18, and 1.1 gives 3.96, shown as 3. Direction does not matter and vertical speed counts.
  struct Case {
    Vector2 v;
    int kmph;
  } cases[] = {{{3, 4}, 18}, {{-1.1f, 0}, 3}, {{0, 0}, 0}, {{0, -2.5f}, 9}};
  for (const auto& c : cases) {
    body_->SetVelocity(c.v);
    FixedStep();
    EXPECT_EQ(ship_->CurrentSpeedInKmph, c.kmph);
  }
}

TEST_F(ShipTest, TheDriveForceStopsAtDriveSpeedButTheTiltStillActs) {
  ship_->m_ShipFoce = 1000;  // one unit per second per step on the boat's mass of 20
  ship_->SetCarState(CarState::MoveRight);
  // Starting at rest and gaining about 1 per step, the boat reaches 5 after five steps. The other
  // five show that the force has stopped.
  for (int i = 0; i < 10; ++i) FixedStep();
  EXPECT_NEAR(body_->Velocity().x, 5, 1e-4);
  float w = body_->AngularVelocity();
  EXPECT_GT(std::fabs(w), 0) << "the tilt torque acts at full speed";
  for (int i = 0; i < 5; ++i) FixedStep();
  EXPECT_NEAR(body_->Velocity().x, 5, 1e-4);

  ship_->SetCarState(CarState::MoveLeft);
  // Starting from rest again makes the left drive a mirror image of the right one: the limit
  // applies to speed in either direction.
  body_->SetVelocity({0, 0});
  for (int i = 0; i < 10; ++i) FixedStep();
  EXPECT_NEAR(body_->Velocity().x, -5, 1e-4);
}

TEST_F(ShipTest, BeyondFiveDegreesTheHullIsPulledBackInProportion) {
  ship_->SetCarState(CarState::Inertia);
  body_->SetDrag(0);
  // The torque is -2 times the angle once the tilt passes 5 degrees either way: 10 gives -20 and
  // -6 gives 12. The angle is read as signed, so 350 counts as -10 and gives 20.
  struct Case {
    float angle;
    float torque;  // expected, per unit mass
  } cases[] = {{4.9f, 0}, {0, 0}, {10, -20}, {-10, 20}, {350, 20}, {-6, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    // Spin and angle are reset for each case, so the spin after a single step is the effect of
    // that one torque.
    body_->SetAngularVelocity(0);
    body_->SetRotation(c.angle);
    FixedStep();
    double dt = E().Time().fixedDeltaTime;
    // Torque divided by inertia and multiplied by the step time gives a spin in radians per
    // second; the body reports degrees, hence the conversion. The factor for mass is there because
    // the table lists torque per unit of mass.
    double expected = c.torque * body_->Mass() / body_->Inertia() * dt * engine::Mathf::Rad2Deg;
    EXPECT_NEAR(body_->AngularVelocity(), expected, std::fabs(expected) * 1e-3 + 1e-3);
  }
}

TEST_F(ShipTest, DrivingTiltsTheHullTowardFiveDegreesAndNoFurther) {
  // The fixture leaves the hull undamped; some angular drag lets the swing settle near its target.
  body_->SetAngularDrag(4);
  ship_->m_ShipFoce = 400;
  for (CarState s : {CarState::MoveRight, CarState::MoveLeft}) {
    body_->SetRotation(0);
    body_->SetAngularVelocity(0);
    ship_->Targetangle = 0;
    ship_->SetCarState(s);
    float sign = s == CarState::MoveRight ? 1.0f : -1.0f;
    float most = 0;
    // At 3 degrees per second the target needs 5 / 3 = 1.7 s to reach its limit. The rest of the
    // steps give the hull time to follow and to show any overshoot.
    for (int i = 0; i < 250; ++i) {
      FixedStep();
      float a = boatGo_->GetTransform()->EulerAngles().z;
      // Euler angles run from 0 to 360, so a tilt of -5 reads as 355 and is brought back to a
      // signed value. Multiplying by sign then lets one maximum serve both directions.
      if (a > 180) a -= 360;
      most = std::max(most, a * sign);
    }
    EXPECT_NEAR(ship_->Targetangle, 5 * sign, 1e-4) << "the target reaches its limit at 3 degrees per second";
    EXPECT_GT(most, 4);
    EXPECT_LT(most, 6.5f) << "capped near five degrees";
    ship_->SetCarState(CarState::Inertia);
  }
}

}  // namespace
}  // namespace game::test
