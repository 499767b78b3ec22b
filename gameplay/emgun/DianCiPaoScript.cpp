/*
 * Runs a touch-aimed gun and the pulses it fires. A finger down in Idle stores an angle and enters
 * Zhuan, the end of the turn enters Fire, and lifting the finger passes through Wait back to Idle.
 * While in Fire, Update raises the effector's force and spawns pulses at intervals. SetState holds
 * the sound, animation and force changes for each state, so code that assigns m_state directly
 * would skip them. Pulses come from the shared pool and return themselves when their lifetime
 * ends.
 */
#include "gameplay/emgun/DianCiPaoScript.h"

#include <cmath>

#include "core/App.h"
#include "core/BTool.h"
#include "core/MgrAudio.h"
#include "core/SceneObjectPool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "gameplay/captain/CaptainScript.h"
#include "gameplay/touch/FingerInputManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DianCiPaoScript)
ENGINE_REGISTER_COMPONENT(DianCiPao)

namespace {
constexpr float kTapDepth = 10;
// Taps must land at least this far to the right of the gun to count.
constexpr float kMinTapOffsetX = 3;
// Aim and rest angles are in degrees and are applied negated: an angle of 110 turns the gun to z =
// -110.
constexpr float kMinAngle = 40;
constexpr float kMaxAngle = 110;
constexpr float kRestAngle = 70;
}  // namespace

void DianCiPaoScript::Reflect(engine::TypeBuilder<DianCiPaoScript>& t) {
  t.Field("fingerInputManager", &DianCiPaoScript::fingerInputManager)
      .Field("GunPos", &DianCiPaoScript::GunPos)
      .Field("foce", &DianCiPaoScript::foce)
      .Field("tapPoint", &DianCiPaoScript::tapPoint)
      .Field("angle", &DianCiPaoScript::angle)
      .Field("force", &DianCiPaoScript::force)
      .Field("fireTime", &DianCiPaoScript::fireTime)
      .Field("areaEffector2D", &DianCiPaoScript::areaEffector2D)
      .Field("CanNotFire", &DianCiPaoScript::CanNotFire)
      .Field("skeletonAnimation", &DianCiPaoScript::skeletonAnimation)
      .Field("captainScript", &DianCiPaoScript::captainScript)
      .Field("diancipaoAnim", &DianCiPaoScript::diancipaoAnim)
      .Field("m_state", &DianCiPaoScript::m_state);
  // Calls by the registered name SetState reach SetStateNumber, not the method that takes a State.
  t.Method("AddFingerHandlers", &DianCiPaoScript::AddFingerHandlers)
      .Method("StratZhua", &DianCiPaoScript::StratZhua)
      .Method("RemoveFingerHandlers", &DianCiPaoScript::RemoveFingerHandlers)
      .Method("SetState", &DianCiPaoScript::SetStateNumber)
      .Method("SetCanNotFire", &DianCiPaoScript::SetCanNotFire);
}

void DianCiPaoScript::AddFingerHandlers() {
  FingerInputManager::Subscribe(fingerInputManager.Get(), this, &DianCiPaoScript::HandleFingerDown, &DianCiPaoScript::HandleFingerUp, "the gun cannot be aimed");
}

void DianCiPaoScript::RemoveFingerHandlers() {
  FingerInputManager::Unsubscribe(fingerInputManager.Get(), this, &DianCiPaoScript::HandleFingerDown, &DianCiPaoScript::HandleFingerUp);
}

// Flag and state change together; HandleFingerDown looks at the state alone, so the state is what
// blocks aiming.
void DianCiPaoScript::SetCanNotFire(bool jammed) {
  CanNotFire = jammed;
  SetState(jammed ? State::CanNotFire : State::Idle);
}

void DianCiPaoScript::HandleFingerDown(const engine::FingerEvent& finger) {
  engine::GameObject* hovered = engine::UICamera::HoveredObject();
  // A touch on the interface must not turn the gun.
  if (hovered && hovered->CompareTag("UI")) return;
  // Touches during a turn, a shot, the wait or a jam are dropped rather than queued.
  if (m_state != State::Idle) return;
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) return;
  const engine::Vector2 screen = finger.Position();
  tapPoint = cam->ScreenToWorldPoint({screen.x, screen.y, kTapDepth});
  const engine::Vector3 gun = GetTransform()->Position();
  // With the gun at x = 2, a tap at 4.9 is ignored and one at 5 is accepted. tapPoint has been
  // overwritten by then even if the tap is refused.
  if (tapPoint.x < gun.x + kMinTapOffsetX) return;
  tapPoint.z = 0;
  // A tap outside the arc still fires, at its edge: 20 becomes 40 and 130 becomes 110.
  angle = engine::Mathf::Clamp(BTool::Angle(engine::Vector2(tapPoint), engine::Vector2(gun)), kMinAngle, kMaxAngle);
  SetState(State::Zhuan);
}

void DianCiPaoScript::HandleFingerUp(const engine::FingerEvent&) {
  if (m_state == State::Fire) SetState(State::Wait);
}

// m_state changes after the switch, so whatever a case calls, including listeners of the fire
// events, runs while it still holds the old state.
void DianCiPaoScript::SetState(State s) {
  if (s == m_state) return;
  switch (s) {
    case State::None:
    case State::CanNotFire:
      StopFireSound();
      SetForce(0);
      PlayGun("stop", false);
      break;
    case State::Idle:
      StopFireSound();
      // With no time left, the first Update in Fire drops below zero and sends a pulse at once
      // instead of after kPulseSeconds.
      fireTime = 0;
      PlayGun("stop", false);
      break;
    case State::Zhuan:
      RotateToAim();
      break;
    case State::Fire:
      if (CaptainScript* c = captainScript.Get()) c->time_zhayan = 0;
      PlayGun("idle", true);
      StartFireSound();
      break;
    case State::Wait:
      SetForce(0);
      // The state is checked again because a jam may arrive within the 0.2 s, and Idle must not
      // replace it.
      After(0.2f, [this] { if (m_state == State::Wait) SetState(State::Idle); });
      StopFireSound();
      break;
  }
  m_state = s;
}

void DianCiPaoScript::RotateToAim() {
  const float z = GetTransform()->EulerAngles().z;
  // Turns at about 30 degrees a second, within 0.2 to 2 s. A gun at -70 whose z reads 290, aimed
  // at 100, gives (100 + 290 - 360) / 30 = 1 s.
  const float d = engine::Mathf::Clamp(std::fabs((angle + z - 360) / 30), 0.2f, 2.0f);
  engine::Tweens::Rotate(GetTransform(), {0, 0, -angle}, d);
  // Firing starts from a timer as long as the tween, not from the tween itself, so the two
  // durations must stay equal.
  After(d, [this] { OnRotated(); });
}

void DianCiPaoScript::OnRotated() {
  // If a jam interrupted the turn, the timer still ends here and must not start the fire.
  if (m_state == State::Zhuan) SetState(State::Fire);
}

void DianCiPaoScript::Update() {
  const float dt = static_cast<float>(engine::Time::DeltaTime());
  if (m_state == State::Fire) {
    fireTime -= dt;
    // The force climbs in proportion to frame time until it reaches kRampTo; the last step may end
    // slightly above it.
    if (engine::AreaEffector2D* e = areaEffector2D.Get())
      if (e->ForceMagnitude() < kRampTo) e->SetForceMagnitude(e->ForceMagnitude() + kRampPerSecond * dt);
    if (fireTime < 0) {
      SpawnPulse();
      fireTime = kPulseSeconds;
    }
  } else if (m_state == State::None) {
    RestBarrel();
  }
}

void DianCiPaoScript::RestBarrel() {
  engine::Transform* tr = GetTransform();
  // Using the frame time as the fraction eases the barrel in: at 0.02 s a remaining 100 degrees
  // shrinks by 2, then by 1.96.
  tr->SetRotation(engine::Quaternion::Slerp(tr->Rotation(), engine::Quaternion::Euler(0, 0, -kRestAngle),
                                            static_cast<float>(engine::Time::DeltaTime())));
}

void DianCiPaoScript::SpawnPulse() {
  engine::GameObject* pulse = SceneObjectPool::Instance().Spawn("diancidan");
  if (!pulse) return;
  // Without a GunPos the pulse leaves from the gun's own position and rotation.
  engine::Transform* from = GunPos ? GunPos->GetTransform() : GetTransform();
  pulse->GetTransform()->SetPositionAndRotation(from->Position(), from->Rotation());
  if (DianCiPao* p = pulse->GetComponent<DianCiPao>())
    if (engine::SkeletonAnimation* a = p->skeletonAnimation.Get()) a->SetAnimation(0, "feixing_dabianxiao", false);
}

void DianCiPaoScript::StartFireSound() {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio("player_ultrason", true, 1, 1, nullptr, false);
  onStartFire.Invoke();
}

// Wait and the Idle after it both come through here, so onStopFire can be raised twice for one
// shot and its listeners must accept that.
void DianCiPaoScript::StopFireSound() {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->StopAudio("player_ultrason", 0, false);
  onStopFire.Invoke();
}

void DianCiPaoScript::SetForce(float f) {
  if (engine::AreaEffector2D* e = areaEffector2D.Get()) e->SetForceMagnitude(f);
}

void DianCiPaoScript::PlayGun(const char* name, bool loop) {
  if (engine::SkeletonAnimation* a = diancipaoAnim.Get()) a->SetAnimation(0, name, loop);
}

// ---------------------------------------------------------------- the pulse

void DianCiPao::Reflect(engine::TypeBuilder<DianCiPao>& t) {
  t.Field("speed", &DianCiPao::speed).Field("skeletonAnimation", &DianCiPao::skeletonAnimation).Field("lifeTime", &DianCiPao::lifeTime);
}

// A reused pulse still has the age at which it was despawned and would vanish on its first Update
// without this.
void DianCiPao::OnEnable() { age_ = 0; }

void DianCiPao::OnDisable() {
  // Replaces the flight animation that SpawnPulse set, so it does not carry over into the next
  // use.
  if (engine::SkeletonAnimation* a = skeletonAnimation.Get()) a->SetAnimation(0, "idle", false);
}

void DianCiPao::Update() {
  const float dt = static_cast<float>(engine::Time::DeltaTime());
  GetTransform()->Translate({-speed * dt, 0, 0}, false);
  age_ += dt;
  // A pulse travels about speed * lifeTime units before it goes back; the call comes last, after
  // all use of this frame's state.
  if (age_ >= lifeTime) SceneObjectPool::Instance().Despawn(GetGameObject());
}

}  // namespace game
