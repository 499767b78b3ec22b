// The sea cave's laser gun. Armed through the touch hub, a tap ahead of the boat turns the gun toward
// it; once turned it shoots a beam that follows the pointer while the finger stays down. Every frame
// the beam is a 2D ray from the muzzle: the nearest hit ends it, and a hit tagged "BaoShi" is told it
// is lit (LightEven::OnBeamHit) until the beam leaves it (LightEven::OnBeamLeave). The gun does no
// reflection itself; mirrors and gems carry the beam on.
//
//   None --SetState(Idle)--> Idle --tap--> Zhuan --turned, not jammed--> Fire
//   Zhuan/Fire --finger up--> Wait --0.2 s--> Idle;  SetCanNotFire(true) --> CanNotFire
//   SetCanNotFire(false) in CanNotFire --> Idle;  RemoveFingerHandlers --> None
//
// Taps convert to world points at depth 10; the pointer followed while firing at depth 14.
#pragma once
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/input/FingerEvent.h"
#include "engine/physics/RaycastHit2D.h"
#include "gameplay/touch/BoatTool.h"

namespace engine {
class GameObject;
class LineRenderer;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class FingerInputManager;
class LightEven;
class LineRendererTool;

class JiGuangPaoScript : public engine::Behaviour, public BoatTool {
  ENGINE_COMPONENT(JiGuangPaoScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<JiGuangPaoScript>& t);

  enum class State { None = 0, Idle = 1, Zhuan = 2, Fire = 3, Wait = 4, CanNotFire = 5 };
  using StartFireHandler = engine::Event<>;
  using StopFireHandler = engine::Event<>;

  engine::Ref<FingerInputManager> fingerInputManager;
  float angle = 0;
  float force = 0;     // designer-set, not read
  float fireTime = 0;  // reset on None and Idle
  bool CanNotFire = false;
  engine::Ref<engine::GameObject> Target;        // marker at the beam's end
  engine::Ref<engine::GameObject> StartPos;      // muzzle
  engine::Ref<engine::GameObject> DirectionPos;  // a point ahead of the muzzle
  engine::Ref<engine::LineRenderer> lineRenderer;
  float speed = 0;  // designer-set, not read
  engine::Ref<LineRendererTool> lineRendererTool;
  engine::Ref<engine::SkeletonAnimation> beamAnim;
  engine::Ref<engine::GameObject> hitObj;
  engine::Ref<LightEven> HitObjBaoShi;
  State m_state = State::None;
  StartFireHandler onStartFire;
  StopFireHandler onStopFire;
  engine::TweenHandle rotateTween;
  engine::Vector3 tapPoint;
  engine::Vector3 beamDirection;
  engine::Vector3 beamEnd;
  std::vector<engine::RaycastHit2D> beamHits;

  void AddFingerHandlers();
  void StratZhua() { AddFingerHandlers(); }
  // Disarms (None) first, then unsubscribes.
  void RemoveFingerHandlers();
  State GetState() const { return m_state; }
  void SetState(State s);
  void SetStateNumber(int s) { SetState(static_cast<State>(s)); }
  void SetCanNotFire(bool blocked);
  engine::GameObject* GetHitObj() const { return hitObj.Get(); }

  void HandleFingerDown(const engine::FingerEvent& finger);
  void HandleFingerUp(const engine::FingerEvent& finger);

  void Start() override;
  void Update() override;

  // One beam cast and its receiver calls (what every firing frame does after following the pointer).
  void UpdateBeam();
  // Remembers the object the beam rests on. The gun's own object is never taken: a muzzle inside the
  // gun's collider would otherwise lock the beam onto the gun for good.
  void SetHitObj(engine::GameObject* obj);

  // The beam's length when it hits nothing, and how far the ray looks.
  static constexpr float kBeamShowLength = 30;
  static constexpr float kRayLength = 100;

 private:
  bool IsOwnPart(engine::GameObject* obj) const;
  void RotateToAim();
  void OnRotated();
  void FollowPointer();
  void RestBarrel();
  void LeaveReceiver();
  bool ScreenToPlane(engine::Vector2 screen, float depth, engine::Vector3& out);
  engine::Routine BeamOnNextFrame();
  engine::Routine BeamOffNextFrame();
  engine::Routine ClearGemLightNextFrame();
  engine::Routine LaserShotSound();
  void StopLaserShotSound();

  engine::RoutineHandle shotSound_;
  bool warnedNoCamera_ = false;
  bool warnedNoMuzzle_ = false;
  bool warnedNoReceiver_ = false;

 protected:
  void OnArm() override {
    AddFingerHandlers();
    SetState(State::Idle);
  }
  void OnDisarm() override {
    RemoveFingerHandlers();
  }
};

}  // namespace game
