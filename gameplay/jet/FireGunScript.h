// A small turret that turns toward the finger while it is down and rests where it was when the finger
// lifts. It arms itself when it starts. FireRDScript is its inert companion holding an animation.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/FingerEvent.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class FingerInputManager;

enum class WaterGunState { None = 0, Idel = 1, Fire = 2 };

class FireGunScript : public engine::Behaviour {
  ENGINE_COMPONENT(FireGunScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<FireGunScript>& t);

  engine::Ref<FingerInputManager> fingerInputManager;
  WaterGunState waterGunState = WaterGunState::None;
  engine::Vector3 targetpos;
  // Bearing of the finger from the turret, degrees clockwise from straight up, [0, 360].
  float angle = 0;

  void AddFingerHandlers();
  void RemoveFingerHandlers();
  void SetGunState(WaterGunState s) {
    if (s != waterGunState) waterGunState = s;
  }
  WaterGunState GetGunState() const { return waterGunState; }
  void HandleFingerDown(const engine::FingerEvent& finger);
  void HandleFingerUp(const engine::FingerEvent& finger);

  // The z rotation that points the turret's up axis at a bearing: the bearing runs clockwise and
  // rotations counter-clockwise, so it is negated (applied as is, the turret would face away from a
  // finger on either side).
  static float TurnFor(float bearing) { return -bearing; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool Bearing(engine::Vector2 screen);
  void AimAtPointer(engine::Vector2 screen);
  void UpdateAim();
};

class FireRDScript : public engine::Behaviour {
  ENGINE_COMPONENT(FireRDScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<FireRDScript>& t);
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  void Start() override {}
  void Play() {}
};

}  // namespace game
