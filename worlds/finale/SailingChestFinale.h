// A finale that sails the boat to the chest: StartLeave takes the boat from the player and pushes
// it right every physics step until it reaches the mark `targetPos` (only its x counts), then
// lets it coast and runs the class's arrival step. Every finale but the seabed's derives from it.
//
// The boat has arrived once its x is at or past the mark less 0.3, so a boat that crosses the
// window between two steps, or starts right of the mark, still reaches the chest. StartLeave runs
// once: the last stage's goal may call it again.
#pragma once
#include "engine/core/Object.h"
#include "gameplay/steering/TriggerEnterTargetPos.h"
#include "worlds/finale/TreasureChestFinale.h"

namespace engine {
class Transform;
}

namespace game {

class CaptainScript;
class FollowPlayer;
class Ship;

class SailingChestFinale : public TreasureChestFinale {
  ENGINE_COMPONENT(SailingChestFinale, TreasureChestFinale)
 public:
  static void Reflect(engine::TypeBuilder<SailingChestFinale>& t);

  static constexpr float kPushForce = 100;
  // The stage triggers' arrival rule.
  static bool HasArrived(float boatX, float markX) { return TriggerEnterTargetPos::HasArrived(boatX, markX); }

  void StartLeave();
  bool Started() const { return started_; }
  void FixedUpdate() override;

  engine::Ref<CaptainScript> captainScript;
  engine::Ref<Ship> ship;
  engine::Ref<engine::Transform> targetPos;
  // The boat is being pushed to the mark.
  bool move = false;

 protected:
  // The class's own start steps (sparkle, framing), run first.
  virtual void OnStartLeave() {}
  // True when the boat sails without its own drive (SystemControl): only the push moves it.
  virtual bool SailWithoutDrive() const { return false; }
  // The class's arrival step.
  virtual void Arrive() = 0;
  // The chest framing of the worlds that pull the camera back: AddPos (0, 0, -14).
  static void ChestFraming(FollowPlayer* camera);

 private:
  bool started_ = false;
};

}  // namespace game
