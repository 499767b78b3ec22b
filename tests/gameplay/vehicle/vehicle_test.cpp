// The wheeled twin: its tap table next to the boat's, water mode, the wheel-lock brake, the tip-over
// guard and the direction blocker.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/FingerEvent.h"
#include "engine/input/FingerGestures.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "gameplay/ship/Ship.h"
#include "gameplay/touch/FingerInputManager.h"
#include "gameplay/vehicle/CarMoveTool2D.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Rigidbody2D;
using State = CarMoveTool2D::CarState;

// Builds a car from a chassis and two wheels, with a camera, the gesture root and the hub. Gravity
// is off and there is no ground, so the motion seen in a test comes from the velocities it sets
// and the forces of CarMoveTool2D.
class VehicleTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->GetTransform()->SetPosition({0, 0, -14});
    camera_ = camGo->AddComponent<engine::Camera>();
    GameObject::Create("FingerGestures")->AddComponent<engine::FingerGestures>();
    hub_ = GameObject::Create("Hub")->AddComponent<FingerInputManager>();

    GameObject* carGo = GameObject::Create("Car");
    carGo->SetTag("Player");
    // Kept inactive while it is put together, so the bodies, wheels and hub are assigned before
    // CarMoveTool2D becomes active.
    carGo->SetActive(false);
    body_ = carGo->AddComponent<Rigidbody2D>();
    body_->SetGravityScale(0);
    body_->SetMass(10);
    body_->SetAngularDrag(0);
    carGo->AddComponent<engine::BoxCollider2D>()->SetSize({2, 0.6f});
    // Each wheel is a separate root object, not a child of the car. With radius 0.3 at y = -0.6
    // its top just meets the underside of the 0.6 high chassis at y = -0.3.
    auto wheel = [&](float x) {
      GameObject* w = GameObject::Create("Wheel");
      w->GetTransform()->SetPosition({x, -0.6f, 0});
      w->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
      auto* rb = w->AddComponent<Rigidbody2D>();
      rb->SetGravityScale(0);
      return rb;
    };
    car_ = carGo->AddComponent<CarMoveTool2D>();
    car_->carBody = body_;
    car_->frontWheel = wheel(0.7f);
    car_->backWheel = wheel(-0.7f);
    car_->fingerInputManager = hub_;
    car_->noAudio = true;
    carGo->SetActive(true);
    car_->SetUserControl(true);
    Step();
  }
  float CarScreenX() const { return camera_->WorldToScreenPoint(car_->GetTransform()->Position()).x; }
  // A finger down and up at one point with no frame between them. Only x varies; callers give it
  // relative to CarScreenX(), as the side of the car that is tapped decides the direction.
  void Tap(float screenX) {
    hub_->OnFingerDown(engine::FingerEvent{0, {screenX, 360}});
    hub_->OnFingerUp(engine::FingerEvent{0, {screenX, 360}});
  }
  // A frame need not contain a physics step, so this runs frames until fixedTime changes. The
  // exact comparison is fine because the value is only copied, not computed.
  void FixedStep() {
    double t = E().Time().fixedTime;
    while (E().Time().fixedTime == t) Step();
  }
  engine::Camera* camera_ = nullptr;
  FingerInputManager* hub_ = nullptr;
  Rigidbody2D* body_ = nullptr;
  CarMoveTool2D* car_ = nullptr;
};

TEST_F(VehicleTest, TapTableAgainstTheBoats) {
  // The boat never brakes on a tap; the car brakes on a tap against travel at 3 or more.
  struct Case { float vx; bool tapRight; bool blockLeft; State car; Ship::CarState boat; };
  // Against travel at 4 the car brakes, at 2 or 2.9 it drives. The last row has both conditions,
  // travel to the right and a blocked left side, and the brake wins over the Inertia that the
  // block gives at rest.
  const Case cases[] = {
      {0, true, false, State::MoveRight, Ship::CarState::MoveRight},
      {0, false, false, State::MoveLeft, Ship::CarState::MoveLeft},
      {4, false, false, State::Brake, Ship::CarState::MoveLeft},
      {2, false, false, State::MoveLeft, Ship::CarState::MoveLeft},
      {-4, true, false, State::Brake, Ship::CarState::MoveRight},
      {-2.9f, true, false, State::MoveRight, Ship::CarState::MoveRight},
      {0, false, true, State::Inertia, Ship::CarState::Inertia},
      {4, false, true, State::Brake, Ship::CarState::MoveLeft},
  };
  for (const Case& k : cases) {
    // The rows share one car, so state, power, block and velocity are all set anew. No frame runs
    // within the loop, so the handler sees exactly these values.
    car_->m_carState = State::Inertia;
    car_->speed_CarFoce = 0;
    car_->blockLeft = k.blockLeft;
    body_->SetVelocity({k.vx, 0});
    hub_->OnFingerDown(engine::FingerEvent{0, {CarScreenX() + (k.tapRight ? 100.0f : -100.0f), 360}});
    EXPECT_EQ(car_->GetCarState(), k.car) << k.vx << (k.tapRight ? " right" : " left");
    // Compares the numeric values of two separate enums, so it depends on both giving the same
    // number to the same state. No boat entry is Brake, so the numbers must match in exactly the
    // rows where the car does not brake.
    EXPECT_EQ(static_cast<int>(car_->GetCarState()) == static_cast<int>(k.boat), k.car != State::Brake || k.boat == Ship::CarState::Brake)
        << "the table row differs from the boat only where the car brakes";
    hub_->OnFingerUp(engine::FingerEvent{0, {0, 360}});
  }
}

TEST_F(VehicleTest, PowerDecaysFromAnyLevelAndDriveEndsBelowOneHundred) {
  Tap(CarScreenX() + 100);
  ASSERT_EQ(car_->GetCarState(), State::MoveRight);
  EXPECT_FLOAT_EQ(car_->speed_CarFoce, 100);
  // The tap leaves the power at exactly 100; one frame of decay takes it below that, and the drive
  // ends.
  Step();
  EXPECT_EQ(car_->GetCarState(), State::Inertia);
  // Below 80 the power still decays to nothing (the boat stops decaying at 80).
  StepSeconds(1);
  EXPECT_LE(car_->speed_CarFoce, 0);
}

TEST_F(VehicleTest, LandDrivesByWheelTorqueAndWaterAddsWheelPushes) {
  struct Case { bool water; float dynamic; };
  for (Case k : {Case{false, 200}, Case{true, 200}, Case{true, 5000}}) {
    car_->isWater = k.water;
    car_->m_CarDynamic = k.dynamic;
    car_->frontWheel->SetAngularVelocity(0);
    car_->backWheel->SetAngularVelocity(0);
    car_->frontWheel->SetVelocity({0, 0});
    // Written straight to the field. SetCarState would also change the wheels' drag and rotation
    // lock, and the test is after the drive forces alone.
    car_->m_carState = State::MoveRight;
    FixedStep();
    const float spin = car_->frontWheel->AngularVelocity();
    EXPECT_LT(spin, 0) << "driving right turns the wheels clockwise";
    if (k.water) {
      EXPECT_GT(car_->frontWheel->Velocity().x, 0) << "the push on each wheel";
    }
    car_->frontWheel->SetAngularVelocity(0);
  }
  // The same torque whatever m_CarDynamic is in water: the two water rows spin alike.
  auto spinAfter = [&](float dynamic) {
    car_->isWater = true;
    car_->m_CarDynamic = dynamic;
    car_->frontWheel->SetAngularVelocity(0);
    car_->m_carState = State::MoveLeft;
    FixedStep();
    return car_->frontWheel->AngularVelocity();
  };
  EXPECT_NEAR(spinAfter(200), spinAfter(5000), 1e-3f);
  EXPECT_GT(spinAfter(200), 0);
}

TEST_F(VehicleTest, BrakeLocksTheWheelsAfterAFifthOfASecondUnlessADriveComesFirst) {
  car_->SetCarState(State::Brake);
  EXPECT_FLOAT_EQ(car_->frontWheel->AngularDrag(), 100);
  EXPECT_FALSE(car_->frontWheel->FreezeRotation());
  // A little over the fifth of a second: the high drag acts at once, the rotation lock only after
  // the delay.
  StepSeconds(0.25);
  EXPECT_TRUE(car_->frontWheel->FreezeRotation());
  EXPECT_TRUE(car_->backWheel->FreezeRotation());
  car_->SetCarState(State::MoveLeft);
  EXPECT_FALSE(car_->frontWheel->FreezeRotation());
  EXPECT_FLOAT_EQ(car_->frontWheel->AngularDrag(), 0);
  car_->SetCarState(State::Brake);
  Step();
  car_->SetCarState(State::MoveRight);  // cancels the pending lock
  // Longer than the delay, so a lock that was still pending would have shown by now.
  StepSeconds(0.3);
  EXPECT_FALSE(car_->frontWheel->FreezeRotation());
  car_->SetCarState(State::Inertia);
  EXPECT_FLOAT_EQ(car_->backWheel->AngularDrag(), 8);
}

TEST_F(VehicleTest, TippedChassisIsPulledBackPastFortyFiveDegrees) {
  // Wheels out of the way, so only the guard turns the chassis.
  car_->frontWheel->SetPosition({50, 50});
  car_->backWheel->SetPosition({-50, 50});
  struct Case { float angle; bool pulled; };
  for (Case k : {Case{50, true}, Case{-60, true}, Case{30, false}}) {
    body_->SetRotation(k.angle);
    body_->SetAngularVelocity(0);
    car_->m_carState = State::Inertia;
    FixedStep();
    const float w = body_->AngularVelocity();
    // The product is negative when the spin opposes the tilt: at 50 degrees the chassis must turn
    // with a negative velocity, at -60 with a positive one.
    if (k.pulled) EXPECT_LT(w * k.angle, 0) << k.angle;
    else EXPECT_NEAR(w, 0, 1e-4f) << k.angle;
  }
}

TEST_F(VehicleTest, DirectionBlockerStopsTheDriveWhileThePlayerIsInside) {
  body_->SetVelocity({12, 0});
  car_->SetBlockLeft(true);
  EXPECT_EQ(car_->GetCarState(), State::Brake);
  // The call itself brings the speed from 12 down to 10 and locks the wheels. No step runs in
  // between, so this lock does not wait for the fifth of a second that a plain Brake takes.
  EXPECT_FLOAT_EQ(body_->Velocity().x, 10);
  EXPECT_TRUE(car_->frontWheel->FreezeRotation());
  car_->SetBlockLeft(false);

  GameObject* area = GameObject::Create("Block Right");
  area->GetTransform()->SetPosition({0, 0, 0});
  auto* box = area->AddComponent<engine::BoxCollider2D>();
  box->SetSize({4, 4});
  box->SetIsTrigger(true);
  auto* tool = area->AddComponent<DirectionControlTool>();
  tool->carMoveTool2D = car_;
  tool->m_directonType = DirectionControlTool::DirectionType::right;
  body_->SetVelocity({0, 0});
  // The car has not moved since the velocity was set and is still near the origin, inside the 4 by
  // 4 area. The steps let physics report the overlap to the tool.
  StepSeconds(0.1);
  EXPECT_TRUE(car_->GetBlockRight());
  EXPECT_FALSE(car_->GetBlockLeft());
  // Driving right inside adds no torque.
  car_->frontWheel->SetFreezeRotation(false);
  car_->frontWheel->SetAngularVelocity(0);
  car_->m_carState = State::MoveRight;
  FixedStep();
  EXPECT_NEAR(car_->frontWheel->AngularVelocity(), 0, 1e-3f);
  car_->m_carState = State::Inertia;
  // Far outside the area, which reaches only to x = 2, so the next steps report the exit and the
  // block is lifted.
  body_->SetPosition({20, 0});
  StepSeconds(0.1);
  EXPECT_FALSE(car_->GetBlockRight());
}

}  // namespace
}  // namespace game
