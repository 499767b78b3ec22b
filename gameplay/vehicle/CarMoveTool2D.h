// A two-wheeled vehicle with the boat's tap control and drive states, driven by wheel torque instead
// of a hull force. It can swim (water mode: small torque plus a push on each wheel), brakes by
// locking its wheels, and rights itself when tipped past 45 degrees. Unlike the boat, a tap against
// the direction of travel at 3 units per second or more brakes.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/FingerEvent.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class Collider2D;
}  // namespace engine

namespace game {

class FingerInputManager;

class CarMoveTool2D : public engine::Behaviour {
  ENGINE_COMPONENT(CarMoveTool2D, engine::Behaviour)
 public:
  enum class CarState { Inertia = 0, MoveLeft = 1, MoveRight = 2, Brake = 3, SystemControl = 4 };
  static void Reflect(engine::TypeBuilder<CarMoveTool2D>& t);

  // The hooks run before the state is stored.
  void SetCarState(CarState n);
  CarState GetCarState() const { return m_carState; }
  void SetUserControl(bool on);
  bool IsUserControl() const { return m_UserControl; }
  void AddFingerHandlers();
  void RemoveFingerHandlers();
  void SetBlockLeft(bool b);
  bool GetBlockLeft() const { return blockLeft; }
  void SetBlockRight(bool b);
  bool GetBlockRight() const { return blockRight; }
  // OnForceStop, the chassis' positive x and y speeds limited to 10, then the wheels locked.
  void ForceStop();
  // Freezes both wheels' rotation.
  void DealBrake();

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // For tests and taps injected by scripts.
  void HandleFingerDown(const engine::FingerEvent& e);
  void HandleFingerUp(const engine::FingerEvent& e);

  engine::Ref<engine::GameObject> com2d;
  engine::Ref<engine::Rigidbody2D> carBody;
  engine::Ref<engine::Rigidbody2D> frontWheel;
  engine::Ref<engine::Rigidbody2D> backWheel;
  float driveSpeed = 8;
  bool noAudio = false;
  float m_CarDynamic = 200;
  engine::Ref<FingerInputManager> fingerInputManager;
  int32_t CurrentSpeedInKmph = 0;
  bool m_UserControl = false;
  bool blockLeft = false;
  bool blockRight = false;
  float speed_CarFoce = 0;
  bool isFoce = false;
  bool isWater = false;
  CarState m_carState = CarState::Inertia;
  // Scene documents may hand the vehicle to the player at start (no code in the game does).
  bool controlAtStart = false;

 protected:
  virtual void OnMove() {}
  virtual void OnInertia() {}
  virtual void OnBrake() {}
  virtual void OnForceStop() {}

 private:
  void EnterInertia();
  void EnterMove();
  void EnterBrake();
  void BrakeWheels();
  void Brake();
  void Drive(CarState s);
  void StartSound(const char* routine);
  void SetCarStateNumber(int n) { SetCarState(static_cast<CarState>(n)); }
};

// A trigger area that blocks the vehicle's left or right drive while the player is inside it.
class DirectionControlTool : public engine::Behaviour {
  ENGINE_COMPONENT(DirectionControlTool, engine::Behaviour)
 public:
  enum class DirectionType { left = 0, right = 1 };
  static void Reflect(engine::TypeBuilder<DirectionControlTool>& t);
  engine::Ref<CarMoveTool2D> carMoveTool2D;
  DirectionType m_directonType = DirectionType::left;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  void Block(engine::Collider2D* other, bool on);
};

}  // namespace game
