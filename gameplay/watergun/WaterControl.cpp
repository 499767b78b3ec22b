/*
 * Turns finger events into a spraying gun with a small state machine. The finger handlers aim and
 * then change the state, and SetGunState switches the spawner and the spray sound together
 * whenever the state really changes. Update reads that state each frame: Fire follows the pointer,
 * None drifts back to rest, and Idel leaves barrel and marker where they are. Screen points pass
 * through ScreenToAim into targetpos, the marker moves to or toward it, and the barrel angle is
 * read back from the spawner's launch velocity.
 */
#include "gameplay/watergun/WaterControl.h"

#include <cmath>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "gameplay/touch/FingerInputManager.h"
#include "gameplay/watergun/Water2D_Spawner.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WaterControl)

namespace {
constexpr const char* kSprayLoop = "spray_water_loop";
constexpr const char* kExtinguishLoop = "fire-extinguish_loop";
}  // namespace

void WaterControl::Reflect(engine::TypeBuilder<WaterControl>& t) {
  t.Field("ParticleTarget", &WaterControl::ParticleTarget)
      .Field("spawner", &WaterControl::spawner)
      .Field("fingerInputManager", &WaterControl::fingerInputManager)
      .Field("TrsCamera", &WaterControl::TrsCamera)
      .Field("timer", &WaterControl::timer)
      .Field("ToFireTime", &WaterControl::ToFireTime)
      .Field("mIsDownFinger", &WaterControl::mIsDownFinger)
      .Field("mScreenPos", &WaterControl::mScreenPos)
      .Field("mGo", &WaterControl::mGo)
      .Field("AngularSpeed", &WaterControl::AngularSpeed)
      .Field("targetpos", &WaterControl::targetpos)
      .Field("angle", &WaterControl::angle)
      .Field("waterGunState", &WaterControl::waterGunState);
  t.Method("AddFingerHandlers", &WaterControl::AddFingerHandlers)
      .Method("RemoveFingerHandlers", &WaterControl::RemoveFingerHandlers);
}

void WaterControl::SetGunState(WaterGunState s) {
  // A repeated state does nothing, so a second finger down in Fire aims anew without starting the
  // emitter or the loop again.
  if (s == waterGunState) return;
  Water2D_Spawner* sp = spawner.Get();
  MgrAudio* audio = App::GetMgrAudio();
  if (s == WaterGunState::Fire) {
    if (sp) sp->StartEmitting();
    if (audio) audio->PlayAudio(kSprayLoop, true, 1, 1, nullptr, false);
  } else {
    // Idel and None both land here, so arming from None also sends a stop although nothing was
    // spraying.
    if (sp) sp->StopEmitting();
    if (audio) audio->StopAudio(kSprayLoop, 0, false);
  }
  // The state is taken even without a spawner, so the sound and the marker still work; the warning
  // returns with each real change of state.
  if (!sp) engine::Log::Warningf("WaterControl \"{}\": spawner is not set; the gun sprays nothing", Name());
  waterGunState = s;
}

void WaterControl::AddFingerHandlers() {
  FingerInputManager::Subscribe(fingerInputManager.Get(), this, &WaterControl::OnWaterFingerDown, &WaterControl::OnWaterFingerUp, "the gun cannot be aimed");
}

void WaterControl::RemoveFingerHandlers() {
  FingerInputManager::Unsubscribe(fingerInputManager.Get(), this, &WaterControl::OnWaterFingerDown, &WaterControl::OnWaterFingerUp);
  // Once unsubscribed, no finger up will arrive to end a spray in progress, so it is ended here.
  SetGunState(WaterGunState::None);
}

void WaterControl::OnWaterFingerDown(const engine::FingerEvent& finger) {
  engine::GameObject* hovered = engine::UICamera::HoveredObject();
  // A press on the interface or in a stopped game leaves the state as it was, so the matching
  // finger up finds Idel and changes no state.
  if (hovered && hovered->CompareTag("UI")) return;
  if (engine::Time::TimeScale() == 0) return;
  // Aiming comes before Fire: the launch velocity must be renewed before the emitter starts.
  AimAtPointer(finger.Position());
  SetGunState(WaterGunState::Fire);
}

void WaterControl::OnWaterFingerUp(const engine::FingerEvent&) {
  SetGunState(WaterGunState::Idel);
  if (MgrAudio* audio = App::GetMgrAudio()) audio->StopAudio(kExtinguishLoop, 0, false);
}

bool WaterControl::ScreenToAim(engine::Vector2 screen, engine::Vector3& out) {
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) {
    if (!warnedCamera_) {
      engine::Log::Warningf("WaterControl \"{}\": no main camera; the aim stands still", Name());
      warnedCamera_ = true;
    }
    // On failure out is untouched, so targetpos keeps the last good aim.
    return false;
  }
  const engine::Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, kAimDepth});
  out = {w.x, w.y, 0};
  return true;
}

void WaterControl::TurnBarrel() {
  const Water2D_Spawner* sp = spawner.Get();
  if (!sp) return;
  // A velocity of (1, 1) gives 45 degrees and (0, 0) gives 0. The parent is what turns; without
  // one, just the angle field changes.
  angle = std::atan2(sp->initSpeed.y, sp->initSpeed.x) * engine::Mathf::Rad2Deg;
  if (engine::Transform* parent = GetTransform()->Parent()) parent->SetLocalEulerAngles({0, 0, angle});
}

void WaterControl::AimAtPointer(engine::Vector2 screen) {
  if (!ScreenToAim(screen, targetpos)) return;
  if (engine::GameObject* marker = ParticleTarget.Get()) marker->GetTransform()->SetPosition(targetpos);
  // The launch speed follows the marker at once, so the first drops already fly toward the finger.
  if (Water2D_Spawner* sp = spawner.Get()) sp->UpdateLaunchVelocity();
  TurnBarrel();
}

void WaterControl::UpdateAim() {
  const engine::Touch* touch = engine::Input::FindTouch(0);
  // Touch 0 wins over the mouse, which steers when there is no such touch.
  const engine::Vector2 screen = touch ? touch->position : engine::Vector2(engine::Input::MousePosition());
  if (!ScreenToAim(screen, targetpos)) return;
  if (engine::GameObject* marker = ParticleTarget.Get()) {
    engine::Transform* m = marker->GetTransform();
    // The step is a share of the remaining distance: at AngularSpeed 1 and a 1/60 s frame it
    // covers 1/60 of the gap, so the marker slows as it nears the finger.
    m->SetPosition(engine::Vector3::Lerp(m->Position(), targetpos, static_cast<float>(engine::Time::DeltaTime()) * AngularSpeed));
  }
  TurnBarrel();
}

void WaterControl::RestBarrel() {
  const float dt = static_cast<float>(engine::Time::DeltaTime());
  if (engine::Transform* parent = GetTransform()->Parent())
    parent->SetLocalRotation(engine::Quaternion::Slerp(parent->LocalRotation(), engine::Quaternion::Euler(0, 0, kRestAngle), dt));
  if (engine::GameObject* marker = ParticleTarget.Get()) {
    engine::Transform* m = marker->GetTransform();
    // Rest is a local position, while aiming sets a world position, so the marker's rest place
    // moves with its parent.
    m->SetLocalPosition(engine::Vector3::Lerp(m->LocalPosition(), kRestMarker, dt));
  }
}

void WaterControl::Update() {
  if (waterGunState == WaterGunState::Fire) UpdateAim();
  else if (waterGunState == WaterGunState::None) RestBarrel();
}

}  // namespace game
