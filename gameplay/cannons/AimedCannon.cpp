/*
 * Turns finger events into a state change, a per-frame aim preview and a delayed shot. Each state
 * change goes through SetGunState, whose entry actions start the animations, the dot fades and the
 * launch timer. While aiming, Update keeps rewriting targetpos and ShotSpeed; the lift replaces
 * targetpos, and Launch reads both when its timer ends. Derived cannons supply the shell template,
 * the idle loop, the nearest aim offset and the resting barrel, and may replace the speed rule.
 */
#include "gameplay/cannons/AimedCannon.h"

#include <cmath>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/SceneObjectPool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UICamera.h"
#include "gameplay/cannons/Ballistics.h"
#include "gameplay/cannons/BallisticShell.h"
#include "gameplay/touch/FingerInputManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AimedCannon)

namespace {
constexpr float kAimDepth = 14;
// This limit is an offset from the cannon, while the two y limits below are world heights: moving
// the cannon up or down does not move its vertical aim range.
constexpr float kMaxAimOffsetX = 20;
constexpr float kMinAimY = 6;
constexpr float kMaxAimY = 19;
constexpr float kLaunchDelay = 0.5f;
constexpr float kDotsFadeInSeconds = 0.5f;
constexpr float kDotsFadeOutSeconds = 1;
const std::vector<std::string> kLaunchSounds = {"pk_cannon_launch_1", "pk_cannon_launch_2", "pk_cannon_launch_3"};
}  // namespace

void AimedCannon::Reflect(engine::TypeBuilder<AimedCannon>& t) {
  t.Field("m_GunState", &AimedCannon::m_GunState)
      .Field("fingerInputManager", &AimedCannon::fingerInputManager)
      .Field("GunPosParent", &AimedCannon::GunPosParent)
      .Field("ShotSpeed", &AimedCannon::ShotSpeed)
      .Field("MoveSpeed", &AimedCannon::MoveSpeed)
      .Field("GunPosZhuanDong", &AimedCannon::GunPosZhuanDong)
      .Field("g", &AimedCannon::g)
      .Field("nodes", &AimedCannon::nodes)
      .Field("nodes_sprite", &AimedCannon::nodes_sprite)
      .Field("gunAnim", &AimedCannon::gunAnim)
      .Field("targetpos", &AimedCannon::targetpos)
      .Field("flightTime", &AimedCannon::flightTime)
      .Field("launchVelocity", &AimedCannon::launchVelocity);
  t.Method("AddFingerHandlers", &AimedCannon::AddFingerHandlers)
      .Method("RemoveFingerHandlers", &AimedCannon::RemoveFingerHandlers)
      .Method("FadeOutAimDots", &AimedCannon::FadeOutAimDots);
}

// ---------------------------------------------------------------- arming and touches

void AimedCannon::AddFingerHandlers() {
  // The state comes first because HandleFingerDown reacts only in Idel.
  SetGunState(GunState::Idel);
  FingerInputManager::Subscribe(fingerInputManager.Get(), this, &AimedCannon::HandleFingerDown, &AimedCannon::HandleFingerUp, "the cannon cannot be aimed");
}

void AimedCannon::RemoveFingerHandlers() {
  // Once the state is None, a finger still held from aiming can no longer fire when it is lifted.
  SetGunState(GunState::None);
  FingerInputManager::Unsubscribe(fingerInputManager.Get(), this, &AimedCannon::HandleFingerDown, &AimedCannon::HandleFingerUp);
}

void AimedCannon::HandleFingerDown(const engine::FingerEvent&) {
  engine::GameObject* hovered = engine::UICamera::HoveredObject();
  // Tested only when the finger goes down: a press that starts on the UI never aims, but dragging
  // over the UI later does not stop an aim.
  if (hovered && hovered->CompareTag("UI")) return;
  // A press during Fire is dropped, and holding it until the cannon is ready does not start an
  // aim; a new press is needed.
  if (m_GunState == GunState::Idel) SetGunState(GunState::Update);
}

void AimedCannon::HandleFingerUp(const engine::FingerEvent& finger) {
  if (m_GunState != GunState::Update) return;
  // Leaving Update stops the aim step from overwriting the point stored below, and the launch
  // delay leaves time to store it. Without a main camera the last clamped aim point stays in use.
  SetGunState(GunState::Fire);
  // Not clamped: the shell goes where the finger left, with the speed of the clamped preview.
  engine::Vector3 point;
  if (ScreenToAimPoint(finger.Position(), point)) targetpos = point;
}

// On failure `out` is left untouched, so callers must check the result before using it.
bool AimedCannon::ScreenToAimPoint(engine::Vector2 screen, engine::Vector3& out) {
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) return false;
  const engine::Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, kAimDepth});
  out = {world.x, world.y, 0};
  return true;
}

// ---------------------------------------------------------------- states

void AimedCannon::SetGunState(GunState s) {
  // Arming a cannon that is already Idel therefore does not restart its idle loop.
  if (s == m_GunState) return;
  switch (s) {
    case GunState::None:
      After(0.1f, [this] { FadeOutAimDots(); });
      break;
    case GunState::Idel:
      if (engine::SkeletonAnimation* anim = gunAnim.Get()) anim->SetAnimation(0, IdleAnimation(), true);
      break;
    case GunState::Update:
      FadeDots(1, kDotsFadeInSeconds);
      break;
    case GunState::Fire:
      if (engine::SkeletonAnimation* anim = gunAnim.Get()) anim->SetAnimation(0, "fashe", false);
      // This timer is not cancelled by a later state change.
      After(kLaunchDelay, [this] { Launch(); });
      break;
  }
  // Stored last: while an entry action runs, m_GunState still holds the previous state.
  m_GunState = s;
}

void AimedCannon::ReturnToIdel() {
  // If the cannon was disarmed after the shot, this late callback finds None and leaves it
  // disarmed.
  if (m_GunState == GunState::Fire) SetGunState(GunState::Idel);
}

void AimedCannon::Update() {
  // In Idel and Fire neither branch runs, so the barrel keeps its last angle through the shot.
  if (m_GunState == GunState::Update) UpdateAim();
  else if (m_GunState == GunState::None) RestBarrel();
}

// ---------------------------------------------------------------- aiming

void AimedCannon::UpdateAim() {
  const engine::Touch* touch = engine::Input::FindTouch(0);
  const engine::Vector2 screen = touch ? touch->position : engine::Vector2(engine::Input::MousePosition());
  AimAtScreenPoint(screen);
}

void AimedCannon::AimAtScreenPoint(engine::Vector2 screen) {
  engine::Vector3 point;
  if (!ScreenToAimPoint(screen, point)) {
    // Aiming comes through here every frame, so the warning is given once per cannon.
    if (!warnedNoCamera_) {
      engine::Log::Warningf("{} \"{}\": no main camera; the aim stands still", GetType().name, Name());
      warnedNoCamera_ = true;
    }
    return;
  }
  const engine::Vector3 p = GetTransform()->Position();
  // For a cannon at x = 3 with a minimum offset of 2, the aim x stays between 5 and 23; a finger
  // at x = 40 aims at 23.
  point.x = engine::Mathf::Clamp(point.x, p.x + MinAimOffsetX(), p.x + kMaxAimOffsetX);
  point.y = engine::Mathf::Clamp(point.y, kMinAimY, kMaxAimY);
  targetpos = point;
  // Uses the clamped point. From (0, 5) to (6, 13) the distance is 10, so the default rule gives a
  // speed of 5.
  ShotSpeed = AimSpeed(engine::Vector2::Distance(engine::Vector2(targetpos), engine::Vector2(p)));

  const auto plan = ballistics::PlanShot(p, targetpos, ShotSpeed, g);
  // Without a valid plan the dots, the barrel, flightTime and launchVelocity keep their last
  // values, though targetpos and ShotSpeed have already moved on.
  if (!plan.valid) return;
  flightTime = plan.flightTime;
  launchVelocity = plan.velocity;
  LayPreview(p, launchVelocity, flightTime, g, nodes, GunPosZhuanDong.Get());
}

void AimedCannon::LayPreview(engine::Vector3 p, engine::Vector3 v, float flight, float g,
                             const std::vector<engine::Ref<engine::GameObject>>& dots, engine::GameObject* barrel) {
  const size_t n = dots.size();
  for (size_t k = 0; k < n; ++k) {
    engine::GameObject* dot = dots[k].Get();
    if (!dot) continue;
    // Divides by n, not n - 1: ten dots over a 2 s flight sit at 0, 0.2 and so on up to 1.8 s, so
    // the first is on the start point and none is on the target.
    const float r = static_cast<float>(k) / static_cast<float>(n) * flight;
    // g is negative for a downward pull, so drop is added: with g = -10, one second in, it is -5.
    const float drop = 0.5f * g * r * r;
    dot->GetTransform()->SetPosition(p + engine::Vector3{r * v.x, r * v.y + drop, 0});
    // The slope uses the same half-g-r-squared term as the height (not g r): the dots lean a little
    // less than the arc, as they always have.
    dot->GetTransform()->SetEulerAngles({0, 0, ballistics::SlopeDegrees(v.y + drop, v.x)});
  }
  if (barrel) barrel->GetTransform()->SetEulerAngles({0, 0, ballistics::SlopeDegrees(v.y, v.x)});
}

void AimedCannon::FadeDots(float alpha, float seconds) {
  for (auto& ref : nodes_sprite) {
    engine::SpriteRenderer* sprite = ref.Get();
    if (!sprite) continue;
    // A new fade replaces one still running, so a quick re-aim is not dimmed by the last fade-out.
    engine::Tweens::Kill(sprite);
    engine::Tweens::FadeTo(sprite, alpha, seconds);
  }
}

void AimedCannon::FadeOutAimDots() { FadeDots(0, kDotsFadeOutSeconds); }

// ---------------------------------------------------------------- launch

void AimedCannon::Launch() {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayRandom(kLaunchSounds, false);
  const std::string name = ShellTemplate();
  engine::GameObject* shellObject = SceneObjectPool::Instance().Spawn(name);
  // When no shell can be spawned the sound has still played, and the timers below still run, so
  // the cannon becomes ready again.
  if (shellObject) {
    engine::GameObject* muzzle = GunPosParent.Get();
    // The shell starts at the muzzle, while the preview arc is laid from the cannon's own
    // position.
    engine::Transform* from = muzzle ? muzzle->GetTransform() : GetTransform();
    if (!muzzle) engine::Log::Warningf("{} \"{}\": GunPosParent is not set; the shell starts at the cannon", GetType().name, Name());
    shellObject->GetTransform()->SetPositionAndRotation(from->Position(), from->Rotation());
    if (BallisticShell* shell = shellObject->GetComponent<BallisticShell>()) {
      // Both values are read now, not captured when the finger was lifted.
      shell->Launch(targetpos, ShotSpeed);
    } else {
      engine::Log::Warningf("{} \"{}\": the \"{}\" template has no shell script; it goes back to the pool", GetType().name,
                            Name(), name);
      SceneObjectPool::Instance().Despawn(shellObject);
    }
  }
  After(0.5f, [this] { FadeOutAimDots(); });
  // Counted from the lift: launch at 0.5 s, dots start to fade at 1 s, ready again at 1.5 s.
  After(1, [this] { ReturnToIdel(); });
}

}  // namespace game
