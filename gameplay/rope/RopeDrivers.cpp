/*
 * Moves the first segment of a rope by script. The shared Start finds the rope, takes its first
 * child and makes that body kinematic; the Update of each derived driver then moves the body, by
 * position for the pointer and by velocity for the swing. Both stop acting once the rope reference
 * is empty.
 */
#include "gameplay/rope/RopeDrivers.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "gameplay/rope/Rope.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RopeFirstSegmentDriver)
ENGINE_REGISTER_COMPONENT(DragRopeWithMouse)
ENGINE_REGISTER_COMPONENT(RopeSlefMovementControl)

namespace {
// Returns null both for a missing transform and for an object without a body, so callers need one
// check.
engine::Rigidbody2D* BodyOf(engine::Transform* t) {
  return t ? t->GetGameObject()->GetComponent<engine::Rigidbody2D>() : nullptr;
}
}  // namespace

void RopeFirstSegmentDriver::Reflect(engine::TypeBuilder<RopeFirstSegmentDriver>& t) {
  t.Field("rope", &RopeFirstSegmentDriver::rope).Field("firstSegment", &RopeFirstSegmentDriver::firstSegment);
}

void RopeFirstSegmentDriver::Start() {
  if (!rope) rope = GetGameObject()->GetComponent<Rope>();
  Rope* r = rope.Get();
  if (!r || r->GetTransform()->ChildCount() == 0) return;
  // Replaces any firstSegment set beforehand; that value survives only when there is no rope or it
  // has no children.
  firstSegment = r->GetTransform()->GetChild(0);
  // A kinematic body is not pulled by gravity or its joints, so the segment goes where the driver
  // puts it and the rest of the rope follows.
  if (engine::Rigidbody2D* body = BodyOf(firstSegment.Get())) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
}

void DragRopeWithMouse::Reflect(engine::TypeBuilder<DragRopeWithMouse>&) {}

void DragRopeWithMouse::Update() {
  if (!rope) return;
  engine::Rigidbody2D* body = BodyOf(firstSegment.Get());
  engine::Camera* cam = engine::Camera::Main();
  if (!body || !cam) return;
  const engine::Touch* touch = engine::Input::FindTouch(0);
  // A touch takes precedence over the mouse position.
  const engine::Vector3 screen = touch ? engine::Vector3(touch->position.x, touch->position.y, 0) : engine::Input::MousePosition();
  // The play plane lies as far in front of the camera as the camera stands from it.
  const float depth = -cam->GetTransform()->Position().z;
  // With the camera at z -10 the depth is 10, which reaches the plane z = 0 for a camera looking
  // along positive z.
  const engine::Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, depth});
  body->MovePosition({world.x, world.y});
}

void RopeSlefMovementControl::Reflect(engine::TypeBuilder<RopeSlefMovementControl>& t) {
  t.Field("t", &RopeSlefMovementControl::t);
}

void RopeSlefMovementControl::Update() {
  if (!rope) return;
  t += static_cast<float>(engine::Time::DeltaTime());
  // Starting from t = 0, this velocity carries the segment between 0 and 4 units to the right of
  // its start and back, about every 6.28 seconds.
  if (engine::Rigidbody2D* body = BodyOf(firstSegment.Get())) body->SetVelocity({2 * std::sin(t), 0});
}

}  // namespace game
