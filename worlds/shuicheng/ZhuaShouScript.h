// The water city's robot arm on the boat: a pivot that turns, a chain of segments and the claw. A free
// tap on open water right of the arm (while armed through the touch hub), or a stage's tap on a lock
// or an iron cannon, turns the arm at 30 degrees per second (0.2 to 2 s), fires the claw, and once the
// claw is down in the water the chain is reeled in segment by segment and the claw comes home.
//
//   Idle --aim--> Zhuan* (turning) --turned--> Fire* (flight, glide or hold) --reeled in--> Idle
//
// Every aim request outside Idle is refused. A stage that is over sets WaitEnd; the next return to
// Idle (or at once, when the arm is already Idle) hands the boat back to the player, or starts the
// finale when AllEnd is set too. A claw that never reaches the underwater collider is reeled in anyway
// a few seconds after it came to rest.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/FingerEvent.h"
#include "gameplay/touch/BoatTool.h"

namespace engine {
class HingeJoint2D;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace game {

class CaptainScript;
class FeiQiShuiChengManager;
class FingerInputManager;
class FollowPlayerHelp;
class MuSuoScirpt;
class SegmentHelp;
class Ship;
class ZhuaShou;

class ZhuaShouScript : public engine::Behaviour, public BoatTool {
  ENGINE_COMPONENT(ZhuaShouScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ZhuaShouScript>& t);

  enum class RobotArmState {
    Idle = 0, Zhuan = 1, ZhuanTarget = 2, ZhuanTiePao = 3, ZhuanLaSuo = 4,
    Fire = 5, FireTarget = 6, FireTiePao = 7, FireLaSuo = 8, Foce = 9, Back = 10,
  };
  using ZhuZiBackHandler = engine::Event<>;

  // The finale's stage; its StartLeave runs when the last stage's hand-back comes.
  engine::Ref<engine::Behaviour> feiQiShuiChengLeave10;
  engine::Ref<FollowPlayerHelp> followPlayerHelp;
  engine::Ref<CaptainScript> captainScript;
  engine::Ref<FingerInputManager> fingerInputManager;
  engine::Ref<FeiQiShuiChengManager> feiQiShuiChengManager;
  engine::Ref<Ship> ship;
  engine::Ref<ZhuaShou> zhuaShou;
  engine::Ref<engine::Rigidbody2D> ZhuaShou_Rigidbody2D;
  // The pivot: its position is the arm's origin, its rotation aims the arm.
  engine::Ref<engine::GameObject> ZhuaShou_YuanXin;
  // Links the claw to the chain at rest.
  engine::Ref<engine::HingeJoint2D> ZhuaShou_SegmentHingeJoint2D;
  // The chain: the start segment (claw end) first, the end segment (fixed at the arm) last.
  std::vector<engine::Ref<SegmentHelp>> SegmentHelps;
  float angle = 0;
  engine::Ref<engine::Transform> Segment0_ParentZhuaZi;
  engine::Ref<engine::Transform> Segment0_ParentSegment;
  bool WaitEnd = false;
  bool AllEnd = false;
  // Seconds after the claw comes to rest before it is reeled in without touching the underwater
  // collider.
  float RetractTimeout = 4;
  ZhuZiBackHandler onZhuZiBack;

  // Arms / disarms free shots. Subscribing twice does nothing: a scene event and a stage may both arm
  // the arm, and the hub would otherwise fire it twice per touch.
  void StratZhua();
  void AddFingerHandlers();
  void RemoveFingerHandlers();
  void HandleFingerDown(const engine::FingerEvent& finger);
  void HandleFingerUp(const engine::FingerEvent& finger);

  void AimAtTarget(engine::GameObject* target, MuSuoScirpt* lock, std::function<void()> onStart = {});
  void AimAtIronCannon(engine::GameObject* target, std::function<void()> onStart = {});
  void AimAtRopeLock(engine::GameObject* target, int holdKind, MuSuoScirpt* lock, std::function<void()> onStart = {});
  // The stages' tap on a lock: UI blocked 0.5 s, then aimed at the lock's marker with the lock's bounce
  // and "click_reflect" as its start.
  void TapLock(MuSuoScirpt* lock);
  // The stages' tap on an iron cannon, given its marker.
  void TapIronCannon(engine::GameObject* target);

  void SetWaitEnd(bool flag, std::function<void()> onSet = {});
  RobotArmState GetState() const { return m_state; }
  void SetState(RobotArmState s);

  void RetractAfterDelay();
  void StartRetract();
  void QuickRetract();
  bool Retracting() const { return retracting_; }
  engine::Vector3 AimPoint() const { return aimPoint_; }

  // The claw reports the end of its flight or its grab; starts the time-out of this shot.
  void OnClawSettled();

  // Turning time for a turn to `angle` from a pivot rotation of `z` degrees.
  static float TurnSeconds(float angle, float z);
  // The clamped bearing of `point` seen from `pivot`.
  static float AimAngle(engine::Vector2 point, engine::Vector2 pivot);

  static constexpr float kMinAngle = 20;
  static constexpr float kMaxAngle = 120;
  static constexpr float kFreeTapMinOffsetX = 3;
  static constexpr float kSegmentReelSeconds = 0.2f;

 private:
  bool BeginAim(engine::GameObject* target, std::function<void()>& onStart);
  void RotateToAim();
  void OnRotated();
  void Fire();
  void HandBack();
  void SetStateFromScene(int s) { SetState(static_cast<RobotArmState>(s)); }
  void SetWaitEndFromScene(bool flag) { SetWaitEnd(flag); }
  engine::Routine RetractRoutine();
  engine::Routine QuickRetractRoutine();
  engine::Routine TimeoutRoutine(int shot);
  engine::Vector3 PivotPosition() const;

  RobotArmState m_state = RobotArmState::Idle;
  engine::Vector3 aimPoint_;
  int holdKind_ = 0;
  bool retracting_ = false;
  int shot_ = 0;
  int turn_ = 0;
  bool subscribed_ = false;

 protected:
  void OnArm() override {
    AddFingerHandlers();
  }
  void OnDisarm() override {
    RemoveFingerHandlers();
  }
};

}  // namespace game
