/*
 * Eases the camera toward Target after the frame's other updates and keeps it inside a rectangle
 * when one is set. Awake caches the transform and adjusts the x limits in place once; LateUpdate
 * then only reads them, and leaves the camera's z as it was.
 */
#include "gameplay/camera/CameraFollow.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

void CameraFollow::Reflect(engine::TypeBuilder<CameraFollow>& t) {
  t.Field("DefaultResolution", &CameraFollow::DefaultResolution)
      .Field("XSmooth", &CameraFollow::XSmooth)
      .Field("YSmooth", &CameraFollow::YSmooth)
      .Field("MaxXAndY", &CameraFollow::MaxXAndY)
      .Field("MinXAndY", &CameraFollow::MinXAndY)
      .Field("Target", &CameraFollow::Target)
      .Field("XOffset", &CameraFollow::XOffset)
      .Field("YOffset", &CameraFollow::YOffset);
}

void CameraFollow::Awake() {
  self_ = GetTransform();
  bounded_ = !(MaxXAndY == engine::Vector2{} && MinXAndY == engine::Vector2{});
  if (!bounded_) return;
  engine::Camera* cam = GetComponent<engine::Camera>();
  if (!cam || DefaultResolution.y == 0) return;
  // With the 1024x768 default (1.333), a 16:9 screen and an orthographic size of 5, extra is
  // (1.778 - 1.333) * 5, about 2.2. A narrower screen gives a negative extra, which widens the
  // range.
  float extra = (cam->Aspect() - DefaultResolution.x / DefaultResolution.y) * cam->OrthographicSize();
  MaxXAndY.x -= extra;
  MinXAndY.x += extra;
}

void CameraFollow::LateUpdate() {
  engine::Transform* target = Target.Get();
  if (!target || !self_) return;
  // The factor grows with the time since the app began, so the camera ends up locked on the target.
  float t = static_cast<float>(engine::Time::GameTime());
  engine::Vector3 cam = self_->Position();
  engine::Vector3 goal = target->Position();
  float x = engine::Mathf::Lerp(cam.x, goal.x, t * XSmooth) + XOffset;
  float y = engine::Mathf::Lerp(cam.y, goal.y, t * YSmooth) + YOffset;
  if (bounded_) {
    // The minimum is applied last, so it wins if narrowing makes the limits cross: a maximum of 1
    // and a minimum of 3 give 3.
    y = std::min(y, MaxXAndY.y);
    x = std::min(x, MaxXAndY.x);
    x = std::max(x, MinXAndY.x);
    y = std::max(y, MinXAndY.y);
  }
  self_->SetPosition({x, y, cam.z});
}

ENGINE_REGISTER_COMPONENT(CameraFollow)

}  // namespace game
