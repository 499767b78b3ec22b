// The seabed's electromagnetic gun. Armed through the touch hub, a tap ahead of the boat (at least
// 3 units right of the gun) turns the gun toward it; once turned it pushes with its area effector,
// whose force ramps up while the finger stays down, and spits a pooled "diancidan" pulse every 0.2 s
// for show. Lifting the finger stops the push. The seabed tower jams it with SetCanNotFire.
//
//   None/Idle --tap--> Zhuan --turned--> Fire --finger up--> Wait --0.2 s--> Idle
//   SetCanNotFire(true) --> CanNotFire from any state; SetCanNotFire(false) --> Idle from any state
//
// Taps convert to world points at depth 10 in front of the main camera.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/FingerEvent.h"
#include "gameplay/touch/BoatTool.h"

namespace engine {
class AreaEffector2D;
class GameObject;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class CaptainScript;
class FingerInputManager;

class DianCiPaoScript : public engine::Behaviour, public BoatTool {
  ENGINE_COMPONENT(DianCiPaoScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<DianCiPaoScript>& t);

  enum class State { None = 0, Idle = 1, Zhuan = 2, Fire = 3, Wait = 4, CanNotFire = 5 };
  using StartFireHandler = engine::Event<>;
  using StopFireHandler = engine::Event<>;

  engine::Ref<FingerInputManager> fingerInputManager;
  engine::Ref<engine::GameObject> GunPos;  // where pulses appear
  float foce = 0;                          // designer-set, not read
  engine::Vector3 tapPoint;
  float angle = 0;
  float force = 0;  // designer-set, not read
  float fireTime = 0;
  engine::Ref<engine::AreaEffector2D> areaEffector2D;
  bool CanNotFire = false;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;  // designer-set, not read
  engine::Ref<CaptainScript> captainScript;
  engine::Ref<engine::SkeletonAnimation> diancipaoAnim;
  State m_state = State::None;
  StartFireHandler onStartFire;
  StopFireHandler onStopFire;

  void AddFingerHandlers();
  void StratZhua() { AddFingerHandlers(); }
  // Unsubscribes; the state stays as it is.
  void RemoveFingerHandlers();
  State GetState() const { return m_state; }
  void SetState(State s);
  void SetStateNumber(int s) { SetState(static_cast<State>(s)); }
  void SetCanNotFire(bool jammed);

  void HandleFingerDown(const engine::FingerEvent& finger);
  void HandleFingerUp(const engine::FingerEvent& finger);

  void Update() override;
  void SpawnPulse();

  static constexpr float kPulseSeconds = 0.2f;
  static constexpr float kRampTo = 200;
  static constexpr float kRampPerSecond = 100;

 private:
  void RotateToAim();
  void OnRotated();
  void RestBarrel();
  void StartFireSound();
  void StopFireSound();
  void SetForce(float f);
  void PlayGun(const char* name, bool loop);

 protected:
  void OnArm() override {
    AddFingerHandlers();
    SetState(State::Idle);
  }
  void OnDisarm() override {
    RemoveFingerHandlers();
    SetState(State::None);
  }
};

// A pulse of the gun: flies along its own -x at `speed`; parked in the pool it rests its animation.
class DianCiPao : public engine::Behaviour {
  ENGINE_COMPONENT(DianCiPao, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<DianCiPao>& t);

  float speed = 8;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  // Seconds a pulse flies before it goes back to the pool (the scene has nothing to stop it).
  float lifeTime = 1.5f;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float age_ = 0;
};

}  // namespace game
