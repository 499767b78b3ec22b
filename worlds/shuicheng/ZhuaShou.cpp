/*
 * Moves the claw head and reports back to the arm when it has settled. There are two ways to
 * travel: FireFree sets a velocity that FixedUpdate applies until a contact, the target or the
 * reach limit stops it, while the two lock shots are tweens that end in GrabLock or HoldRopeLock.
 * The flag flying_ is set for free flight alone, so contacts during a tween are ignored. Free
 * flights and grabs end in OnClawSettled, which starts the arm's time-out; a rope hold ends in
 * QuickRetract.
 */
#include "worlds/shuicheng/ZhuaShou.h"

#include <string>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "worlds/shuicheng/FeiQiShuiChengManager.h"
#include "worlds/shuicheng/MuSuoScirpt.h"
#include "worlds/shuicheng/ZhuaShouScript.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ZhuaShou)

namespace {
constexpr float kJawSeconds = 0.5f;
constexpr float kJawOpen = -20;
constexpr float kRightJawClosed = -5;
constexpr float kLeftJawClosed = -35;
constexpr float kGrabMass = 100;
constexpr float kLetGoDelay = 0.35f;
// Must equal shuicheng::kKnockedCannonLayer, which the tap handlers use to refuse a cannon that
// was already hit.
constexpr int kKnockedLayer = 22;
const engine::Vector2 kKnock{350, 0};

void Play(const std::string& name) {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio(name, false, 1, false);
}
void TurnJaw(const engine::Ref<engine::GameObject>& jaw, float z, float delay = 0) {
  if (jaw) engine::Tweens::LocalRotate(jaw->GetTransform(), {0, 0, z}, kJawSeconds).SetDelay(delay);
}
}  // namespace

void ZhuaShou::Reflect(engine::TypeBuilder<ZhuaShou>& t) {
  t.Field("obj_parent", &ZhuaShou::obj_parent)
      .Field("feiQiShuiChengManager", &ZhuaShou::feiQiShuiChengManager)
      .Field("zhuaShouScript", &ZhuaShou::zhuaShouScript)
      .Field("LeftJiaZi", &ZhuaShou::LeftJiaZi)
      .Field("RightJiaZi", &ZhuaShou::RightJiaZi)
      .Field("m_rigidbody2D", &ZhuaShou::m_rigidbody2D)
      .Field("hingeJoint2D1", &ZhuaShou::hingeJoint2D1)
      .Field("hingeJoint2D2", &ZhuaShou::hingeJoint2D2)
      .Field("Power", &ZhuaShou::Power)
      .Field("targetPos", &ZhuaShou::targetPos);
  t.Method("StopFlight", &ZhuaShou::StopFlight).Method("OpenJaws", &ZhuaShou::OpenJaws);
}

float ZhuaShou::HoldSeconds(int holdKind) {
  if (holdKind == 1) return 7;
  if (holdKind == 2) return 3.5f;
  // With any other kind the claw opens its jaws without a hold.
  return 0;
}

// ---------------------------------------------------------------- free flight

void ZhuaShou::FireFree() {
  // The claw's world rotation gives the direction, so the arm must have finished turning. Turned
  // by -30 degrees with Power 10, the velocity is about (8.66, -5).
  const engine::Vector3 axis = GetTransform()->Rotation() * engine::Vector3{1, 0, 0};
  velocity_ = engine::Vector3{axis.x, axis.y, 0}.Normalized() * Power;
  flying_ = true;
}

void ZhuaShou::FixedUpdate() {
  if (!flying_) return;
  engine::Transform* self = GetTransform();
  self->SetPosition(self->Position() + velocity_ * static_cast<float>(engine::Time::FixedDeltaTime()));
  const engine::Vector3 p = self->Position();
  // The stop zone is wide compared with one step: at 15 units per second and a step of 0.02 s the
  // claw moves 0.3 units, so it cannot jump across the zone when heading for its centre.
  if (engine::Vector3::Distance(p, targetPos) < kStopNear) StopFlight();
  engine::Transform* parent = self->Parent();
  // flying_ is tested again because the line above may have ended the flight; a second StopFlight
  // would start a second time-out.
  if (flying_ && parent && engine::Vector3::Distance(p, parent->Position()) > kMaxReach) StopFlight();
}

void ZhuaShou::OnCollisionEnter2D(const engine::Collision2D& c) {
  if (!flying_) return;
  engine::GameObject* other = c.GetGameObject();
  if (other && other->Name() == "pao") {
    Play("cannon_retreat");
    if (engine::Rigidbody2D* body = c.OtherRigidbody()) {
      // Zeroing the velocity first makes the knock the same whatever the cannon was doing before.
      body->SetVelocity({0, 0});
      body->AddForce(kKnock, engine::ForceMode2D::Impulse);
    }
    other->SetLayer(kKnockedLayer);
  }
  StopFlight();
}

void ZhuaShou::OnTriggerEnter2D(engine::Collider2D*) {
  if (flying_) StopFlight();
}

void ZhuaShou::StopFlight() {
  flying_ = false;
  if (engine::Rigidbody2D* body = m_rigidbody2D.Get()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
  if (ZhuaShouScript* arm = zhuaShouScript.Get()) arm->OnClawSettled();
}

// Clears the flight without changing the body type or telling the arm, unlike StopFlight; the
// reel-in routines use it because they take over the claw themselves.
void ZhuaShou::ResetFlight() {
  flying_ = false;
  velocity_ = {};
}

void ZhuaShou::OpenJaws() {
  TurnJaw(RightJiaZi, kJawOpen);
  TurnJaw(LeftJiaZi, kJawOpen);
}

// ---------------------------------------------------------------- locks

void ZhuaShou::CloseJawsOnArrival(float seconds) {
  // For a 9-unit glide at 10 units per second, the jaws start at 0.8 s of 0.9 s and need 0.5 s, so
  // they finish closing 0.4 s after arrival.
  const float delay = seconds * 8 / 9;
  TurnJaw(RightJiaZi, kRightJawClosed, delay);
  TurnJaw(LeftJiaZi, kLeftJawClosed, delay);
}

void ZhuaShou::FireAtTarget() {
  const float seconds = engine::Vector3::Distance(targetPos, GetTransform()->Position()) / kGlideSpeed;
  CloseJawsOnArrival(seconds);
  engine::Ref<ZhuaShou> self(this);
  engine::Tweens::Move(GetTransform(), targetPos, seconds).SetEase(engine::Ease::Linear).OnComplete([self] {
    if (self) self->GrabLock();
  });
}

void ZhuaShou::ConnectHinges() {
  FeiQiShuiChengManager* mgr = feiQiShuiChengManager.Get();
  // The lock comes from the manager, not from the shot. AimAtTarget stores it there but
  // AimAtRopeLock does not, so a rope lock must already be the manager's current one.
  MuSuoScirpt* lock = mgr ? mgr->muSuoScirpt.Get() : nullptr;
  if (!lock) {
    engine::Log::Warningf("ZhuaShou \"{}\": no current lock to hold", Name());
    return;
  }
  auto hook = [&](engine::HingeJoint2D* h, engine::Vector2 anchor, engine::Vector2 connected) {
    if (!h) return;
    h->SetConnectedBody(lock->rigidbody2D_MuJia.Get());
    // With automatic configuration left on, the engine would work out the connected anchor itself
    // and override the one set below.
    h->SetAutoConfigureConnectedAnchor(false);
    h->SetAnchor(anchor);
    h->SetConnectedAnchor(connected);
    // Enabled last, so the joint never pulls with the anchors of an earlier lock.
    h->SetEnabled(true);
  };
  hook(hingeJoint2D1.Get(), lock->anchor1, lock->connectedanchor1);
  hook(hingeJoint2D2.Get(), lock->anchor2, lock->connectedanchor2);
  lock->OnGrabbed();
}

void ZhuaShou::GrabLock() {
  Play("robot_catch_metal" + std::to_string(engine::Random::Range(1, 2)));
  ConnectHinges();
  if (engine::Rigidbody2D* body = m_rigidbody2D.Get()) {
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    // The extra mass stays until RetractRoutine sets the claw's mass again.
    body->SetMass(kGrabMass);
  }
  if (ZhuaShouScript* arm = zhuaShouScript.Get()) arm->OnClawSettled();
}

void ZhuaShou::ReleaseLock() {
  if (engine::HingeJoint2D* h = hingeJoint2D1.Get()) h->SetEnabled(false);
  if (engine::HingeJoint2D* h = hingeJoint2D2.Get()) h->SetEnabled(false);
}

void ZhuaShou::FireAtRopeLock(int holdKind) {
  // This factor is time per unit, not speed: 8 units take 1 s.
  const float seconds = engine::Vector3::Distance(targetPos, GetTransform()->Position()) * kRopeGlidePerUnit;
  CloseJawsOnArrival(seconds);
  engine::Ref<ZhuaShou> self(this);
  engine::Tweens::Move(GetTransform(), targetPos, seconds).SetEase(engine::Ease::Linear).OnComplete([self, holdKind] {
    if (self) self->HoldRopeLock(holdKind);
  });
}

void ZhuaShou::HoldRopeLock(int holdKind) {
  ConnectHinges();
  // Detached with its world pose kept, the claw stays at the lock even if the arm moves.
  // QuickRetract lifts the freeze set below.
  GetTransform()->SetParent(nullptr, true);
  if (engine::Rigidbody2D* body = m_rigidbody2D.Get()) body->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
  After(HoldSeconds(holdKind), [this] {
    OpenJaws();
    // The claw must be back under its parent before QuickRetract, which tweens its local position
    // to zero. For kind 1 this happens 7.35 s after the hold began.
    After(kLetGoDelay, [this] {
      if (engine::GameObject* home = obj_parent.Get()) GetTransform()->SetParent(home->GetTransform(), true);
      if (ZhuaShouScript* arm = zhuaShouScript.Get()) arm->QuickRetract();
    });
  });
}

}  // namespace game
