/*
 * Drifts clouds sideways and puts each one back on the far side once it passes its limit, drawing
 * a new speed there. Start picks the first speed and stores the transform that the update step
 * tests before moving anything. The first two movers wrap in local space per frame. The third runs
 * on the fixed step and measures its distance from the main camera, so its limits travel with the
 * view; it may also hide for a while after a wrap.
 */
#include "gameplay/clouds/CloudMove.h"

#include "core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CloudMove)
ENGINE_REGISTER_COMPONENT(CloudMoveTool)
ENGINE_REGISTER_COMPONENT(CloudSmartMove)

void CloudMove::Reflect(engine::TypeBuilder<CloudMove>& t) {
  t.Field("_MoveWidth", &CloudMove::_MoveWidth).Field("_MinSpeed", &CloudMove::_MinSpeed).Field("_MaxSpeed", &CloudMove::_MaxSpeed);
}

void CloudMove::Start() {
  speed = engine::Random::Range(_MinSpeed, _MaxSpeed);
  self_ = GetTransform();
}

void CloudMove::Update() {
  if (!self_) return;
  self_->Translate(engine::Vector3{1, 0, 0} * (speed * static_cast<float>(engine::Time::DeltaTime())));
  engine::Vector3 p = self_->LocalPosition();
  const float half = static_cast<float>(_MoveWidth) * 0.5f;
  // With the default width of 4096 the cloud wraps past x = 2048 and restarts at -2048. The wrap
  // keeps y but sets local z to 0.
  if (p.x > half) {
    self_->SetLocalPosition({-half, p.y, 0});
    speed = engine::Random::Range(_MinSpeed, _MaxSpeed);
  }
}

void CloudMoveTool::Reflect(engine::TypeBuilder<CloudMoveTool>& t) {
  t.Field("_MoveMinX", &CloudMoveTool::_MoveMinX)
      .Field("_MoveMaxX", &CloudMoveTool::_MoveMaxX)
      .Field("_MinSpeed", &CloudMoveTool::_MinSpeed)
      .Field("_MaxSpeed", &CloudMoveTool::_MaxSpeed)
      .Field("_Direction", &CloudMoveTool::_Direction);
}

void CloudMoveTool::Start() {
  speed = engine::Random::Range(_MinSpeed, _MaxSpeed);
  self_ = GetTransform();
  // The direction is read just here, so changing _Direction later has no effect until Start runs
  // again.
  mover_ = _Direction == CloudDirection::Left ? &CloudMoveTool::MoveLeft : &CloudMoveTool::MoveRight;
}

void CloudMoveTool::Update() {
  if (mover_ && self_) (this->*mover_)();
}

void CloudMoveTool::MoveRight() {
  self_->Translate(engine::Vector3{1, 0, 0} * (speed * static_cast<float>(engine::Time::DeltaTime())));
  engine::Vector3 p = self_->LocalPosition();
  if (p.x > static_cast<float>(_MoveMaxX)) {
    self_->SetLocalPosition({static_cast<float>(_MoveMinX), p.y, 0});
    speed = engine::Random::Range(_MinSpeed, _MaxSpeed);
  }
}

void CloudMoveTool::MoveLeft() {
  self_->Translate(engine::Vector3{-1, 0, 0} * (speed * static_cast<float>(engine::Time::DeltaTime())));
  engine::Vector3 p = self_->LocalPosition();
  if (p.x < static_cast<float>(_MoveMinX)) {
    self_->SetLocalPosition({static_cast<float>(_MoveMaxX), p.y, 0});
    speed = engine::Random::Range(_MinSpeed, _MaxSpeed);
  }
}

void CloudSmartMove::Reflect(engine::TypeBuilder<CloudSmartMove>& t) {
  t.Field("_MoveWidth", &CloudSmartMove::_MoveWidth).Field("_MinSpeed", &CloudSmartMove::_MinSpeed).Field("_MaxSpeed", &CloudSmartMove::_MaxSpeed);
}

void CloudSmartMove::Start() {
  renderer_ = GetComponent<engine::SpriteRenderer>();
  speed = engine::Random::Range(_MinSpeed, _MaxSpeed);
  self_ = GetTransform();
  heightOffset = engine::Random::Range(-6.0f, 11.0f);
  engine::Camera* cam = engine::Camera::Main();
  if (cam) {
    camera_ = cam->GetTransform();
    // Overwrites the designer's value: 80 on a 16:9 view becomes 80 / 1.3333 * 1.7778, about
    // 106.7.
    _MoveWidth = _MoveWidth / 1.3333334f * cam->Aspect();
  } else {
    engine::Log::Warning("CloudSmartMove: no main camera, the cloud stays where it is");
  }
}

void CloudSmartMove::FixedUpdate() {
  if (hidden || !self_ || !camera_) return;
  self_->Translate(engine::Vector3{1, 0, 0} * (speed * static_cast<float>(engine::Time::FixedDeltaTime())));
  const float half = _MoveWidth * 0.5f;
  const float cloudX = self_->Position().x;
  const float camX = camera_->Position().x;
  float side;
  // A cloud too far right re-enters on the left, and the reverse. With width 80 and the camera at
  // x = 100, a cloud at 141 goes to 60. That is exactly half a width away, and the strict
  // comparison does not recycle it again.
  if (cloudX - camX > half) side = -0.5f;
  else if (camX - cloudX > half) side = 0.5f;
  else return;
  Recycle(side);
  if (engine::Random::Value() > 0.7f) {
    // While this is set FixedUpdate returns early, so no second ShowAgain can be scheduled during
    // the wait.
    hidden = true;
    if (renderer_) renderer_->SetEnabled(false);
    After(3, [this, side] { ShowAgain(side); });
  }
}

void CloudSmartMove::Recycle(float side) {
  engine::Vector3 cam = camera_->Position();
  // The height offset is drawn once in Start, so a cloud returns at the same height relative to
  // the camera, whose y is read afresh here.
  self_->SetPosition({cam.x + _MoveWidth * side, cam.y + heightOffset, self_->Position().z});
  NewSpeedAndSize();
}

void CloudSmartMove::ShowAgain(float side) {
  hidden = false;
  if (renderer_) renderer_->SetEnabled(true);
  // The camera may have moved during the wait, so the cloud is placed again on the same side.
  if (camera_ && self_) Recycle(side);
}

void CloudSmartMove::NewSpeedAndSize() {
  speed = engine::Random::Range(_MinSpeed, _MaxSpeed);
  const float s = engine::Random::Range(0.8f, 1.2f);
  self_->SetLocalScale({s, s, s});
}

}  // namespace game
