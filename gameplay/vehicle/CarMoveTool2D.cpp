/*
 * Turns taps into wheel torque for a two-wheeled vehicle. A tap picks a state by its side of the
 * car and raises a tap power; Update drains that power while no finger is down and ends the drive,
 * and FixedUpdate turns the state into torque. SetCarState, Brake and Drive call a hook first and
 * then an Enter method that sets drag and rotation freeze on the wheels. The trigger component at
 * the end feeds the two block flags.
 */
#include "gameplay/vehicle/CarMoveTool2D.h"

#include <cmath>

#include "core/GameTags.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "gameplay/touch/FingerInputManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CarMoveTool2D)
ENGINE_REGISTER_COMPONENT(DirectionControlTool)

using engine::Rigidbody2D;
using engine::Vector2;

namespace {
constexpr float kFirstTapPower = 100;
constexpr float kTapPowerStep = 20;
constexpr float kTapPowerMax = 200;
// Below this power the next tap starts afresh at kFirstTapPower instead of adding a step.
constexpr float kTapPowerFloor = 80;
// From the cap of 200 the power needs about 0.67 s to fall to 100, the point below which Update
// lets the car coast.
constexpr float kTapPowerDecay = 150;  // per second
constexpr float kBrakeSpeed = 3;       // a tap against travel at this speed or more brakes
constexpr float kWaterTorque = 10;
constexpr float kWaterPush = 13;
constexpr float kTipLimit = 45;
}  // namespace

void CarMoveTool2D::Reflect(engine::TypeBuilder<CarMoveTool2D>& t) {
  t.Field("com2d", &CarMoveTool2D::com2d)
      .Field("carBody", &CarMoveTool2D::carBody)
      .Field("frontWheel", &CarMoveTool2D::frontWheel)
      .Field("backWheel", &CarMoveTool2D::backWheel)
      .Field("driveSpeed", &CarMoveTool2D::driveSpeed)
      .Field("noAudio", &CarMoveTool2D::noAudio)
      .Field("m_CarDynamic", &CarMoveTool2D::m_CarDynamic)
      .Field("fingerInputManager", &CarMoveTool2D::fingerInputManager)
      .Field("isWater", &CarMoveTool2D::isWater)
      .Field("controlAtStart", &CarMoveTool2D::controlAtStart)
      .Method("DealBrake", &CarMoveTool2D::DealBrake)
      .Method("ForceStop", &CarMoveTool2D::ForceStop)
      .Method("SetCarState", &CarMoveTool2D::SetCarStateNumber);
}

void CarMoveTool2D::Start() {
  if (controlAtStart) SetUserControl(true);
}

void CarMoveTool2D::SetCarState(CarState n) {
  // Repeating the current state is ignored, so its sound and the brake delay do not restart.
  if (n == m_carState) return;
  switch (n) {
    case CarState::Inertia: OnInertia(); EnterInertia(); break;
    case CarState::MoveLeft:
    case CarState::MoveRight: OnMove(); EnterMove(); break;
    case CarState::Brake: OnBrake(); EnterBrake(); break;
    default: break;
  }
  // Written last, so the hooks still see the previous state. A value without a case is stored too,
  // with no hook run.
  m_carState = n;
}

void CarMoveTool2D::StartSound(const char* routine) {
  if (!noAudio) StartRoutine(routine);
}

void CarMoveTool2D::EnterInertia() {
  for (Rigidbody2D* w : {frontWheel.Get(), backWheel.Get()}) {
    if (!w) continue;
    w->SetFreezeRotation(false);
    w->SetAngularDrag(8);
  }
  StartSound("SlowDownSound");
}

void CarMoveTool2D::EnterMove() {
  // A drive begun soon after braking would otherwise have its wheels frozen by the pending
  // DealBrake.
  CancelInvoke("DealBrake");
  for (Rigidbody2D* w : {frontWheel.Get(), backWheel.Get()}) {
    if (!w) continue;
    w->SetAngularDrag(0);
    w->SetFreezeRotation(false);
  }
  StartSound("SpeedUpSound");
}

void CarMoveTool2D::EnterBrake() {
  for (Rigidbody2D* w : {frontWheel.Get(), backWheel.Get()})
    if (w) w->SetAngularDrag(100);
  // Drag slows the wheels first and the freeze follows after the delay. The string must match the
  // one EnterMove cancels.
  Invoke("DealBrake", 0.2);
  StartSound("BrakeSound");
}

void CarMoveTool2D::DealBrake() {
  for (Rigidbody2D* w : {frontWheel.Get(), backWheel.Get()})
    if (w) w->SetFreezeRotation(true);
}

// The immediate brake: drag and freeze together, with no delay, no sound and no change of
// m_carState.
void CarMoveTool2D::BrakeWheels() {
  for (Rigidbody2D* w : {frontWheel.Get(), backWheel.Get()})
    if (w) w->SetAngularDrag(100);
  DealBrake();
}

void CarMoveTool2D::SetUserControl(bool on) {
  // Without this guard a repeated call would subscribe the handlers twice, and the hub would then
  // call them twice per touch.
  if (on == m_UserControl) return;
  if (on) AddFingerHandlers();
  else RemoveFingerHandlers();
  m_UserControl = on;
}

void CarMoveTool2D::AddFingerHandlers() {
  FingerInputManager::Subscribe(fingerInputManager.Get(), this, &CarMoveTool2D::HandleFingerDown, &CarMoveTool2D::HandleFingerUp, "taps cannot drive the vehicle");
}

void CarMoveTool2D::RemoveFingerHandlers() {
  FingerInputManager::Unsubscribe(fingerInputManager.Get(), this, &CarMoveTool2D::HandleFingerDown, &CarMoveTool2D::HandleFingerUp);
}

void CarMoveTool2D::SetBlockLeft(bool b) {
  if (b == blockLeft) return;
  blockLeft = b;
  if (!b) return;
  // Set directly, so the brake hook, delay and sound are skipped and ForceStop freezes the wheels
  // at once. Lifting the block does not resume the drive; that takes a new drive command.
  m_carState = CarState::Brake;
  ForceStop();
}

void CarMoveTool2D::SetBlockRight(bool b) {
  if (b == blockRight) return;
  blockRight = b;
  if (b) BrakeWheels();
}

void CarMoveTool2D::ForceStop() {
  OnForceStop();
  if (Rigidbody2D* body = carBody.Get()) {
    Vector2 v = body->Velocity();
    if (v.x > 10) v.x = 10;
    if (v.y > 10) v.y = 10;
    body->SetVelocity(v);
  }
  BrakeWheels();
}

void CarMoveTool2D::Brake() {
  if (m_carState == CarState::Brake) return;
  OnBrake();
  EnterBrake();
  m_carState = CarState::Brake;
}

void CarMoveTool2D::Drive(CarState s) {
  if (m_carState == s) return;
  OnMove();
  EnterMove();
  m_carState = s;
}

void CarMoveTool2D::HandleFingerDown(const engine::FingerEvent& e) {
  // Set before the UI check, so a finger resting on the UI also holds up the decay in Update.
  isFoce = true;
  if (engine::UICamera::IsOverUI(e.Position())) return;
  // Apart from decay between them, quick taps give 100, 120, 140 and so on up to 200.
  if (speed_CarFoce < kTapPowerFloor) speed_CarFoce = kFirstTapPower;
  else speed_CarFoce = engine::Mathf::Clamp(speed_CarFoce + kTapPowerStep, 0.0f, kTapPowerMax);

  engine::Camera* cam = engine::Camera::Main();
  if (!cam) {
    engine::Log::Warningf("CarMoveTool2D \"{}\": no main camera to compare the tap with", Name());
    return;
  }
  const float carX = cam->WorldToScreenPoint(GetTransform()->Position()).x;
  const float vx = carBody ? carBody->Velocity().x : 0;
  // Both positions are in screen space, and a tap exactly level with the car counts as right.
  if (e.Position().x >= carX) {
    // Rolling left at -4, a tap on the right brakes; at -2 it drives right straight away.
    if (vx <= -kBrakeSpeed) Brake();
    else Drive(CarState::MoveRight);
  } else {
    if (vx >= kBrakeSpeed) Brake();
    else if (!blockLeft) Drive(CarState::MoveLeft);
  }
}

void CarMoveTool2D::HandleFingerUp(const engine::FingerEvent&) {
  isFoce = false;
  // A tap off the UI leaves the power at 100 or more, so its release keeps the drive and Update
  // ends it later. This branch serves a drive whose power is already 80 or less, such as one set
  // through SetCarState.
  if ((m_carState == CarState::MoveLeft || m_carState == CarState::MoveRight) && speed_CarFoce <= kTapPowerFloor) {
    OnInertia();
    EnterInertia();
    m_carState = CarState::Inertia;
  }
}

void CarMoveTool2D::Update() {
  // With the power spent nothing is done, so a drive state set from outside is not turned into
  // coasting here.
  if (isFoce || speed_CarFoce <= 0) return;
  speed_CarFoce -= kTapPowerDecay * static_cast<float>(engine::Time::DeltaTime());
  // A single tap starts at exactly 100 and so coasts from the first decaying frame after release;
  // holding the finger keeps the drive.
  if (speed_CarFoce < kFirstTapPower && (m_carState == CarState::MoveLeft || m_carState == CarState::MoveRight))
    SetCarState(CarState::Inertia);
}

void CarMoveTool2D::FixedUpdate() {
  Rigidbody2D* body = carBody.Get();
  if (!body) return;
  Vector2 v = body->Velocity();
  // A velocity of (3, 4) has length 5 and is stored as 18; fractions are cut off.
  CurrentSpeedInKmph = static_cast<int32_t>(std::sqrt(double(v.x) * v.x + double(v.y) * v.y) * 3.6);

  // +1 drives left (counter-clockwise wheels), -1 right.
  float dir = 0;
  if (m_carState == CarState::MoveLeft && !blockLeft) dir = 1;
  else if (m_carState == CarState::MoveRight && !blockRight) dir = -1;
  if (dir != 0) {
    const float torque = isWater ? kWaterTorque : m_CarDynamic;
    Rigidbody2D* front = frontWheel.Get();
    // The front wheel decides for both: with driveSpeed 5, torque is withheld above 500 in either
    // direction. Without a front wheel there is no such limit.
    const bool spinning = front && std::fabs(front->AngularVelocity()) > driveSpeed * 100;
    for (Rigidbody2D* w : {frontWheel.Get(), backWheel.Get()}) {
      if (!w) continue;
      if (!spinning) w->AddTorque(dir * torque);
      // Force and torque have opposite signs: driving right has dir -1, which gives a push of +13
      // along x. It applies even when the spin limit withholds torque.
      if (isWater) w->AddForce({-dir * kWaterPush, 0});
    }
  }

  // Folds the angle to the range -180 to 180, so the torque opposes the shorter lean: 300 becomes
  // -60 and yields +60 times the mass, while 30 is within the limit and yields none. This runs in
  // every state.
  float a = engine::Mathf::Repeat360(body->Rotation());
  if (a > 180) a -= 360;
  if (std::fabs(a) > kTipLimit) body->AddTorque(-a * body->Mass());
}

void DirectionControlTool::Reflect(engine::TypeBuilder<DirectionControlTool>& t) {
  t.Field("carMoveTool2D", &DirectionControlTool::carMoveTool2D).Field("m_directonType", &DirectionControlTool::m_directonType);
}

void DirectionControlTool::Block(engine::Collider2D* other, bool on) {
  // Other objects are dropped before the reference is checked, so they cause no warning.
  if (!other || !other->GetGameObject() || other->GetGameObject()->Tag() != GameTags::Player) return;
  CarMoveTool2D* car = carMoveTool2D.Get();
  if (!car) {
    engine::Log::Warningf("DirectionControlTool \"{}\": carMoveTool2D is not set", Name());
    return;
  }
  // Any value other than right blocks the left side.
  if (m_directonType == DirectionType::right) car->SetBlockRight(on);
  else car->SetBlockLeft(on);
}

void DirectionControlTool::OnTriggerEnter2D(engine::Collider2D* other) { Block(other, true); }
void DirectionControlTool::OnTriggerExit2D(engine::Collider2D* other) { Block(other, false); }

}  // namespace game
