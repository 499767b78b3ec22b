/*
 * Turns Ship's drive-state hooks into engine sounds, captain poses and part animation. The hooks
 * switch engineOn_, and Update then moves TimeScale toward the matching end and hands it to the
 * parts only on frames where it changed. Sounds run as routines on the boat, and each state change
 * cancels them all before starting its own. The derived boat's data comes in through GetProfile
 * and Parts.
 */
#include "gameplay/ship/VariantShip.h"

#include <algorithm>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gameplay/captain/CaptainScript.h"

namespace game {

namespace {
// Sounds are stopped by name from these two lists. A clip added to a profile but not to its
// family's list would play on through a state change.
constexpr const char* kFireBombSounds[] = {"boat_fire_bomb_speed_down", "boat_fire_bomb_high_speed", "boat_fire_bomb_speed_up"};
constexpr const char* kPowerUpSounds[] = {"player_boat_power_up", "player_boat_high_speed", "player_boat_power_down",
                                          "player_boat_engin"};
constexpr float kClampLow = 0.2f;
constexpr float kSystemControlRun = 0.5f;
}  // namespace

void VariantShip::Reflect(engine::TypeBuilder<VariantShip>& t) {
  t.Field("TimeScale", &VariantShip::TimeScale).Field("captainScript", &VariantShip::captainScript);
  // Registered by name because Ship's entry steps start sound routines by string; a rename here
  // must be matched there.
  t.RoutineMethod("SpeedUpSound", &VariantShip::SpeedUpSound)
      .RoutineMethod("SlowDownSound", &VariantShip::SlowDownSound)
      .RoutineMethod("BrakeSound", &VariantShip::BrakeSound);
}

CaptainScript* VariantShip::Captain() const {
  CaptainScript* c = captainScript.Get();
  // An empty Get with an identity still set means the captain was assigned and later destroyed.
  // One that was never assigned gives null without a log line.
  if (!c && captainScript.Identity()) engine::Log::Warningf("{} \"{}\": the captain was destroyed", GetType().name, Name());
  return c;
}

// ---------------------------------------------------------------- hooks

void VariantShip::OnMove() {
  engineOn_ = true;
  if (CaptainScript* c = Captain()) c->SetDriverState(CaptainScript::DriverState::Drive);
  for (const Part& p : Parts())
    if (p.driveAnimation)
      if (engine::SkeletonAnimation* s = p.part->Get()) s->SetAnimation(0, p.driveAnimation, true);
  // Must come before StartRoutine: it stops every routine on the boat and would cancel the new one
  // too.
  StopEngineSounds();
  StartRoutine(SpeedUpSound());
}

void VariantShip::OnInertia() {
  if (CaptainScript* c = Captain()) c->SetDriverState(CaptainScript::DriverState::Idle);
  engineOn_ = false;
  StopEngineSounds();
  StartRoutine(SlowDownSound());
}

// Same as coasting, so this hook starts the slowDown plan; the profile's brake plan is reached
// only through BrakeSound.
void VariantShip::OnBrake() { OnInertia(); }

void VariantShip::OnForceStop() {
  engineOn_ = false;
  const Profile& p = GetProfile();
  if (p.forceStopIdlesCaptain)
    if (CaptainScript* c = Captain()) c->SetDriverState(CaptainScript::DriverState::Idle);
  StopEngineSounds();
  StartRoutine(p.forceStopSound == ForceStopSound::Brake ? BrakeSound() : SlowDownSound());
}

void VariantShip::OnSystemControl() {
  engineOn_ = true;
  MgrTool* tool = App::GetMgrTool();
  if (!tool) {
    engine::Log::Error("VariantShip: no tool manager; the engine keeps running under system control");
    return;
  }
  // Not cancelled by a later move: a move within the half second is switched off again, as the
  // game has it, and the captain turns idle while the boat drives.
  // On the manager: every drive change stops the boat's own routines (its engine sounds).
  bool idle = GetProfile().systemControlIdlesCaptain;
  tool->After(kSystemControlRun, this, [this, idle] { idle ? EngineOffIdle() : EngineOff(); });
}

void VariantShip::EngineOffIdle() {
  engineOn_ = false;
  if (CaptainScript* c = Captain()) c->SetDriverState(CaptainScript::DriverState::Idle);
}

void VariantShip::EngineOff() { engineOn_ = false; }

// ---------------------------------------------------------------- sounds

void VariantShip::StopEngineSounds() {
  // Routines go first: one still waiting in PlayPlan would otherwise start its clip after the
  // stops below. They are cancelled even when there is no audio manager.
  StopAllRoutines();
  MgrAudio* audio = App::GetMgrAudio();
  if (!audio) return;
  if (GetProfile().family == SoundFamily::FireBomb) {
    for (const char* n : kFireBombSounds) audio->StopAudio(n, 0, false);
  } else {
    for (const char* n : kPowerUpSounds) audio->StopAudio(n, 0, false);
  }
}

engine::Routine VariantShip::SpeedUpSound() { return PlayPlan(GetProfile().speedUp); }
engine::Routine VariantShip::SlowDownSound() { return PlayPlan(GetProfile().slowDown); }
engine::Routine VariantShip::BrakeSound() { return PlayPlan(GetProfile().brake); }

// The plan is taken by value so the coroutine keeps its own copy across the waits. With waits of
// 0.05 and 1.22 the first clip starts at 0.05 s and the loop at about 1.27 s; a state change in
// between cancels the loop before it starts.
engine::Routine VariantShip::PlayPlan(SoundPlan plan) {
  co_await engine::WaitForSeconds(plan.firstWait);
  PlaySound(plan.firstClip, false, 1);
  if (!plan.loopClip) co_return;
  co_await engine::WaitForSeconds(plan.loopWait);
  PlaySound(plan.loopClip, true, plan.loopVolume);
}

void VariantShip::PlaySound(const char* clip, bool loop, float volume) const {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio(clip, loop, volume, 1, nullptr, false);
}

void VariantShip::PlayOneShot(const std::string& clip) const {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayOneShot(clip, 1, 1, false);
}

// ---------------------------------------------------------------- parts

bool VariantShip::StepTimeScale(float dt) {
  // The step that reaches the end still returns true, so the parts receive the exact end value:
  // 0.99 with dt 0.016 is capped to 1 and reported, and the next call returns false.
  if (engineOn_) {
    if (TimeScale >= 1) return false;
    TimeScale = std::min(TimeScale + dt, 1.0f);
  } else {
    if (TimeScale <= 0) return false;
    TimeScale = std::max(TimeScale - dt, 0.0f);
  }
  return true;
}

void VariantShip::ApplyPartSpeed() {
  // At TimeScale 0.1 the clamped parts run at 0.2 and the others at 0.1.
  float clamped = engine::Mathf::Clamp(TimeScale, kClampLow, 1.0f);
  for (const Part& p : Parts())
    if (engine::SkeletonAnimation* s = p.part->Get()) s->SetTimeScale(p.clamped ? clamped : TimeScale);
}

void VariantShip::Update() {
  Ship::Update();
  // With the engine off and TimeScale at 0 nothing is applied, so the parts keep their own speed
  // until the first drive.
  if (StepTimeScale(static_cast<float>(engine::Time::DeltaTime()))) ApplyPartSpeed();
}

ENGINE_REGISTER_COMPONENT(VariantShip)

}  // namespace game
