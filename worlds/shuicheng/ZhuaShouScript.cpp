/*
 * Drives the arm as a state machine: Idle, one of four turning states, the matching firing state,
 * then a reel-in back to Idle. A finger press or an AimAt call picks the target and starts the
 * turn, OnRotated launches the claw through Fire, and water contact, the time-out or a rope hold's
 * end starts a retract routine. The firing state lasts until the reel-in ends, and that alone
 * makes new taps be refused. The counters turn_ and shot_ let delayed callbacks see that they
 * belong to an older turn or shot. Reaching Idle with WaitEnd set hands the boat back.
 */
#include "worlds/shuicheng/ZhuaShouScript.h"

#include <cmath>
#include <string>

#include "core/App.h"
#include "core/BTool.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "gameplay/camera/FollowPlayerHelp.h"
#include "gameplay/captain/CaptainScript.h"
#include "gameplay/rope/SegmentHelp.h"
#include "gameplay/ship/Ship.h"
#include "gameplay/touch/FingerInputManager.h"
#include "worlds/shuicheng/FeiQiShuiChengManager.h"
#include "worlds/shuicheng/MuSuoScirpt.h"
#include "worlds/shuicheng/ShuiChengTaps.h"
#include "worlds/shuicheng/ZhuaShou.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ZhuaShouScript)

namespace {
using State = ZhuaShouScript::RobotArmState;

constexpr float kTurnSpeed = 30;  // degrees per second
constexpr float kMinTurn = 0.2f;
constexpr float kMaxTurn = 2;
constexpr float kAimDepth = 14;
constexpr float kMinPower = 8;
constexpr float kMaxPower = 15;
constexpr float kRetractDelay = 1;
constexpr float kClawHomeSeconds = 0.5f;
// Undoes the heavier mass that GrabLock gives the claw.
constexpr float kReeledClawMass = 10;
constexpr float kRestSegmentAngle = 17.47f;
constexpr int kTargetedCannonLayer = 17;
const engine::Vector3 kStartSegmentOnClaw{-0.256f, -0.0281f, 0};

bool IsFiring(State s) { return s == State::Fire || s == State::FireTarget || s == State::FireTiePao || s == State::FireLaSuo; }

void Play(const std::string& name) {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio(name, false, 1, false);
}
void Still(engine::Rigidbody2D* body) {
  body->SetVelocity({0, 0});
  body->SetAngularVelocity(0);
}
}  // namespace

void ZhuaShouScript::Reflect(engine::TypeBuilder<ZhuaShouScript>& t) {
  t.Field("feiQiShuiChengLeave10", &ZhuaShouScript::feiQiShuiChengLeave10)
      .Field("followPlayerHelp", &ZhuaShouScript::followPlayerHelp)
      .Field("captainScript", &ZhuaShouScript::captainScript)
      .Field("fingerInputManager", &ZhuaShouScript::fingerInputManager)
      .Field("feiQiShuiChengManager", &ZhuaShouScript::feiQiShuiChengManager)
      .Field("ship", &ZhuaShouScript::ship)
      .Field("zhuaShou", &ZhuaShouScript::zhuaShou)
      .Field("ZhuaShou_Rigidbody2D", &ZhuaShouScript::ZhuaShou_Rigidbody2D)
      .Field("ZhuaShou_YuanXin", &ZhuaShouScript::ZhuaShou_YuanXin)
      .Field("ZhuaShou_SegmentHingeJoint2D", &ZhuaShouScript::ZhuaShou_SegmentHingeJoint2D)
      .Field("SegmentHelps", &ZhuaShouScript::SegmentHelps)
      .Field("angle", &ZhuaShouScript::angle)
      .Field("Segment0_ParentZhuaZi", &ZhuaShouScript::Segment0_ParentZhuaZi)
      .Field("Segment0_ParentSegment", &ZhuaShouScript::Segment0_ParentSegment)
      .Field("WaitEnd", &ZhuaShouScript::WaitEnd)
      .Field("AllEnd", &ZhuaShouScript::AllEnd)
      .Field("RetractTimeout", &ZhuaShouScript::RetractTimeout);
  // "SetWaitEnd" and "SetState" lead to separate FromScene methods, not to the methods of those
  // names that C++ callers use.
  t.Method("StratZhua", &ZhuaShouScript::StratZhua)
      .Method("AddFingerHandlers", &ZhuaShouScript::AddFingerHandlers)
      .Method("RemoveFingerHandlers", &ZhuaShouScript::RemoveFingerHandlers)
      .Method("SetWaitEnd", &ZhuaShouScript::SetWaitEndFromScene)
      .Method("SetState", &ZhuaShouScript::SetStateFromScene)
      .Method("RetractAfterDelay", &ZhuaShouScript::RetractAfterDelay)
      .Method("StartRetract", &ZhuaShouScript::StartRetract)
      .Method("QuickRetract", &ZhuaShouScript::QuickRetract)
      .Method("TapLock", &ZhuaShouScript::TapLock)
      .Method("TapIronCannon", &ZhuaShouScript::TapIronCannon);
}

// ---------------------------------------------------------------- arming and free taps

void ZhuaShouScript::StratZhua() { AddFingerHandlers(); }

void ZhuaShouScript::AddFingerHandlers() {
  // Subscribed once however often the stages and scene events arm it.
  if (subscribed_) return;
  // The flag takes Subscribe's result, so after a failed attempt a later call tries again.
  subscribed_ = FingerInputManager::Subscribe(fingerInputManager.Get(), this, &ZhuaShouScript::HandleFingerDown,
                                              &ZhuaShouScript::HandleFingerUp, "free shots stay off");
}

void ZhuaShouScript::RemoveFingerHandlers() {
  subscribed_ = false;
  FingerInputManager::Unsubscribe(fingerInputManager.Get(), this, &ZhuaShouScript::HandleFingerDown, &ZhuaShouScript::HandleFingerUp);
}

void ZhuaShouScript::HandleFingerDown(const engine::FingerEvent& finger) {
  engine::GameObject* under = engine::UICamera::Raycast(finger.Position());
  // Presses on UI and on cannons are left to their own click handlers; without this test a cannon
  // tap would also start a free shot.
  if (!under || under->CompareTag("UI") || under->CompareTag("ShuiChengTiePao")) return;
  if (m_state != State::Idle) return;
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) return;
  // The z given here is the distance from the camera at which the screen point is placed in the
  // world.
  engine::Vector3 point = cam->ScreenToWorldPoint({finger.Position().x, finger.Position().y, kAimDepth});
  // Points too close to the pivot or behind it are dropped, and the arm stays Idle.
  if (point.x < PivotPosition().x + kFreeTapMinOffsetX) return;
  point.z = 0;
  aimPoint_ = point;
  angle = AimAngle(engine::Vector2(point), engine::Vector2(PivotPosition()));
  RotateToAim();
  // Assigned directly, because SetState would call RotateToAim a second time.
  m_state = State::Zhuan;
}

// Empty because Subscribe and Unsubscribe take a press and a release handler as a pair; a shot
// starts on the press.
void ZhuaShouScript::HandleFingerUp(const engine::FingerEvent&) {}

// ---------------------------------------------------------------- aiming

float ZhuaShouScript::AimAngle(engine::Vector2 point, engine::Vector2 pivot) {
  return engine::Mathf::Clamp(BTool::Angle(point, pivot), kMinAngle, kMaxAngle);
}

float ZhuaShouScript::TurnSeconds(float a, float z) {
  // The pivot is turned to a local z of -a, which reads as 360 - a, so a + z - 360 is the angle
  // still to turn. With z = 350 and a = 40 that is 30 degrees, or 1 s; with a = 12 it is 2
  // degrees, raised to the 0.2 s minimum.
  return engine::Mathf::Clamp(std::fabs(a + z - 360) / kTurnSpeed, kMinTurn, kMaxTurn);
}

engine::Vector3 ZhuaShouScript::PivotPosition() const {
  return ZhuaShou_YuanXin ? ZhuaShou_YuanXin->GetTransform()->Position() : GetTransform()->Position();
}

// The checks shared by the three AimAt methods. onStart runs after both of them, so a refused aim
// has no side effects.
bool ZhuaShouScript::BeginAim(engine::GameObject* target, std::function<void()>& onStart) {
  if (m_state != State::Idle) return false;
  if (!target) {
    engine::Log::Warningf("ZhuaShouScript \"{}\": an aim without a target object is ignored", Name());
    return false;
  }
  if (onStart) onStart();
  return true;
}

void ZhuaShouScript::AimAtTarget(engine::GameObject* target, MuSuoScirpt* lock, std::function<void()> onStart) {
  if (!BeginAim(target, onStart)) return;
  // ConnectHinges reads the lock from the manager when the claw arrives, so it has to be stored
  // before the shot.
  if (FeiQiShuiChengManager* mgr = feiQiShuiChengManager.Get()) mgr->muSuoScirpt = lock;
  if (lock) lock->MarkTargeted();
  aimPoint_ = target->GetTransform()->Position();
  if (ZhuaShou* claw = zhuaShou.Get()) claw->targetPos = aimPoint_;
  // A target left of the pivot is out of the arm's range. The state stays Idle although onStart
  // has run, and TapLock reads that as an aim not taken, so the lock keeps its handler.
  if (aimPoint_.x < PivotPosition().x) return;
  angle = AimAngle(engine::Vector2(aimPoint_), engine::Vector2(PivotPosition()));
  RotateToAim();
  m_state = State::ZhuanTarget;
}

void ZhuaShouScript::AimAtIronCannon(engine::GameObject* target, std::function<void()> onStart) {
  if (!BeginAim(target, onStart)) return;
  // The target is the marker; the layer change goes to the object that carries it.
  if (engine::Transform* parent = target->GetTransform()->Parent()) parent->GetGameObject()->SetLayer(kTargetedCannonLayer);
  aimPoint_ = target->GetTransform()->Position();
  if (ZhuaShou* claw = zhuaShou.Get()) claw->targetPos = aimPoint_;
  if (aimPoint_.x < PivotPosition().x) return;
  angle = AimAngle(engine::Vector2(aimPoint_), engine::Vector2(PivotPosition()));
  RotateToAim();
  // This state fires with FireFree, so the claw reaches the cannon by flight and knocks it in its
  // collision handler, not through a tween.
  m_state = State::ZhuanTiePao;
}

void ZhuaShouScript::AimAtRopeLock(engine::GameObject* target, int holdKind, MuSuoScirpt* lock, std::function<void()> onStart) {
  if (!BeginAim(target, onStart)) return;
  // Kept until the turn is over, when Fire passes it to the claw to choose the length of the hold.
  holdKind_ = holdKind;
  if (lock) lock->MarkTargeted();
  aimPoint_ = target->GetTransform()->Position();
  if (ZhuaShou* claw = zhuaShou.Get()) claw->targetPos = aimPoint_;
  if (aimPoint_.x < PivotPosition().x) return;
  angle = AimAngle(engine::Vector2(aimPoint_), engine::Vector2(PivotPosition()));
  RotateToAim();
  m_state = State::ZhuanLaSuo;
}

void ZhuaShouScript::TapLock(MuSuoScirpt* lock) { shuicheng::TapLock(this, lock); }

void ZhuaShouScript::TapIronCannon(engine::GameObject* target) {
  // This takes the bare marker object, so it blocks the UI itself and does not go through
  // shuicheng::TapCannon, which needs a TiePaoScript.
  if (MgrTool* tool = App::GetMgrTool()) tool->BlockUiInput(shuicheng::kTapBlockSeconds);
  AimAtIronCannon(target);
}

void ZhuaShouScript::RotateToAim() {
  engine::GameObject* pivot = ZhuaShou_YuanXin.Get();
  engine::Transform* t = pivot ? pivot->GetTransform() : GetTransform();
  const float seconds = TurnSeconds(angle, t->LocalEulerAngles().z);
  // An earlier turn still running would fight the new one over the same rotation.
  engine::Tweens::Kill(t);
  engine::Tweens::LocalRotate(t, {0, 0, -angle}, seconds);
  // The delayed call cannot be cancelled, so it carries its number. If turn 5 starts while turn 4
  // is waiting, the callback of 4 finds turn_ at 5 and does nothing.
  const int turn = ++turn_;
  After(seconds, [this, turn] {
    if (turn_ == turn) OnRotated();
  });
}

void ZhuaShouScript::OnRotated() {
  State next;
  switch (m_state) {
    case State::Zhuan: next = State::Fire; break;
    case State::ZhuanTarget: next = State::FireTarget; break;
    case State::ZhuanTiePao: next = State::FireTiePao; break;
    case State::ZhuanLaSuo: next = State::FireLaSuo; break;
    default: return;
  }
  // Fire chooses the kind of launch from the turning state, so m_state may change only afterwards.
  // With the firing state set first, Fire would reach its default case and launch nothing.
  Fire();
  m_state = next;
}

// ---------------------------------------------------------------- firing

void ZhuaShouScript::Fire() {
  Play("player_robot_arm_shoot" + std::to_string(engine::Random::Range(1, 3)));
  for (auto& ref : SegmentHelps) {
    SegmentHelp* seg = ref.Get();
    if (!seg) continue;
    if (seg->m_Type == SegmentKind::End) continue;
    if (seg->m_Type == SegmentKind::Start) {
      engine::Transform* t = seg->GetTransform();
      // The start segment rides on the claw during the shot. It becomes kinematic and its hinge is
      // switched off, so that physics does not pull it away from the fixed pose set here; the
      // other segments turn dynamic and trail behind.
      if (engine::Transform* onClaw = Segment0_ParentZhuaZi.Get()) t->SetParent(onClaw, true);
      seg->SetKinematic();
      t->SetLocalPosition(kStartSegmentOnClaw);
      t->SetLocalEulerAngles({0, 0, 90});
      if (engine::HingeJoint2D* h = ZhuaShou_SegmentHingeJoint2D.Get()) h->SetEnabled(false);
    } else {
      seg->SetDynamic();
    }
  }
  // Time-outs still waiting for an earlier shot become void from here on.
  ++shot_;
  ZhuaShou* claw = zhuaShou.Get();
  if (!claw) {
    engine::Log::Warningf("ZhuaShouScript \"{}\": zhuaShou is not set; nothing is launched", Name());
    return;
  }
  // The speed grows with the distance, within limits: 5 units give 8, 12 units give 12 and 20
  // units give 15. Only FireFree uses it; the lock glides have their own speeds.
  claw->Power = engine::Mathf::Clamp(engine::Vector3::Distance(PivotPosition(), aimPoint_), kMinPower, kMaxPower);
  claw->targetPos = aimPoint_;
  switch (m_state) {
    case State::Zhuan:
    case State::ZhuanTiePao: claw->FireFree(); break;
    case State::ZhuanTarget: claw->FireAtTarget(); break;
    case State::ZhuanLaSuo: claw->FireAtRopeLock(holdKind_); break;
    default: break;
  }
}

// ---------------------------------------------------------------- states and hand-back

void ZhuaShouScript::SetState(State s) {
  if (s == m_state) return;
  switch (s) {
    case State::Idle:
      // Only the shot that ended a stage gives the boat back; every other return to rest keeps it.
      if (WaitEnd) {
        // Cleared before the hand-over, so one request hands the boat back once.
        WaitEnd = false;
        HandBack();
      }
      break;
    case State::Zhuan:
    case State::ZhuanTarget:
    case State::ZhuanTiePao:
    case State::ZhuanLaSuo: RotateToAim(); break;
    case State::Fire:
    case State::FireTarget:
    case State::FireTiePao:
    case State::FireLaSuo: Fire(); break;
    default: break;
  }
  m_state = s;
}

void ZhuaShouScript::SetWaitEnd(bool flag, std::function<void()> onSet) {
  WaitEnd = flag;
  // onSet runs after the flag is stored but before the rest check, so its effects are in place
  // when the boat is handed back at once.
  if (onSet) onSet();
  // Already at rest: no shot will come back to hand the boat over, so do it now.
  if (WaitEnd && m_state == State::Idle && !retracting_) {
    WaitEnd = false;
    HandBack();
  }
}

// With AllEnd set, the finale starts and the boat does not get its controls back; otherwise the
// player regains the boat.
void ZhuaShouScript::HandBack() {
  CaptainScript* captain = captainScript.Get();
  FollowPlayerHelp* camera = followPlayerHelp.Get();
  if (AllEnd) {
    if (captain) captain->Cheer();
    if (camera) camera->SetOnMove();
    engine::Behaviour* finale = feiQiShuiChengLeave10.Get();
    // The field is held as a plain Behaviour, so StartLeave is looked up by name through
    // reflection; it must be registered under exactly that name.
    const engine::MethodInfo* start = finale ? finale->GetType().FindMethod("StartLeave") : nullptr;
    if (start) start->invoke(finale, engine::ArgValue{});
    else engine::Log::Warningf("ZhuaShouScript \"{}\": feiQiShuiChengLeave10 has no StartLeave; the finale does not start", Name());
    return;
  }
  if (Ship* boat = ship.Get()) {
    boat->SetUserControl(true);
    boat->SetCarState(Ship::CarState::Inertia);
  }
  if (captain) captain->Cheer();
  if (camera) camera->SetOnMove();
}

// ---------------------------------------------------------------- reeling in

void ZhuaShouScript::RetractAfterDelay() {
  // The state is checked in StartRetract when the delay ends, not here, because it may have
  // changed by then.
  After(kRetractDelay, [this] { StartRetract(); });
}

void ZhuaShouScript::StartRetract() {
  // A late call after the claw is home (a second splash, a time-out) must not reel a chain at rest.
  if (retracting_ || !IsFiring(m_state)) return;
  StartRoutine(RetractRoutine());
}

void ZhuaShouScript::QuickRetract() {
  // The hinges are released before anything moves; otherwise the returning claw would drag the
  // lock along.
  if (ZhuaShou* claw = zhuaShou.Get()) claw->ReleaseLock();
  StartRoutine(QuickRetractRoutine());
}

// The shot number is passed by value, so the routine remembers which shot it watches.
void ZhuaShouScript::OnClawSettled() { StartRoutine(TimeoutRoutine(shot_)); }

engine::Routine ZhuaShouScript::TimeoutRoutine(int shot) {
  co_await engine::WaitForSeconds(RetractTimeout);
  // The wait may outlast the shot it was started for, so everything is checked again. A rope shot
  // is left out because its hold ends by itself in QuickRetract.
  if (shot != shot_ || retracting_ || !IsFiring(m_state) || m_state == State::FireLaSuo) co_return;
  engine::Log::Warningf("ZhuaShouScript \"{}\": the claw did not reach the water; reeling it in", Name());
  StartRetract();
}

// Reels the chain in one segment at a time, last to first, then brings the claw home and returns
// to Idle. The whole run takes the number of segments times kSegmentReelSeconds, plus 0.5 s for
// the claw and 1 s of rest. Objects are fetched again after a wait, since they may have been
// destroyed meanwhile.
engine::Routine ZhuaShouScript::RetractRoutine() {
  retracting_ = true;
  ZhuaShou* claw = zhuaShou.Get();
  engine::Rigidbody2D* clawBody = ZhuaShou_Rigidbody2D.Get();
  const int n = static_cast<int>(SegmentHelps.size());
  if (n > 0)
    if (SegmentHelp* first = SegmentHelps[0].Get()) {
      // Undoes what Fire did to the start segment. It needs its own parent back before the loop,
      // because StartLocalPosition is a local position.
      if (engine::Transform* home = Segment0_ParentSegment.Get()) first->GetTransform()->SetParent(home, true);
      if (engine::HingeJoint2D* h = ZhuaShou_SegmentHingeJoint2D.Get()) h->SetEnabled(true);
      first->SetDynamic();
    }
  if (claw) claw->ResetFlight();
  if (clawBody) {
    clawBody->SetBodyType(engine::RigidbodyType2D::Dynamic);
    clawBody->SetMass(kReeledClawMass);
    Still(clawBody);
  }

  for (int i = n - 1; i >= 0; --i) {
    SegmentHelp* seg = SegmentHelps[i].Get();
    if (seg) {
      // Frozen and kinematic, the segment follows its tween without physics pushing against it.
      if (seg->m_rigidbody2D) seg->m_rigidbody2D->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
      seg->SetKinematic();
      engine::Tweens::LocalMove(seg->GetTransform(), seg->StartLocalPosition, kSegmentReelSeconds);
    }
    // A third of the way home the claw lets go of what it carries.
    if (i == n / 3 && claw) {
      claw->ReleaseLock();
      claw->OpenJaws();
    }
    co_await engine::WaitForSeconds(kSegmentReelSeconds);
    // Sets the exact rest position, so that no tween remainder builds up over many shots.
    if ((seg = SegmentHelps[i].Get())) seg->GetTransform()->SetLocalPosition(seg->StartLocalPosition);
  }

  if ((clawBody = ZhuaShou_Rigidbody2D.Get())) {
    // The claw must be kinematic before its tweens start, or gravity would pull it off their path.
    clawBody->SetBodyType(engine::RigidbodyType2D::Kinematic);
    Still(clawBody);
  }
  if ((claw = zhuaShou.Get())) {
    engine::Tweens::LocalMove(claw->GetTransform(), {0, 0, 0}, kClawHomeSeconds);
    engine::Tweens::LocalRotate(claw->GetTransform(), {0, 0, 0}, kClawHomeSeconds);
  }
  co_await engine::WaitForSeconds(kClawHomeSeconds);

  for (auto& ref : SegmentHelps) {
    SegmentHelp* seg = ref.Get();
    if (!seg) continue;
    // The freeze from the loop has to go, or the segment could not move when the next shot makes
    // it dynamic.
    if (seg->m_rigidbody2D) seg->m_rigidbody2D->SetConstraints(engine::RigidbodyConstraints2D::None);
    seg->SetKinematic();
    seg->GetTransform()->SetEulerAngles({0, 0, kRestSegmentAngle});
  }
  if (engine::HingeJoint2D* h = ZhuaShou_SegmentHingeJoint2D.Get()) h->SetEnabled(true);
  onZhuZiBack.Invoke();
  Play("robot_fixed");
  co_await engine::WaitForSeconds(1);

  // Cleared before SetState, so code reached from the hand-back does not find a reel-in still
  // running.
  retracting_ = false;
  SetState(State::Idle);
}

// The short way home after a rope hold: all segments move together, and neither onZhuZiBack nor
// the final sound is triggered. It still ends in SetState, so a pending WaitEnd is honoured here
// too.
engine::Routine ZhuaShouScript::QuickRetractRoutine() {
  ZhuaShou* claw = zhuaShou.Get();
  engine::Rigidbody2D* clawBody = ZhuaShou_Rigidbody2D.Get();
  const int n = static_cast<int>(SegmentHelps.size());
  if (n > 0)
    if (SegmentHelp* first = SegmentHelps[0].Get()) {
      if (engine::Transform* home = Segment0_ParentSegment.Get()) first->GetTransform()->SetParent(home, true);
      first->SetDynamic();
    }
  // Lifts the FreezeAll that HoldRopeLock put on the claw.
  if (clawBody) clawBody->SetConstraints(engine::RigidbodyConstraints2D::None);
  if (engine::HingeJoint2D* h = ZhuaShou_SegmentHingeJoint2D.Get()) h->SetEnabled(true);
  if (claw) claw->ResetFlight();
  if (clawBody) clawBody->SetBodyType(engine::RigidbodyType2D::Dynamic);
  for (int i = n - 1; i >= 0; --i) {
    SegmentHelp* seg = SegmentHelps[i].Get();
    if (!seg) continue;
    seg->SetKinematic();
    // There is no wait inside the loop, so the tweens overlap: the first segment takes 0.5 s and
    // the others practically jump home.
    engine::Tweens::LocalMove(seg->GetTransform(), seg->StartLocalPosition, i == 0 ? 0.5f : 0.01f);
  }
  if (clawBody) Still(clawBody);
  if (claw) {
    engine::Tweens::LocalMove(claw->GetTransform(), {0, 0, 0}, kClawHomeSeconds);
    engine::Tweens::LocalRotate(claw->GetTransform(), {0, 0, 0}, kClawHomeSeconds);
  }
  co_await engine::WaitForSeconds(0.2);

  for (auto& ref : SegmentHelps) {
    SegmentHelp* seg = ref.Get();
    if (!seg) continue;
    seg->SetKinematic();
    seg->GetTransform()->SetEulerAngles({0, 0, kRestSegmentAngle});
  }
  // Fetched again because the pointer from before the wait may no longer be valid. Kinematic and
  // still, the claw then rests until the next shot.
  if ((clawBody = ZhuaShou_Rigidbody2D.Get())) {
    clawBody->SetBodyType(engine::RigidbodyType2D::Kinematic);
    Still(clawBody);
  }
  if (engine::HingeJoint2D* h = ZhuaShou_SegmentHingeJoint2D.Get()) h->SetEnabled(false);
  co_await engine::WaitForSeconds(0.2);
  SetState(State::Idle);
}

}  // namespace game
