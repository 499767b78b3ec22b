/*
 * Drives an aimed beam as a state machine in which SetState runs the entry actions. A tap stores a
 * clamped angle and enters Zhuan, RotateToAim starts the tween and a timer of equal length, and
 * OnRotated enters Fire. While firing, Update turns the barrel toward the pointer and then casts
 * the ray, and SetHitObj records what the ray meets. Entering Wait, None or CanNotFire tells the
 * receiver at once, while routines at the end of the frame switch the line off and drop the
 * receiver.
 */
#include "gameplay/laser/JiGuangPaoScript.h"

#include <algorithm>
#include <cmath>

#include "core/App.h"
#include "core/BTool.h"
#include "core/MgrAudio.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/UICamera.h"
#include "gameplay/beams/LightEven.h"
#include "gameplay/beams/LineRendererTool.h"
#include "gameplay/touch/FingerInputManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(JiGuangPaoScript)

namespace {
constexpr float kTapDepth = 10;
constexpr float kFollowDepth = 14;
// Bearings run clockwise from straight up, so the barrel aims between 25 (steeply up) and 90
// (level, to the right); a tap at 10 aims at 25.
constexpr float kMinAngle = 25;
constexpr float kMaxAngle = 90;
constexpr float kRestAngle = 75;
constexpr float kWaitSeconds = 0.2f;
}  // namespace

void JiGuangPaoScript::Reflect(engine::TypeBuilder<JiGuangPaoScript>& t) {
  t.Field("fingerInputManager", &JiGuangPaoScript::fingerInputManager)
      .Field("angle", &JiGuangPaoScript::angle)
      .Field("force", &JiGuangPaoScript::force)
      .Field("fireTime", &JiGuangPaoScript::fireTime)
      .Field("CanNotFire", &JiGuangPaoScript::CanNotFire)
      .Field("Target", &JiGuangPaoScript::Target)
      .Field("StartPos", &JiGuangPaoScript::StartPos)
      .Field("DirectionPos", &JiGuangPaoScript::DirectionPos)
      .Field("lineRenderer", &JiGuangPaoScript::lineRenderer)
      .Field("speed", &JiGuangPaoScript::speed)
      .Field("lineRendererTool", &JiGuangPaoScript::lineRendererTool)
      .Field("beamAnim", &JiGuangPaoScript::beamAnim)
      .Field("m_state", &JiGuangPaoScript::m_state)
      .Field("tapPoint", &JiGuangPaoScript::tapPoint);
  t.Method("AddFingerHandlers", &JiGuangPaoScript::AddFingerHandlers)
      .Method("StratZhua", &JiGuangPaoScript::StratZhua)
      .Method("RemoveFingerHandlers", &JiGuangPaoScript::RemoveFingerHandlers)
      .Method("SetState", &JiGuangPaoScript::SetStateNumber)
      .Method("SetCanNotFire", &JiGuangPaoScript::SetCanNotFire);
}

// ---------------------------------------------------------------- arming and touches

void JiGuangPaoScript::AddFingerHandlers() {
  FingerInputManager::Subscribe(fingerInputManager.Get(), this, &JiGuangPaoScript::HandleFingerDown, &JiGuangPaoScript::HandleFingerUp, "the laser cannot be aimed");
}

void JiGuangPaoScript::RemoveFingerHandlers() {
  SetState(State::None);
  FingerInputManager::Unsubscribe(fingerInputManager.Get(), this, &JiGuangPaoScript::HandleFingerDown, &JiGuangPaoScript::HandleFingerUp);
}

void JiGuangPaoScript::SetCanNotFire(bool blocked) {
  // The flag is kept apart from the state because the state can move on to Idle while the block
  // lasts; OnRotated tests the flag, so a tap then turns the gun without firing.
  CanNotFire = blocked;
  if (blocked) SetState(State::CanNotFire);
  else if (m_state == State::CanNotFire) SetState(State::Idle);
}

bool JiGuangPaoScript::ScreenToPlane(engine::Vector2 screen, float depth, engine::Vector3& out) {
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) {
    if (!warnedNoCamera_) engine::Log::Warningf("JiGuangPaoScript \"{}\": no main camera; taps are ignored", Name());
    warnedNoCamera_ = true;
    return false;
  }
  out = cam->ScreenToWorldPoint({screen.x, screen.y, depth});
  return true;
}

void JiGuangPaoScript::HandleFingerDown(const engine::FingerEvent& finger) {
  engine::GameObject* hovered = engine::UICamera::HoveredObject();
  if (hovered && hovered->CompareTag("UI")) return;
  // Taps count in Idle alone, so a second finger during a turn or a shot does not start a new
  // turn.
  if (m_state != State::Idle) return;
  engine::Vector3 p;
  if (!ScreenToPlane(finger.Position(), kTapDepth, p)) return;
  tapPoint = p;
  const engine::Vector3 gun = GetTransform()->Position();
  // The aim range lies to the right of the gun, so a tap left of it is dropped; tapPoint has
  // already been overwritten by then.
  if (tapPoint.x < gun.x) return;
  tapPoint.z = 0;
  angle = engine::Mathf::Clamp(BTool::Angle(engine::Vector2(tapPoint), engine::Vector2(gun)), kMinAngle, kMaxAngle);
  SetState(State::Zhuan);
}

void JiGuangPaoScript::HandleFingerUp(const engine::FingerEvent&) {
  // In any other state a lift does nothing, so a disarmed gun is not brought back to Idle through
  // Wait.
  if (m_state == State::Zhuan || m_state == State::Fire) SetState(State::Wait);
}

// ---------------------------------------------------------------- states

void JiGuangPaoScript::SetState(State s) {
  // Setting the current state again does nothing, so events and sounds come once per change.
  // m_state is written after the switch: handlers of onStartFire and onStopFire still read the old
  // state.
  if (s == m_state) return;
  switch (s) {
    case State::None:
      StopLaserShotSound();
      onStopFire.Invoke();
      fireTime = 0;
      StartRoutine(ClearGemLightNextFrame());
      StartRoutine(BeamOffNextFrame());
      LeaveReceiver();
      break;
    case State::Idle:
      StopLaserShotSound();
      onStopFire.Invoke();
      fireTime = 0;
      break;
    case State::Zhuan:
      RotateToAim();
      break;
    case State::Fire:
      StartRoutine(BeamOnNextFrame());
      onStartFire.Invoke();
      StopLaserShotSound();
      shotSound_ = StartRoutine(LaserShotSound());
      break;
    case State::Wait:
      StopLaserShotSound();
      StartRoutine(BeamOffNextFrame());
      StartRoutine(ClearGemLightNextFrame());
      LeaveReceiver();
      // Not state-checked: a block laid on within these 0.2 s is overridden, CanNotFire stays set.
      After(kWaitSeconds, [this] { SetState(State::Idle); });
      onStopFire.Invoke();
      break;
    case State::CanNotFire:
      StopLaserShotSound();
      StartRoutine(ClearGemLightNextFrame());
      StartRoutine(BeamOffNextFrame());
      LeaveReceiver();
      onStopFire.Invoke();
      break;
  }
  m_state = s;
}

// Keeps the reference, so ClearGemLightNextFrame reports the same receiver again before dropping
// it; OnBeamLeave has to bear repeated calls.
void JiGuangPaoScript::LeaveReceiver() {
  if (LightEven* r = HitObjBaoShi.Get()) r->OnBeamLeave();
}

// ---------------------------------------------------------------- turning

void JiGuangPaoScript::Start() {
  rotateTween = engine::Tweens::Rotate(GetTransform(), {0, 0, -kRestAngle}, 0);
}

void JiGuangPaoScript::RotateToAim() {
  const float z = GetTransform()->EulerAngles().z;
  // Turns at about 30 degrees a second, within 0.2 to 2 s. At rest z reads 285, so aiming at 45
  // gives (45 + 285 - 360) / 30 = -1 and takes 1 s; aiming at 75 gives 0 and takes 0.2 s.
  const float d = engine::Mathf::Clamp(std::fabs((angle + z - 360) / 30), 0.2f, 2.0f);
  if (rotateTween.IsActive()) rotateTween.Kill();
  rotateTween = engine::Tweens::Rotate(GetTransform(), {0, 0, -angle}, d);
  After(d, [this] { OnRotated(); });
}

void JiGuangPaoScript::OnRotated() {
  // The finger may lift or a block may come before the turn ends, so both are checked when the
  // timer runs out.
  if (m_state == State::Zhuan && !CanNotFire) SetState(State::Fire);
}

void JiGuangPaoScript::RestBarrel() {
  engine::Transform* tr = GetTransform();
  tr->SetRotation(engine::Quaternion::Slerp(tr->Rotation(), engine::Quaternion::Euler(0, 0, -kRestAngle),
                                            static_cast<float>(engine::Time::DeltaTime())));
}

void JiGuangPaoScript::Update() {
  // The barrel turns before the ray is cast, so a muzzle attached to it is read at this frame's
  // angle. None eases the barrel back to rest; in Idle and Wait, Update leaves it as it is.
  if (m_state == State::Fire) {
    FollowPointer();
    UpdateBeam();
  } else if (m_state == State::None) {
    RestBarrel();
  }
}

void JiGuangPaoScript::FollowPointer() {
  const engine::Touch* touch = engine::Input::FindTouch(0);
  const engine::Vector2 screen = touch ? touch->position : engine::Vector2(engine::Input::MousePosition());
  engine::Vector3 p;
  if (!ScreenToPlane(screen, kFollowDepth, p)) return;
  tapPoint = p;
  engine::Transform* tr = GetTransform();
  const engine::Vector3 gun = tr->Position();
  // A pointer left of the gun leaves the barrel as it is, while Update goes on casting the beam.
  if (tapPoint.x < gun.x) return;
  tapPoint.z = 0;
  angle = engine::Mathf::Clamp(BTool::Angle(engine::Vector2(tapPoint), engine::Vector2(gun)), kMinAngle, kMaxAngle);
  // Eases rather than snaps: with 50 degrees to go and a 0.02 s frame the barrel turns 1 degree,
  // so the beam trails a quick pointer.
  tr->SetRotation(engine::Quaternion::Slerp(tr->Rotation(), engine::Quaternion::Euler(0, 0, -angle),
                                            static_cast<float>(engine::Time::DeltaTime())));
}

// ---------------------------------------------------------------- the beam

void JiGuangPaoScript::UpdateBeam() {
  engine::GameObject* start = StartPos.Get();
  engine::GameObject* ahead = DirectionPos.Get();
  if (!start || !ahead) {
    if (!warnedNoMuzzle_) engine::Log::Warningf("JiGuangPaoScript \"{}\": StartPos or DirectionPos is not set; no beam", Name());
    warnedNoMuzzle_ = true;
    return;
  }
  const engine::Vector3 origin = start->GetTransform()->Position();
  beamDirection = (ahead->GetTransform()->Position() - origin).Normalized();
  // The end for a beam that meets nothing. A hit moves Target but not beamEnd: from (0, 0) along
  // +x beamEnd is (30, 0), and a wall at x = 12 puts Target at (12, 0). The ray looks 100 units
  // ahead, so a hit beyond 30 also counts.
  beamEnd = origin + beamDirection * kBeamShowLength;
  engine::GameObject* target = Target.Get();
  if (target) target->GetTransform()->SetPosition(beamEnd);

  beamHits = engine::Physics2D::RaycastAll(engine::Vector2(origin), engine::Vector2(beamDirection), kRayLength);
  // The gun's own colliders never end the beam: the muzzle may sit inside them.
  std::erase_if(beamHits, [this](const engine::RaycastHit2D& h) { return h.GetGameObject() && IsOwnPart(h.GetGameObject()); });
  if (!beamHits.empty()) {
    const engine::RaycastHit2D& first = beamHits.front();
    if (target) target->GetTransform()->SetPosition({first.point.x, first.point.y, beamEnd.z});
    // Must come before the tag test, since it fills HitObjBaoShi for the new object and tells the
    // old receiver that the beam has left.
    SetHitObj(first.GetGameObject());
    engine::GameObject* hit = hitObj.Get();
    if (hit && hit->CompareTag("BaoShi")) {
      if (LightEven* r = HitObjBaoShi.Get()) {
        engine::LineRenderer* line = lineRenderer.Get();
        r->OnBeamHit(first, beamDirection, line ? line->SharedMaterial() : nullptr, 0);
      } else if (!warnedNoReceiver_) {
        engine::Log::Warningf("JiGuangPaoScript \"{}\": \"{}\" is tagged BaoShi but has no LightEven; ignored", Name(), hit->Name());
        warnedNoReceiver_ = true;
      }
    }
  } else if (HitObjBaoShi) {
    HitObjBaoShi->OnBeamLeave();
    SetHitObj(nullptr);
    HitObjBaoShi = {};
  } else {
    SetHitObj(nullptr);
  }
  if (LineRendererTool* tool = lineRendererTool.Get()) tool->Refresh();
}

bool JiGuangPaoScript::IsOwnPart(engine::GameObject* obj) const {
  return obj == GetGameObject() || obj->GetTransform()->IsChildOf(GetTransform());
}

void JiGuangPaoScript::SetHitObj(engine::GameObject* obj) {
  // A beam resting on the same object stops here, so its receiver is not told to leave and looked
  // up again every frame.
  if (obj == hitObj.Get()) return;
  if (obj && IsOwnPart(obj)) return;
  if (LightEven* r = HitObjBaoShi.Get()) r->OnBeamLeave();
  HitObjBaoShi = {};
  if (obj) HitObjBaoShi = engine::Ref<LightEven>(obj->GetComponent<LightEven>());
  hitObj = engine::Ref<engine::GameObject>(obj);
}

// ---------------------------------------------------------------- next-frame routines

engine::Routine JiGuangPaoScript::BeamOnNextFrame() {
  co_await engine::WaitForEndOfFrame();
  if (engine::LineRenderer* line = lineRenderer.Get()) line->SetEnabled(true);
  if (engine::SkeletonAnimation* anim = beamAnim.Get()) {
    anim->SetTimeScale(1);
    anim->SetAnimation(0, "idle", true);
  }
}

engine::Routine JiGuangPaoScript::BeamOffNextFrame() {
  co_await engine::WaitForEndOfFrame();
  if (engine::LineRenderer* line = lineRenderer.Get()) line->SetEnabled(false);
  if (engine::SkeletonAnimation* anim = beamAnim.Get()) {
    engine::AnimationState* state = anim->GetAnimationState();
    std::shared_ptr<engine::TrackEntry> current = state ? state->GetCurrent(0) : nullptr;
    // Two stops can follow closely, such as Wait and then None; an end animation already on the
    // track is not restarted.
    if (!current || current->AnimationName().find("end") == std::string::npos) anim->SetAnimation(0, "end", false);
  }
}

engine::Routine JiGuangPaoScript::ClearGemLightNextFrame() {
  co_await engine::WaitForEndOfFrame();
  // Without a receiver the whole block is skipped, and hitObj keeps the last object the beam met.
  if (HitObjBaoShi) {
    HitObjBaoShi->OnBeamLeave();
    SetHitObj(nullptr);
    HitObjBaoShi = {};
  }
}

engine::Routine JiGuangPaoScript::LaserShotSound() {
  // One shot for each entry into Fire; holding the beam does not repeat it.
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayOneShot("laser_shot", 1, 1, false);
  co_await engine::WaitForSeconds(0.1);
}

void JiGuangPaoScript::StopLaserShotSound() {
  StopRoutine(shotSound_);
  shotSound_ = {};
}

}  // namespace game
