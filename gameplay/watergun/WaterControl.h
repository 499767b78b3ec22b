// The water-ship boat's water gun. Armed by a stage (AddFingerHandlers, then SetGunState(Idel)), a
// finger held down sprays toward the finger: the aim marker jumps to the finger and then follows it,
// the spawner's launch velocity follows the marker and the barrel turns with that velocity. Lifting
// the finger stops the spray; disarmed, the barrel and marker drift back to rest.
//
//   None --stage arms--> Idel --finger down--> Fire --finger up--> Idel;  RemoveFingerHandlers -> None
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/FingerEvent.h"
#include "gameplay/touch/BoatTool.h"

namespace game {

class FingerInputManager;
class Water2D_Spawner;

enum class WaterGunState { None = 0, Idel = 1, Fire = 2 };

class WaterControl : public engine::Behaviour, public BoatTool {
  ENGINE_COMPONENT(WaterControl, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<WaterControl>& t);

  static constexpr float kAimDepth = 14;
  static constexpr float kRestAngle = 10;
  static constexpr engine::Vector3 kRestMarker{16.5f, -1.76f, 0};

  void SetGunState(WaterGunState s);
  WaterGunState GetGunState() const { return waterGunState; }
  void AddFingerHandlers();
  void RemoveFingerHandlers();
  void OnWaterFingerDown(const engine::FingerEvent& finger);
  void OnWaterFingerUp(const engine::FingerEvent& finger);

  void Update() override;

  // Finger down: the marker jumps to the screen point; the barrel takes the launch angle.
  void AimAtPointer(engine::Vector2 screen);
  // In Fire, each frame: the marker eases toward the current finger.
  void UpdateAim();
  // In None, each frame: barrel and marker drift back to rest.
  void RestBarrel();

  engine::Ref<engine::GameObject> ParticleTarget;
  engine::Ref<Water2D_Spawner> spawner;
  engine::Ref<FingerInputManager> fingerInputManager;
  engine::Ref<engine::GameObject> TrsCamera;
  float timer = 0;       // not read
  float ToFireTime = 0;  // not read
  bool mIsDownFinger = false;
  engine::Vector2 mScreenPos;
  engine::Ref<engine::GameObject> mGo;
  float AngularSpeed = 1;
  engine::Vector3 targetpos;
  float angle = 0;
  WaterGunState waterGunState = WaterGunState::None;

 private:
  bool ScreenToAim(engine::Vector2 screen, engine::Vector3& out);
  void TurnBarrel();
  bool warnedCamera_ = false;

 protected:
  void OnArm() override {
    AddFingerHandlers();
    SetGunState(WaterGunState::Idel);
  }
  void OnDisarm() override {
    RemoveFingerHandlers();
  }
};

}  // namespace game
