#include "gameplay/ship/Ship.h"

#include <cmath>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UICamera.h"
#include "gameplay/ripples/SurfaceWavaHelp.h"
#include "gameplay/touch/FingerInputManager.h"

namespace game {

using engine::Rigidbody2D;
using engine::RigidbodyConstraints2D;
using engine::Vector2;

namespace {
constexpr float kFirstTapPower = 100;
constexpr float kTapPowerStep = 20;
constexpr float kTapPowerMax = 200;
// At or below this the power no longer decays, and the next tap starts again at 100.
constexpr float kTapPowerFloor = 80;
constexpr float kTapPowerDecay = 150;  // per second
constexpr float kTiltRate = 3;         // degrees of target angle per second of driving
constexpr float kTiltLimit = 5;
constexpr float kBrakeDelay = 0.5f;
}  // namespace

void Ship::Reflect(engine::TypeBuilder<Ship>& t) {
  t.Field("com2d", &Ship::com2d)
      .Field("ShipBody", &Ship::ShipBody)
      .Field("driveSpeed", &Ship::driveSpeed)
      .Field("noAudio", &Ship::noAudio)
      .Field("m_ShipFoce", &Ship::m_ShipFoce)
      .Field("fingerInputManager", &Ship::fingerInputManager)
      .Field("CurrentSpeedInKmph", &Ship::CurrentSpeedInKmph)
      .Field("m_UserControl", &Ship::m_UserControl)
      .Field("blockLeft", &Ship::blockLeft)
      .Field("blockRight", &Ship::blockRight)
      .Field("speed_CarFoce", &Ship::speed_CarFoce)
      .Field("isFoce", &Ship::isFoce)
      .Field("PaoPao", &Ship::PaoPao)
      .Field("LeftWava", &Ship::LeftWava)
      .Field("RightWava", &Ship::RightWava)
      .Field("Targetangle", &Ship::Targetangle)
      .Field("breakDrag", &Ship::breakDrag)
      .Field("m_carState", &Ship::m_carState);
  t.Method("SetCarState", &Ship::SetCarStateNumber)
      .Method("SetUserControl", &Ship::SetUserControl)
      .Method("AddFingerHandlers", &Ship::AddFingerHandlers)
      .Method("RemoveFingerHandlers", &Ship::RemoveFingerHandlers)
      .Method("SetBlockLeft", &Ship::SetBlockLeft)
      .Method("SetBlockRight", &Ship::SetBlockRight)
      .Method("ForceStop", &Ship::ForceStop)
      .Method("DealBrake", &Ship::DealBrake)
      .Method("BrakeNow", &Ship::BrakeNow)
      .Method("PlayCollectEffect", &Ship::PlayCollectEffect)
      .Method("OnItemArrived", &Ship::OnItemArrived);
}

void Ship::Awake() {
  if (Rigidbody2D* body = ShipBody.Get()) body->SetInterpolation(engine::RigidbodyInterpolation2D::Interpolate);
  else engine::Log::Errorf("Ship \"{}\": ShipBody is not set; the boat cannot move", Name());
}

// ---------------------------------------------------------------- state machine

void Ship::SetCarState(CarState n) {
  if (n == m_carState) return;
  // Stored first: a hook that asks for the state sees the new one.
  m_carState = n;
  switch (n) {
    case CarState::Inertia:
      SetWaveActive(RightWava, false, "RightWava");
      SetWaveActive(LeftWava, false, "LeftWava");
      OnInertia();
      EnterInertia();
      break;
    case CarState::MoveLeft:
      SetWaveActive(RightWava, false, "RightWava");
      SetWaveActive(LeftWava, true, "LeftWava");
      OnMove();
      EnterMove();
      break;
    case CarState::MoveRight:
      SetWaveActive(LeftWava, false, "LeftWava");
      SetWaveActive(RightWava, true, "RightWava");
      OnMove();
      EnterMove();
      break;
    case CarState::Brake:
      SetWaveActive(RightWava, false, "RightWava");
      SetWaveActive(LeftWava, false, "LeftWava");
      OnBrake();
      EnterBrake();
      break;
    case CarState::SystemControl:
      OnSystemControl();
      break;
  }
}

void Ship::EnterInertia() {
  if (Rigidbody2D* body = ShipBody.Get()) {
    body->SetConstraints(RigidbodyConstraints2D::None);
    body->SetDrag(1);
  }
  // A DealBrake still pending from a brake is left to run: coasting right after a brake ends frozen.
  StartSound("SlowDownSound");
}

void Ship::EnterMove() {
  if (Rigidbody2D* body = ShipBody.Get()) {
    body->SetConstraints(RigidbodyConstraints2D::None);
    body->SetDrag(0);
  }
  CancelInvoke("DealBrake");
  StartSound("SpeedUpSound");
}

void Ship::EnterBrake() {
  if (Rigidbody2D* body = ShipBody.Get()) body->SetDrag(5);
  Invoke("DealBrake", kBrakeDelay);
  StartSound("BrakeSound");
}

void Ship::StartSound(const char* routine) {
  if (noAudio) return;
  // An unknown name is logged by the engine and runs nothing (a boat without sounds sets noAudio).
  StartRoutine(routine);
}

void Ship::SetWaveActive(const engine::Ref<SurfaceWavaHelp>& wave, bool on, const char* field) {
  if (SurfaceWavaHelp* w = wave.Get()) {
    w->GetGameObject()->SetActive(on);
  } else if (wave.Identity()) {
    engine::Log::Warningf("Ship \"{}\": the bow wave of {} was destroyed", Name(), field);
  }
}

// ---------------------------------------------------------------- control and blocks

void Ship::SetUserControl(bool on) {
  if (on == m_UserControl) return;
  if (on) AddFingerHandlers();
  else RemoveFingerHandlers();
  m_UserControl = on;
}

void Ship::AddFingerHandlers() {
  FingerInputManager::Subscribe(fingerInputManager.Get(), this, &Ship::HandleFingerDown, &Ship::HandleFingerUp, "taps cannot steer the boat");
}

void Ship::RemoveFingerHandlers() {
  FingerInputManager::Unsubscribe(fingerInputManager.Get(), this, &Ship::HandleFingerDown, &Ship::HandleFingerUp);
}

void Ship::SetBlockLeft(bool b) {
  if (b == blockLeft) return;
  blockLeft = b;
  if (!b) return;
  // Straight to Brake: no hook, no bow-wave change and no entry step, only the speed limit.
  m_carState = CarState::Brake;
  ForceStop();
}

void Ship::SetBlockRight(bool b) {
  if (b == blockRight) return;
  blockRight = b;
  if (b) DealBrake();
}

void Ship::ForceStop() {
  OnForceStop();
  Rigidbody2D* body = ShipBody.Get();
  if (!body) return;
  // Only speeds above the limit are cut: a boat moving left (or sinking) keeps its speed.
  Vector2 v = body->Velocity();
  if (v.x > 10) body->SetVelocity({10, v.y});
  v = body->Velocity();
  if (v.y > 10) body->SetVelocity({v.x, 10});
  body->SetDrag(3);
}

void Ship::DealBrake() {
  Rigidbody2D* body = ShipBody.Get();
  if (!body) return;
  body->SetDrag(breakDrag);
  body->SetConstraints(RigidbodyConstraints2D::FreezePositionX);
}

void Ship::PlayCollectEffect() {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayOneShot("item_collect", 1, 1, false);
  engine::GameObject* bubbles = PaoPao.Get();
  if (!bubbles) {
    engine::Log::Warningf("Ship \"{}\": PaoPao is not set; no bubble burst", Name());
    return;
  }
  bubbles->GetTransform()->SetLocalScale({1, 1, 1});
  engine::TweenScale::Begin(bubbles, 0.2f, {0, 0, 0});
}

// ---------------------------------------------------------------- taps

void Ship::HandleFingerDown(const engine::FingerEvent& e) {
  isFoce = true;
  if (engine::UICamera::IsOverUI(e.Position())) return;
  // Power quirk kept on purpose: a first tap is worth 100, one that comes while the power is still
  // at least 80 adds 20, so quick taps stretch the drive after release by 0.133 s each.
  if (speed_CarFoce < kTapPowerFloor) speed_CarFoce = kFirstTapPower;
  else speed_CarFoce = engine::Mathf::Clamp(speed_CarFoce + kTapPowerStep, 0.0f, kTapPowerMax);

  engine::Camera* cam = engine::Camera::Main();
  if (!cam) {
    engine::Log::Warningf("Ship \"{}\": no main camera to compare the tap with", Name());
    return;
  }
  float boatX = cam->WorldToScreenPoint(GetTransform()->Position()).x;
  if (e.Position().x >= boatX) {
    SetCarState(CarState::MoveRight);
    return;
  }
  Rigidbody2D* body = ShipBody.Get();
  float vx = body ? body->Velocity().x : 0;
  // A boat still moving right at 3 or more may turn left even at the edge (no force is added while
  // blocked, but the hooks run).
  if (vx >= 3 || !blockLeft) SetCarState(CarState::MoveLeft);
}

void Ship::HandleFingerUp(const engine::FingerEvent&) {
  isFoce = false;
  if ((m_carState == CarState::MoveLeft || m_carState == CarState::MoveRight) && speed_CarFoce <= kTapPowerFloor)
    SetCarState(CarState::Inertia);
}

// ---------------------------------------------------------------- per frame and per step

void Ship::Update() {
  if (isFoce || speed_CarFoce <= kTapPowerFloor) return;
  // Counts whether or not the player has control: a script's move within the decay after the
  // player's last tap is turned into Inertia too.
  speed_CarFoce -= kTapPowerDecay * static_cast<float>(engine::Time::DeltaTime());
  if (speed_CarFoce < kFirstTapPower && (m_carState == CarState::MoveLeft || m_carState == CarState::MoveRight)) {
    SetCarState(CarState::Inertia);
    Targetangle = 0;
  }
}

float Ship::HullAngle() const {
  // The simulated hull, not the drawn transform: with interpolation on, the transform shows a pose
  // up to one step old, and steering the torque by a stale angle makes the tilt swing ever wider.
  const Rigidbody2D* body = ShipBody.Get();
  float a = engine::Mathf::Repeat360(body ? body->Rotation() : GetTransform()->EulerAngles().z);
  return a > 180 ? a - 360 : a;
}

void Ship::AddDriveForce(float f) {
  Rigidbody2D* body = ShipBody.Get();
  if (body && driveSpeed > std::fabs(body->Velocity().x)) body->AddForce({f, 0});
}

void Ship::FixedUpdate() {
  Rigidbody2D* body = ShipBody.Get();
  if (!body) return;
  Vector2 v = body->Velocity();
  CurrentSpeedInKmph = static_cast<int32_t>(std::sqrt(double(v.x) * v.x + double(v.y) * v.y) * 3.6);

  float step = static_cast<float>(engine::Time::FixedDeltaTime());
  if (m_carState == CarState::MoveLeft && !blockLeft) {
    AddDriveForce(-m_ShipFoce);
    Targetangle = engine::Mathf::Clamp(Targetangle - kTiltRate * step, -kTiltLimit, kTiltLimit);
  } else if (m_carState == CarState::MoveRight && !blockRight) {
    AddDriveForce(m_ShipFoce);
    Targetangle = engine::Mathf::Clamp(Targetangle + kTiltRate * step, -kTiltLimit, kTiltLimit);
  }

  float mass = body->Mass();
  float a = HullAngle();
  if (m_carState == CarState::MoveLeft && a > Targetangle) body->AddTorque(-8 * mass);
  else if (m_carState == CarState::MoveRight && a < Targetangle) body->AddTorque(8 * mass);
  // Beyond the limit the hull is pulled back in proportion to the excess tilt, in every state.
  a = HullAngle();
  if (a > kTiltLimit || a < -kTiltLimit) body->AddTorque(-2 * a * mass);
}

ENGINE_REGISTER_COMPONENT(Ship)

}  // namespace game
