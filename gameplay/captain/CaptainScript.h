// The captain standing on the player's boat: a skeleton with driving and idle poses and short emotes,
// each emote with its voice and a timed return to the pose that fits whether the boat drives. While
// idle he blinks every 10 s and yawns after 30 s without a touch.
//
// Busy emotes (KaiXin, ShengQi, JiaoFenNu, XuanYun, BieQi, Zhuang) are not cut short by the emotes
// that respect the busy rule, nor by the driver state; HoldBreath, EndHoldBreath and Bump ignore it.
// Timed steps are delayed actions of the tool manager on the game clock: they check that the state
// is still the one they were scheduled in, and are dropped at the next scene change.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/FingerEvent.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class FingerInputManager;
class SteeringWheel;

class CaptainScript : public engine::Behaviour {
  ENGINE_COMPONENT(CaptainScript, engine::Behaviour)
 public:
  enum class DriverState { Idle = 0, Drive = 1 };
  enum class CaptainState {
    None = 0,
    Idle = 1,
    IdleZhaYan = 2,
    Kai = 3,
    KaiZhaYan = 4,
    KaiXin = 5,
    ShengQi = 6,
    JiaoFenNu = 7,
    XuanYun = 8,
    DaKeShui = 9,
    ShangXiaZhangWang = 10,
    BieQi = 11,
    BieQiEnd = 12,
    Zhuang = 13,
  };

  static void Reflect(engine::TypeBuilder<CaptainScript>& t);

  // True for the busy emotes; any value outside the enumeration is not busy.
  static bool IsBusy(CaptainState s);

  // Plays the state's animation, sound and timed return; nothing when it is the current state.
  void SetCaptainState(CaptainState n);
  CaptainState GetCaptainState() const { return captain_State; }
  // Drive / Idle: the wheel turns or stops, and the pose follows unless an emote is busy.
  void SetDriverState(DriverState n);
  DriverState GetDriverState() const { return driverState; }
  // Kai when the boat drives, Idle otherwise.
  void ReturnToDriverPose();

  // Emotes that respect the busy rule.
  void Cheer();
  void ShoutAngry();
  void GetDizzy();
  void LookDriving();
  void LookIdle();
  void Yawn();
  void Sulk();
  void LookUpAndDown();
  // Emotes that ignore it.
  void HoldBreath();
  void EndHoldBreath();
  void Bump();
  // Only while dizzy: back to the driver pose.
  void RecoverFromDizzy();
  bool IsInterruptible() const { return !IsBusy(captain_State); }

  // Finger down restarts the yawn count. Subscribed once when the captain first becomes active.
  void AddFingerHandlers();
  void RemoveFingerHandlers();

  void Awake() override;
  void Update() override;

  // ---- Designer fields and state ----
  engine::Ref<FingerInputManager> fingerInputManager;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_Captain;
  // Blink timer, reset by every state change (the electromagnetic gun resets it while firing).
  float time_zhayan = 0;
  // Yawn timer, reset by every finger down.
  float time_dakeshui = 0;
  // Set by the finales: no more blinking or yawning.
  bool end = false;
  DriverState driverState = DriverState::Idle;
  CaptainState captain_State = CaptainState::None;
  engine::Ref<SteeringWheel> steeringWheel;

 private:
  void HandleFingerDown(const engine::FingerEvent& e);
  void Play(const char* animation, bool loop);
  void Queue(const char* animation);
  void Voice(const std::string& clip);
  // After `seconds` of game time, back to the driver pose if the captain is still in `state`.
  void ReturnAfter(float seconds, CaptainState state);
  void PlayHoldBreathLoop();
  void FinishHoldBreath();
  void FinishBump();
  void SetCaptainStateNumber(int n) { SetCaptainState(static_cast<CaptainState>(n)); }
  void SetDriverStateNumber(int n) { SetDriverState(static_cast<DriverState>(n)); }
};

}  // namespace game
