// The player's boat: a rigid body floating on the level's water, driven sideways by a constant force
// while its drive state says so. Taps left and right of the boat choose the direction (while the
// player has control); level scripts and steering triggers take control away, set states and push
// `ShipBody` directly. Each world's boat derives from it and gives the states sound and life through
// the five hooks.
//
// Drive states: Inertia (coasting), MoveLeft, MoveRight, Brake, SystemControl (a script moves the
// boat; no drive force). A repeated state, flag or control value is ignored.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/FingerEvent.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace game {

class FingerInputManager;
class SurfaceWavaHelp;

class Ship : public engine::Behaviour {
  ENGINE_COMPONENT(Ship, engine::Behaviour)
 public:
  enum class CarState { Inertia = 0, MoveLeft = 1, MoveRight = 2, Brake = 3, SystemControl = 4 };

  static void Reflect(engine::TypeBuilder<Ship>& t);

  // Changes the drive state: bow waves, the hook, then the state's entry step (drag, constraints, a
  // sound routine by name). The state is stored before the hook runs.
  void SetCarState(CarState n);
  CarState GetCarState() const { return m_carState; }

  // Subscribes (on) or unsubscribes (off) the tap handlers; nothing when unchanged.
  void SetUserControl(bool on);
  bool IsUserControl() const { return m_UserControl; }
  // Subscribe / unsubscribe the tap handlers to the hub, without looking at m_UserControl: calling
  // AddFingerHandlers twice subscribes twice.
  void AddFingerHandlers();
  void RemoveFingerHandlers();

  // Blocking left (the boat touches the left screen edge) forces Brake without hook or entry step
  // and limits the speed (ForceStop). Blocking right brakes hard (DealBrake).
  void SetBlockLeft(bool b);
  bool GetBlockLeft() const { return blockLeft; }
  void SetBlockRight(bool b);
  bool GetBlockRight() const { return blockRight; }

  // OnForceStop, then x and y velocity limited to at most 10 (negative values are left), drag 3.
  void ForceStop();
  // Drag becomes breakDrag and the body's x is frozen. Also run by name 0.5 s after a brake.
  void DealBrake();
  void BrakeNow() { DealBrake(); }

  // "item_collect" once and the bubble burst on PaoPao shrinking to nothing in 0.2 s.
  void PlayCollectEffect();
  // An item landed in the boat (the pick-up tool calls it); nothing here.
  virtual void OnItemArrived() {}

  // Reads the boat's drive inputs: tap power decay (per frame) and drive force and tilt (per step).
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

  // ---- Designer fields and state, as the level scripts know them ----
  engine::Ref<engine::GameObject> com2d;
  engine::Ref<engine::Rigidbody2D> ShipBody;
  // Horizontal speed above which the drive force is no longer added.
  float driveSpeed = 0;
  // No sound routine is started by the entry steps.
  bool noAudio = false;
  float m_ShipFoce = 500;
  engine::Ref<FingerInputManager> fingerInputManager;
  // |velocity| x 3.6, truncated; refreshed every physics step.
  int32_t CurrentSpeedInKmph = 0;
  bool m_UserControl = false;
  bool blockLeft = false;
  bool blockRight = false;
  // Tap power: 100 for a first tap, +20 (up to 200) for a tap while it is still at least 80;
  // decays at 150 per second after the last release.
  float speed_CarFoce = 0;
  // A finger is down.
  bool isFoce = false;
  engine::Ref<engine::GameObject> PaoPao;
  engine::Ref<SurfaceWavaHelp> LeftWava;
  engine::Ref<SurfaceWavaHelp> RightWava;
  // Hull angle (degrees) the tilt torque aims for while driving, within [-5, 5].
  float Targetangle = 0;
  float breakDrag = 0;
  CarState m_carState = CarState::Inertia;

 protected:
  // Hooks for the world's boats; empty here. They run after the state is stored and before the
  // state's entry step.
  virtual void OnMove() {}
  virtual void OnInertia() {}
  virtual void OnBrake() {}
  virtual void OnForceStop() {}
  virtual void OnSystemControl() {}

 private:
  void HandleFingerDown(const engine::FingerEvent& e);
  void HandleFingerUp(const engine::FingerEvent& e);
  void EnterInertia();
  void EnterMove();
  void EnterBrake();
  void AddDriveForce(float f);
  void SetWaveActive(const engine::Ref<SurfaceWavaHelp>& wave, bool on, const char* field);
  void StartSound(const char* routine);
  // The hull's angle about the screen axis in (-180, 180].
  float HullAngle() const;
  // Scene documents and bound events give states as numbers.
  void SetCarStateNumber(int n) { SetCarState(static_cast<CarState>(n)); }
};

}  // namespace game
