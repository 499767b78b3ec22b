/*
 * Keeps the captain's state and turns each change into an animation, often a voice, and a timed
 * way back. SetCaptainState starts the emotes; the named methods wrap it, some behind IsBusy,
 * while holding the breath and bumping go through regardless. Emotes return to the pose that
 * driverState asks for, which SetDriverState records even while a busy emote hides it. Update only
 * counts toward blinks and yawns in the two resting poses. Timers are not cancelled when the state
 * changes, so the callbacks that set a state check the current one first.
 */
#include "gameplay/captain/CaptainScript.h"

#include <algorithm>
#include <iterator>

#include <string>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "gameplay/ship/SteeringWheel.h"
#include "gameplay/touch/FingerInputManager.h"

namespace game {

using CS = CaptainScript::CaptainState;

namespace {
// The busy emotes: once started they play to their end before another emote may start.
constexpr CS kBusyStates[] = {CS::KaiXin, CS::ShengQi, CS::JiaoFenNu, CS::XuanYun, CS::BieQi, CS::Zhuang};
// Seconds in one unbroken resting pose before a blink.
constexpr float kBlinkAfter = 10;
// Seconds of Idle since the last touch or yawn; time in other states is not counted.
constexpr float kYawnAfter = 30;

// Voice variants: "player_happy" with 2 plays the clip named player_happy2.
std::string Variant(const char* name, int n) { return std::string(name) + std::to_string(n); }
}  // namespace

void CaptainScript::Reflect(engine::TypeBuilder<CaptainScript>& t) {
  t.Field("fingerInputManager", &CaptainScript::fingerInputManager)
      .Field("skeletonAnimation_Captain", &CaptainScript::skeletonAnimation_Captain)
      .Field("time_zhayan", &CaptainScript::time_zhayan)
      .Field("time_dakeshui", &CaptainScript::time_dakeshui)
      .Field("end", &CaptainScript::end)
      .Field("driverState", &CaptainScript::driverState)
      .Field("captain_State", &CaptainScript::captain_State)
      .Field("steeringWheel", &CaptainScript::steeringWheel);
  t.Method("SetCaptainState", &CaptainScript::SetCaptainStateNumber)
      .Method("SetDriverState", &CaptainScript::SetDriverStateNumber)
      .Method("ReturnToDriverPose", &CaptainScript::ReturnToDriverPose)
      .Method("Cheer", &CaptainScript::Cheer)
      .Method("ShoutAngry", &CaptainScript::ShoutAngry)
      .Method("GetDizzy", &CaptainScript::GetDizzy)
      .Method("LookDriving", &CaptainScript::LookDriving)
      .Method("LookIdle", &CaptainScript::LookIdle)
      .Method("Yawn", &CaptainScript::Yawn)
      .Method("Sulk", &CaptainScript::Sulk)
      .Method("LookUpAndDown", &CaptainScript::LookUpAndDown)
      .Method("HoldBreath", &CaptainScript::HoldBreath)
      .Method("EndHoldBreath", &CaptainScript::EndHoldBreath)
      .Method("Bump", &CaptainScript::Bump)
      .Method("RecoverFromDizzy", &CaptainScript::RecoverFromDizzy)
      .Method("AddFingerHandlers", &CaptainScript::AddFingerHandlers)
      .Method("RemoveFingerHandlers", &CaptainScript::RemoveFingerHandlers);
}

// The blinks, the yawn, the look-around and BieQiEnd are not in the list, so a guarded emote may
// cut them short.
bool CaptainScript::IsBusy(CaptainState s) { return std::find(std::begin(kBusyStates), std::end(kBusyStates), s) != std::end(kBusyStates); }

void CaptainScript::Awake() {
  // Subscribed once and never left: the yawn count follows every touch for the life of the scene.
  AddFingerHandlers();
}

void CaptainScript::AddFingerHandlers() {
  // Only the press matters for the yawn count, so no handler is given for the lift.
  FingerInputManager::Subscribe(fingerInputManager.Get(), this, &CaptainScript::HandleFingerDown, nullptr, "touches will not delay the yawn");
}

void CaptainScript::RemoveFingerHandlers() {
  FingerInputManager::Unsubscribe(fingerInputManager.Get(), this, &CaptainScript::HandleFingerDown, nullptr);
}

// The blink count is left alone: touching does not put off a blink.
void CaptainScript::HandleFingerDown(const engine::FingerEvent&) { time_dakeshui = 0; }

// ---------------------------------------------------------------- states

void CaptainScript::SetCaptainState(CaptainState n) {
  // Asking for the current state neither restarts its animation nor adds a second timer.
  if (n == captain_State) return;
  switch (n) {
    // Only the state changes: whatever animation is on the track goes on.
    case CS::None:
      break;
    case CS::Idle:
      // The resting loops are queued, not played, so they follow the current animation instead of
      // cutting it off.
      Queue("huxi");
      break;
    case CS::IdleZhaYan:
      Play("huxizhayan", false);
      ReturnAfter(0.75f, n);
      break;
    case CS::Kai:
      Queue("kaiche");
      break;
    case CS::KaiZhaYan:
      Play("kaichezhayan", false);
      ReturnAfter(0.95f, n);
      break;
    case CS::KaiXin:
      Play("kaichekaixin", false);
      // The upper bound is left out: Range(1, 4) gives 1, 2 or 3, so the clip is one of
      // player_happy1 to player_happy3.
      Voice(Variant("player_happy", engine::Random::Range(1, 4)));
      ReturnAfter(1.95f, n);
      break;
    case CS::ShengQi:
      // The sound starts before the pose here.
      Voice(Variant("angry", engine::Random::Range(1, 4)));
      Play("kaicheshengqi", false);
      ReturnAfter(2, n);
      break;
    case CS::JiaoFenNu: {
      Play("jiaofengnu", false);
      // The shout comes even if the state has changed by then.
      std::string clip = Variant("player_hit_shout", engine::Random::Range(1, 4));
      // clip is captured by value, because the local is gone by the time the callback runs.
      After(0.2f, [this, clip] { Voice(clip); });
      ReturnAfter(2, n);
      break;
    }
    case CS::XuanYun: {
      Play("xuanyun", true);
      After(0.2f, [this] { Voice("player_dizziness"); });
      // Lasts until RecoverFromDizzy.
      break;
    }
    case CS::DaKeShui:
      Play("changshijiandengdai", false);
      // Two variants here: Range(1, 3) gives 1 or 2.
      Voice(Variant("player_yawn", engine::Random::Range(1, 3)));
      ReturnAfter(1.6f, n);
      break;
    case CS::ShangXiaZhangWang:
      Play("changshijiandaiji2", false);
      ReturnAfter(2.48f, n);
      break;
    case CS::BieQi:
      Play("bieqi_kaishi", false);
      Voice("player_hold_breath");
      // The opening plays once and the loop follows at 0.96 s. No return is scheduled, so the
      // state lasts until an unguarded call such as EndHoldBreath or Bump.
      After(0.96f, [this] { PlayHoldBreathLoop(); });
      break;
    case CS::BieQiEnd:
      Play("bieqi_jieshu", false);
      After(1, [this] { FinishHoldBreath(); });
      break;
    case CS::Zhuang:
      Play("zhuang", false);
      After(0.9f, [this] { FinishBump(); });
      break;
  }
  // Any change restarts the blink count, while the yawn count carries on from where it was.
  time_zhayan = 0;
  captain_State = n;
}

void CaptainScript::SetDriverState(DriverState n) {
  if (n == driverState) return;
  SteeringWheel* wheel = steeringWheel.Get();
  if (n == DriverState::Drive) {
    // The wheel flag follows the driver state at once, even when a busy emote holds back the pose.
    if (wheel) wheel->stopRotate = false;
    // A busy emote plays on; its later return reads driverState, stored below, and so lands in the
    // new pose.
    if (!IsBusy(captain_State)) SetCaptainState(CS::Kai);
  } else if (n == DriverState::Idle) {
    if (wheel) wheel->stopRotate = true;
    if (!IsBusy(captain_State)) SetCaptainState(CS::Idle);
  }
  driverState = n;
}

void CaptainScript::ReturnToDriverPose() {
  // No busy test here, because this runs while the finished emote is still the current state; a
  // guard would keep a cheer from ever returning. With neither driver state set, the captain stays
  // as he is.
  if (driverState == DriverState::Drive) SetCaptainState(CS::Kai);
  else if (driverState == DriverState::Idle) SetCaptainState(CS::Idle);
}

// Refused while busy, not saved for later: a cheer asked for during a bump is lost.
void CaptainScript::Cheer() { if (!IsBusy(captain_State)) SetCaptainState(CS::KaiXin); }
void CaptainScript::ShoutAngry() { if (!IsBusy(captain_State)) SetCaptainState(CS::JiaoFenNu); }
void CaptainScript::GetDizzy() { if (!IsBusy(captain_State)) SetCaptainState(CS::XuanYun); }
void CaptainScript::LookDriving() { if (!IsBusy(captain_State)) SetCaptainState(CS::Kai); }
void CaptainScript::LookIdle() { if (!IsBusy(captain_State)) SetCaptainState(CS::Idle); }
void CaptainScript::Yawn() { if (!IsBusy(captain_State)) SetCaptainState(CS::DaKeShui); }
void CaptainScript::Sulk() { if (!IsBusy(captain_State)) SetCaptainState(CS::ShengQi); }
void CaptainScript::LookUpAndDown() { if (!IsBusy(captain_State)) SetCaptainState(CS::ShangXiaZhangWang); }
// Holding the breath, letting it go and bumping skip the busy test, so they interrupt even a
// cheer.
void CaptainScript::HoldBreath() { SetCaptainState(CS::BieQi); }
void CaptainScript::EndHoldBreath() { SetCaptainState(CS::BieQiEnd); }
void CaptainScript::Bump() { SetCaptainState(CS::Zhuang); }

void CaptainScript::RecoverFromDizzy() {
  // If something else has replaced the dizziness, that state keeps its own way back.
  if (captain_State == CS::XuanYun) ReturnToDriverPose();
}

// ---------------------------------------------------------------- timed steps

void CaptainScript::ReturnAfter(float seconds, CaptainState state) {
  // A return that finds another state already set does nothing.
  After(seconds, [this, state] {
    // A bump 1.5 s into a cheer shows why: at 1.95 s the state is Zhuang, so the cheer's return is
    // dropped and the bump ends by its own timer at 2.4 s.
    if (captain_State == state) ReturnToDriverPose();
  });
}

void CaptainScript::PlayHoldBreathLoop() { Play("bieqi_chixu", true); }

void CaptainScript::FinishHoldBreath() {
  // Only the state: no "huxi" queued and no blink reset, so a later SetCaptainState(Idle) is ignored.
  if (captain_State == CS::BieQiEnd) captain_State = CS::Idle;
}

void CaptainScript::FinishBump() {
  if (captain_State != CS::Zhuang) return;
  // Unlike ReturnToDriverPose, this falls back to Idle for any driver state but Drive, so the bump
  // always ends.
  SetCaptainState(driverState == DriverState::Drive ? CS::Kai : CS::Idle);
}

// ---------------------------------------------------------------- animation and sound

void CaptainScript::Play(const char* animation, bool loop) {
  // Replaces what is on track 0 at once. Without a skeleton only the picture is lost: states,
  // voices and timers go on.
  if (engine::SkeletonAnimation* s = skeletonAnimation_Captain.Get()) s->SetAnimation(0, animation, loop);
}

void CaptainScript::Queue(const char* animation) {
  if (engine::SkeletonAnimation* s = skeletonAnimation_Captain.Get()) s->AddAnimation(0, animation, true, 0);
}

void CaptainScript::Voice(const std::string& clip) {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio(clip, false, 1, 1, nullptr, false);
}

// ---------------------------------------------------------------- idle timers

void CaptainScript::Update() {
  // Stops only the blink and yawn counts; emotes and their timed returns still work.
  if (end) return;
  float dt = static_cast<float>(engine::Time::DeltaTime());
  // Driving blinks but never yawns. The yawn count stands still meanwhile and is not cleared, so
  // idle time before and after a drive adds up.
  if (captain_State == CS::Kai) {
    time_zhayan += dt;
    if (time_zhayan > kBlinkAfter) {
      time_zhayan = 0;
      SetCaptainState(CS::KaiZhaYan);
    }
  } else if (captain_State == CS::Idle) {
    time_zhayan += dt;
    // Only Idle adds to this, so a blink pauses it for 0.75 s: starting from zero, two blinks move
    // an untouched yawn from 30 s to about 31.5 s.
    time_dakeshui += dt;
    if (time_zhayan > kBlinkAfter) {
      time_zhayan = 0;
      SetCaptainState(CS::IdleZhaYan);
    }
    // Both may come in one frame: the yawn then replaces the blink.
    if (time_dakeshui > kYawnAfter) {
      time_dakeshui = 0;
      SetCaptainState(CS::DaKeShui);
    }
  }
}

ENGINE_REGISTER_COMPONENT(CaptainScript)

}  // namespace game
