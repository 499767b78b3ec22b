/*
 * Places the camera once per frame in one of two modes: easing toward the player, or gliding on a
 * spring while hold_ is set. Both go through the same clamped goal and share velocity_, which the
 * easing records and the spring carries on from. ChangeCameraY runs a routine that moves the very
 * limits LateUpdate clamps with, so both modes feel it at once.
 */
#include "gameplay/camera/FollowPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

using engine::Vector3;

void FollowPlayer::Reflect(engine::TypeBuilder<FollowPlayer>& t) {
  t.Field("player", &FollowPlayer::player)
      .Field("PlayerRigidbody2D", &FollowPlayer::PlayerRigidbody2D)
      .Field("AddPosBool", &FollowPlayer::AddPosBool)
      .Field("AddPos", &FollowPlayer::AddPos)
      .Field("AddPos_intime", &FollowPlayer::AddPos_intime)
      .Field("AddPos_Speed", &FollowPlayer::AddPos_Speed)
      .Field("speed", &FollowPlayer::speed)
      .Field("offPos", &FollowPlayer::offPos)
      .Field("MinCameraX", &FollowPlayer::MinCameraX)
      .Field("MaxCameraX", &FollowPlayer::MaxCameraX)
      .Field("MinCameraY", &FollowPlayer::MinCameraY)
      .Field("MaxCameraY", &FollowPlayer::MaxCameraY)
      .Field("SystemControlTarget", &FollowPlayer::SystemControlTarget)
      .Field("SystemControlSpeed", &FollowPlayer::SystemControlSpeed);
  t.Method("HoldAt", &FollowPlayer::HoldAt).Method("Release", &FollowPlayer::Release);
}

void FollowPlayer::LateUpdate() {
  engine::Transform* target = player.Get();
  // The player is needed during a hold too, because the goal's y and z still come from it.
  if (!target) return;
  engine::Transform* self = GetTransform();
  const float dt = static_cast<float>(engine::Time::DeltaTime());
  const Vector3 from = self->Position();
  engine::Transform* anchor = hold_.Get();
  // The follow uses the working offset from before this frame's slide; a hold the wanted framing.
  Vector3 goal = target->Position() + (anchor ? AddPos : AddPos_intime) + offPos;
  if (anchor) goal.x = anchor->Position().x + AddPos.x + offPos.x;
  // The goal is clamped, not the camera, so a camera outside the limits glides back in instead of
  // jumping.
  goal.x = engine::Mathf::Clamp(goal.x, MinCameraX, MaxCameraX);
  goal.y = engine::Mathf::Clamp(goal.y, MinCameraY, MaxCameraY);
  if (anchor) {
    // The exact step of a critically damped spring toward a goal held still over the frame: the same
    // path whatever the frame length.
    const float w = kHoldStiffness;
    // Worked step from rest, 10 units off, with dt 0.1: decay is exp(-0.8), about 0.449, push is
    // 8, so the camera ends 18 * 0.449, about 8.1 units off, moving at about -28.8 units per
    // second.
    const float decay = std::exp(-w * dt);
    const Vector3 off = from - goal;
    const Vector3 push = (velocity_ + off * w) * dt;
    velocity_ = (velocity_ - push * w) * decay;
    self->SetPosition(goal + (off + push) * decay);
  } else {
    self->SetPosition(Vector3::Lerp(from, goal, speed * dt));
    // With a zero dt the last velocity is kept, which avoids a division by zero.
    if (dt > 0) velocity_ = (self->Position() - from) / dt;
  }

  if (!AddPosBool) return;
  // The slide also runs during a hold, so a release finds the working offset already on its way.
  // Within 0.01 it snaps to the exact value and clears the flag.
  if (Vector3::Distance(AddPos_intime, AddPos) < 0.01f) {
    AddPos_intime = AddPos;
    AddPosBool = false;
  } else {
    AddPos_intime = Vector3::MoveTowards(AddPos_intime, AddPos, AddPos_Speed);
  }
}

void FollowPlayer::HoldAt(engine::Transform* anchor) { hold_ = anchor; }
void FollowPlayer::Release() { hold_ = nullptr; }

void FollowPlayer::ChangeCameraY(float minY, float maxY, float duration, float delay) {
  StartRoutine(ChangeCameraYRoutine(minY, maxY, duration, delay));
}

engine::Routine FollowPlayer::ChangeCameraYRoutine(float minY, float maxY, float duration, float delay) {
  co_await engine::WaitForSeconds(delay);
  // Read after the delay, so limits changed while waiting are the ones the move starts from.
  float startMin = MinCameraY, startMax = MaxCameraY;
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += static_cast<float>(engine::Time::DeltaTime());
    float k = engine::Mathf::Clamp01(elapsed / duration);
    MinCameraY = startMin + (minY - startMin) * k;
    MaxCameraY = startMax + (maxY - startMax) * k;
    co_await engine::WaitForEndOfFrame();
  }
  // Lands on the exact limits, and does the whole job when the duration is 0 and the loop, with
  // its division, is skipped.
  MinCameraY = minY;
  MaxCameraY = maxY;
}

ENGINE_REGISTER_COMPONENT(FollowPlayer)

}  // namespace game
