/*
 * Moves a finale from boat to chest, with `move` marking the sail: StartLeave takes the boat over
 * and sets it, and FixedUpdate pushes while it is set, then clears it and calls the derived
 * class's Arrive. A missing boat or mark, at the start or halfway, leads to the same Arrive, so
 * the chest is reached either way. The derived class supplies the chest steps.
 */
#include "worlds/finale/SailingChestFinale.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/camera/FollowPlayer.h"
#include "gameplay/captain/CaptainScript.h"
#include "gameplay/ship/Ship.h"

namespace game {

void SailingChestFinale::Reflect(engine::TypeBuilder<SailingChestFinale>& t) {
  t.Field("captainScript", &SailingChestFinale::captainScript)
      .Field("ship", &SailingChestFinale::ship)
      .Field("targetPos", &SailingChestFinale::targetPos)
      .Field("move", &SailingChestFinale::move)
      .Method("StartLeave", &SailingChestFinale::StartLeave);
}

void SailingChestFinale::StartLeave() {
  if (started_) return;
  started_ = true;
  OnStartLeave();
  if (CaptainScript* captain = captainScript.Get()) captain->end = true;
  Ship* boat = ship.Get();
  engine::Transform* mark = targetPos.Get();
  if (!boat || !mark) {
    // Without a boat or a mark there is nothing to sail: open the chest where it stands, so the
    // world can still be won.
    engine::Log::Errorf("{} \"{}\": {} is not set; the chest starts without the sail", GetType().name, Name(),
                        boat ? "targetPos" : "ship");
    Arrive();
    return;
  }
  boat->SetCarState(Ship::CarState::MoveRight);
  boat->SetUserControl(false);
  // Replaces the MoveRight set just above, so for such a class AddForce in FixedUpdate is what
  // moves the boat.
  if (SailWithoutDrive()) boat->SetCarState(Ship::CarState::SystemControl);
  // The mark takes the boat's height and keeps its own x, so the arrival test is unaffected.
  mark->SetPosition({mark->Position().x, boat->GetTransform()->Position().y, 0});
  move = true;
}

void SailingChestFinale::FixedUpdate() {
  if (!move) return;
  Ship* boat = ship.Get();
  engine::Transform* mark = targetPos.Get();
  if (!boat || !mark) {
    engine::Log::Errorf("{} \"{}\": the boat or the mark went during the sail; the chest starts", GetType().name, Name());
    // Cleared before Arrive, or the next physics step would come here and run the arrival step
    // again.
    move = false;
    Arrive();
    return;
  }
  if (engine::Rigidbody2D* body = boat->ShipBody.Get()) body->AddForce({kPushForce, 0});
  // With the mark at x 50, a boat at 49.5 is pushed on and one at 49.8 has arrived.
  if (!HasArrived(boat->GetTransform()->Position().x, mark->Position().x)) return;
  move = false;
  boat->SetCarState(Ship::CarState::Inertia);
  Arrive();
}

void SailingChestFinale::ChestFraming(FollowPlayer* camera) {
  if (!camera) {
    engine::Log::Error("Finale: followPlayer is not set; the camera keeps its framing");
    return;
  }
  camera->AddPos = {0, 0, -14};
  camera->AddPosBool = true;
}

ENGINE_REGISTER_COMPONENT(SailingChestFinale)

}  // namespace game
