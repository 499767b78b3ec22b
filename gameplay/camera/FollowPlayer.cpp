#include "gameplay/camera/FollowPlayer.h"

#include <algorithm>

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
}

void FollowPlayer::LateUpdate() {
  engine::Transform* target = player.Get();
  if (!target) return;
  engine::Transform* self = GetTransform();
  // The follow uses the working offset from before this frame's slide.
  Vector3 goal = target->Position() + AddPos_intime + offPos;
  engine::Transform* anchor = hold_.Get();
  if (anchor) goal.x = anchor->Position().x + AddPos_intime.x + offPos.x;
  goal.x = engine::Mathf::Clamp(goal.x, MinCameraX, MaxCameraX);
  goal.y = engine::Mathf::Clamp(goal.y, MinCameraY, MaxCameraY);
  float t = (anchor ? std::max(speed, kHoldRate) : speed) * static_cast<float>(engine::Time::DeltaTime());
  self->SetPosition(Vector3::Lerp(self->Position(), goal, t));

  if (!AddPosBool) return;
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
  float startMin = MinCameraY, startMax = MaxCameraY;
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += static_cast<float>(engine::Time::DeltaTime());
    float k = engine::Mathf::Clamp01(elapsed / duration);
    MinCameraY = startMin + (minY - startMin) * k;
    MaxCameraY = startMax + (maxY - startMax) * k;
    co_await engine::WaitForEndOfFrame();
  }
  MinCameraY = minY;
  MaxCameraY = maxY;
}

ENGINE_REGISTER_COMPONENT(FollowPlayer)

}  // namespace game
