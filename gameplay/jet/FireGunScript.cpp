/*
 * Turns the object about z toward a screen point while waterGunState is Fire. A press snaps the
 * rotation to the finger and sets Fire, Update then eases after the pointer, and a release sets
 * Idel, which leaves the rotation alone. Bearing does the shared work of turning a screen point
 * into targetpos and angle. Handlers are added in Start and removed in OnDestroy.
 */
#include "gameplay/jet/FireGunScript.h"

#include "core/BTool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "gameplay/touch/FingerInputManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FireGunScript)
ENGINE_REGISTER_COMPONENT(FireRDScript)

namespace {
constexpr float kAimDepth = 10;
}

void FireGunScript::Reflect(engine::TypeBuilder<FireGunScript>& t) {
  t.Field("fingerInputManager", &FireGunScript::fingerInputManager)
      .Method("AddFingerHandlers", &FireGunScript::AddFingerHandlers)
      .Method("RemoveFingerHandlers", &FireGunScript::RemoveFingerHandlers);
}

void FireRDScript::Reflect(engine::TypeBuilder<FireRDScript>& t) {
  t.Field("skeletonAnimation", &FireRDScript::skeletonAnimation).Method("Play", &FireRDScript::Play);
}

void FireGunScript::Start() { AddFingerHandlers(); }

void FireGunScript::OnDestroy() { RemoveFingerHandlers(); }

void FireGunScript::AddFingerHandlers() {
  FingerInputManager::Subscribe(fingerInputManager.Get(), this, &FireGunScript::HandleFingerDown, &FireGunScript::HandleFingerUp, "the turret cannot follow the finger");
}

void FireGunScript::RemoveFingerHandlers() {
  FingerInputManager::Unsubscribe(fingerInputManager.Get(), this, &FireGunScript::HandleFingerDown, &FireGunScript::HandleFingerUp);
}

void FireGunScript::HandleFingerDown(const engine::FingerEvent& finger) {
  engine::GameObject* hovered = engine::UICamera::HoveredObject();
  if (hovered && hovered->CompareTag("UI")) return;
  AimAtPointer(finger.Position());
  SetGunState(WaterGunState::Fire);
}

void FireGunScript::HandleFingerUp(const engine::FingerEvent&) { SetGunState(WaterGunState::Idel); }

// Updates targetpos and angle together; without a main camera it returns false and both keep their
// old values.
bool FireGunScript::Bearing(engine::Vector2 screen) {
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) return false;
  const engine::Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, kAimDepth});
  targetpos = {world.x, world.y, 0};
  const engine::Vector3 own = GetTransform()->Position();
  angle = BTool::Angle({targetpos.x, targetpos.y}, {own.x, own.y});
  return true;
}

void FireGunScript::AimAtPointer(engine::Vector2 screen) {
  // A finger level with the turret on its right has bearing 90, so z becomes -90 and the up axis
  // points right.
  if (Bearing(screen)) GetTransform()->SetEulerAngles({0, 0, TurnFor(angle)});
}

void FireGunScript::UpdateAim() {
  const engine::Vector3 m = engine::Input::MousePosition();
  if (!Bearing({m.x, m.y})) return;
  engine::Transform* t = GetTransform();
  // The frame time is the share of the remaining turn made now: with 60 degrees left and a 1/60 s
  // frame it turns 1 degree, so it slows as it nears the finger.
  t->SetRotation(engine::Quaternion::Slerp(t->Rotation(), engine::Quaternion::Euler({0, 0, TurnFor(angle)}),
                                           static_cast<float>(engine::Time::DeltaTime())));
}

void FireGunScript::Update() {
  if (waterGunState == WaterGunState::Fire) UpdateAim();
}

}  // namespace game
