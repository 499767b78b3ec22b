// What the two boat cannons share: armed through the touch hub, a finger held down aims (the aim dots
// follow the arc to the clamped finger point and the barrel turns to the launch angle), lifting it
// fires: the firing animation, and half a second later a pooled shell launched toward the point where
// the finger was lifted, with the speed of the last aim step. One second after the launch the cannon
// is ready again.
//
//   None (disarmed) --AddFingerHandlers--> Idel --finger down--> Update (aiming) --finger up--> Fire
//   Fire --1 s after the launch--> Idel;  RemoveFingerHandlers --> None from any state.
//
// The launch does not look at the state: a shot whose finger was lifted just before disarming flies.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/FingerEvent.h"
#include "gameplay/touch/BoatTool.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace game {

class FingerInputManager;

class AimedCannon : public engine::Behaviour, public BoatTool {
  ENGINE_COMPONENT(AimedCannon, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<AimedCannon>& t);

  enum class GunState { None = 0, Idel = 1, Update = 2, Fire = 3 };

  GunState m_GunState = GunState::None;
  engine::Ref<FingerInputManager> fingerInputManager;
  // The muzzle: the shell starts at its position and rotation.
  engine::Ref<engine::GameObject> GunPosParent;
  // Speed handed to the shell; every aim step recomputes it.
  float ShotSpeed = 10;
  float MoveSpeed = 0;  // designer-set, not read
  // The barrel, turned to the launch angle.
  engine::Ref<engine::GameObject> GunPosZhuanDong;
  // Gravity of the preview (world units per second squared).
  float g = -10;
  // The aim dots, from the cannon outwards, and their sprites (same order and length).
  std::vector<engine::Ref<engine::GameObject>> nodes;
  std::vector<engine::Ref<engine::SpriteRenderer>> nodes_sprite;
  engine::Ref<engine::SkeletonAnimation> gunAnim;
  // Aim point, z always 0.
  engine::Vector3 targetpos;
  float flightTime = 0;
  engine::Vector3 launchVelocity;

  // Arm: Idel, then subscribe to the hub's finger down and up.
  void AddFingerHandlers();
  // Disarm: None, then unsubscribe.
  void RemoveFingerHandlers();
  GunState GetGunState() const { return m_GunState; }
  // Runs the new state's entry action, then stores it; the same state again does nothing.
  void SetGunState(GunState s);

  void HandleFingerDown(const engine::FingerEvent& finger);
  void HandleFingerUp(const engine::FingerEvent& finger);

  void Update() override;

  // The preview for the current finger (first finger, else the pointer): clamps the aim point, sets
  // ShotSpeed, flightTime and launchVelocity, lays the dots along the arc and turns the barrel.
  void UpdateAim();
  // The same preview for a given screen point (what UpdateAim does with the finger's).
  void AimAtScreenPoint(engine::Vector2 screen);
  // Fades every aim dot out over 1 s.
  void FadeOutAimDots();

  // Lays the dots along the arc from `p` with launch velocity `v` over `flight` seconds and turns the
  // barrel (when set) to the launch angle.
  static void LayPreview(engine::Vector3 p, engine::Vector3 v, float flight, float g,
                         const std::vector<engine::Ref<engine::GameObject>>& dots, engine::GameObject* barrel);

  // Where a screen point lies in the play plane as the cannons see it: the world point at depth 14
  // in front of the main camera, z set to 0. False without a main camera.
  static bool ScreenToAimPoint(engine::Vector2 screen, engine::Vector3& out);

  // How far right of the cannon the aim point must lie, the template of its shell, its idle loop.
  virtual float MinAimOffsetX() const = 0;
  virtual std::string ShellTemplate() const = 0;
  virtual std::string IdleAnimation() const = 0;
  // The speed handed to the shell for an aim point at 2D distance d: half of it, or held in a range.
  virtual float AimSpeed(float distance2D) const { return 0.5f * distance2D; }

 protected:
  // The barrel at rest, every frame while disarmed.
  virtual void RestBarrel() = 0;
  void Launch();
  void ReturnToIdel();
  void FadeDots(float alpha, float seconds);

 private:
  bool warnedNoCamera_ = false;

 protected:
  void OnArm() override {
    AddFingerHandlers();
  }
  void OnDisarm() override {
    RemoveFingerHandlers();
  }
};

}  // namespace game
