// The usual start of a stage: a trigger area in front of it. When the boat enters, it takes control
// from the player, pushes the boat right until it has reached its mark, brakes it there and raises
// the scene-bound events (typically bound to the stage script's StartLeave).
//
// The boat has arrived once its x is at or past the mark less 0.3, so a boat that crossed the window
// between two steps, or that started right of the mark, stops at once instead of being pushed for
// ever. The boat is left braked and without control; the stage decides when to hand it back.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"

namespace engine {
class Collider2D;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Ship;

class TriggerEnterTargetPos : public engine::Behaviour {
  ENGINE_COMPONENT(TriggerEnterTargetPos, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<TriggerEnterTargetPos>& t);

  // How close (in x) to the mark counts as arrived.
  static constexpr float kArriveWindow = 0.3f;
  // Push added to the boat every physics step on the way to the mark.
  static constexpr float kPushForce = 100;

  // True once the boat is at or past the window before the mark.
  static bool HasArrived(float boatX, float markX) { return boatX >= markX - kArriveWindow; }

  void Awake() override;
  void FixedUpdate() override;

  engine::Ref<Ship> ship;
  // The mark: its x is where the boat stops.
  engine::Ref<engine::Transform> targetPos;
  float speed = 0;  // not read
  // The boat is being pushed to the mark.
  bool move = false;
  // Remove the trigger's object one second after the arrival.
  bool isDestroy = true;
  engine::SceneEvent m_startevent;
  engine::SceneEvent m_event;

 private:
  void OnShipEnter(engine::GameObject* owner, engine::Collider2D* other);
};

}  // namespace game
