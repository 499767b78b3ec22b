// Brings the player's boat into a world scene. Place one per world scene, with the boat, its
// captain, the start marker `StartEndPos` (a trigger collider 8 to 12 right of the camera's start)
// and the barrier `LeftLimit` (inactive, just left of the start). On the first frame the boat is
// put 2 units left of the screen's left edge at y `ship_y` and drives right by itself; when it
// touches the marker it coasts, the barrier comes up and the player has the boat.
//
// A scene whose marker is missing or has no trigger collider logs an error naming the scene and
// hands the boat over at once, so the boat never drives right for ever.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace game {

class CaptainScript;
class Ship;

class GameStartScript : public engine::Behaviour {
  ENGINE_COMPONENT(GameStartScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<GameStartScript>& t);

  // Depth of the boat's plane in front of the main camera.
  static constexpr float kPlaneDepth = 14;
  // How far left of the screen's left edge the boat starts.
  static constexpr float kStartOutside = 2;

  void Start() override;

  // The start marker's contact: a collider tagged "Ship" hands the boat to the player (once).
  void OnReachStart(engine::GameObject* owner, engine::Collider2D* other);

  // True once the player has been given the boat.
  bool HandedOver() const { return handedOver_; }

  engine::Ref<CaptainScript> captainScript;
  engine::Ref<Ship> ship;
  engine::Ref<engine::GameObject> LeftLimit;
  engine::Ref<engine::GameObject> StartEndPos;
  float ship_y = 7.19f;

 private:
  void HandOver();
  bool handedOver_ = false;
};

}  // namespace game
