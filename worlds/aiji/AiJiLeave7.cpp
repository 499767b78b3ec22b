/*
 * A ghost ship appears, is pushed towards the boat by physics and rams it once. StartLeave()
 * starts the routine and subscribes to the ship's collisions; the routine sets pushing_,
 * FixedUpdate() applies force while it is set, and the first contact with the boat clears it. As
 * EndLeave() is empty, the collision handler schedules the clean-up itself.
 */
#include "worlds/aiji/AiJiLeave7.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/captain/CaptainScript.h"
#include "gameplay/ship/DaPaoShipScript.h"
#include "worlds/aiji/AiJiTools.h"
#include "core/App.h"
#include "core/GameTags.h"
#include "core/MgrAudio.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "gameplay/relays/Collider2DEvent.h"

namespace game {

void AiJiLeave7::Reflect(engine::TypeBuilder<AiJiLeave7>& t) {
  t.Field("skeletonAnimation", &AiJiLeave7::skeletonAnimation)
      .Field("YouLingShip", &AiJiLeave7::YouLingShip);
  t.RoutineMethod("GhostShipRoutine", &AiJiLeave7::GhostShipRoutine);
}

void AiJiLeave7::StartLeave() {
  engine::Rigidbody2D* ghost = YouLingShip.Get();
  if (!ghost) {
    engine::Log::Errorf("AiJiLeave7 \"{}\": YouLingShip is not set; no ghost ship", Name());
    return;
  }
  StartRoutine(GhostShipRoutine());
  // The collision happens on the ghost ship's object, not on this one, so a relay there passes it
  // on to OnGhostCollide().
  if (Collider2DEvent* relay = Collider2DEvent::Get(ghost->GetGameObject()))
    relay->Event_ColliderEnter2D.Add(this, &AiJiLeave7::OnGhostCollide);
}

engine::Routine AiJiLeave7::GhostShipRoutine() {
  if (engine::Rigidbody2D* ghost = YouLingShip.Get()) ghost->GetGameObject()->SetActive(true);
  if (engine::SkeletonAnimation* anim = skeletonAnimation.Get()) anim->SetAnimation(0, "chuxian", false);
  co_await engine::WaitForSeconds(0.5);
  aiji::PlayOnce("ghost_ship_whoosh");
  // References are fetched again after the wait, because the objects may have gone in the
  // meantime.
  if (engine::SkeletonAnimation* anim = skeletonAnimation.Get()) anim->SetAnimation(0, "xingshi", true);
  // The boat's constraints are lifted so that the ram can shove it.
  if (DaPaoShipScript* boat = Boat())
    if (engine::Rigidbody2D* body = boat->ShipBody.Get()) body->SetConstraints(engine::RigidbodyConstraints2D::None);
  // Set last, so the ship gets no force until its appearance is over and the boat can move.
  pushing_ = true;
}

void AiJiLeave7::FixedUpdate() {
  if (!pushing_) return;
  engine::Rigidbody2D* ghost = YouLingShip.Get();
  // Speed is compared without its sign because the ship moves towards negative x: at -9 it is
  // still pushed, at -10 it is not. This only withholds force; it does not clamp the velocity.
  if (ghost && std::fabs(ghost->Velocity().x) < kTopSpeed) ghost->AddForce({kPushForce, 0});
}

void AiJiLeave7::OnGhostCollide(engine::GameObject*, const engine::Collision2D& c) {
  engine::Collider2D* other = c.Collider();
  // hit_ limits the ram to one, even if the bodies touch again, and the tag ignores contacts with
  // anything but the boat.
  if (hit_ || !other || !other->CompareTag(GameTags::Ship)) return;
  aiji::PlayOnce("ghost_ship_hit");
  pushing_ = false;
  hit_ = true;
  if (DaPaoShipScript* boat = Boat())
    if (engine::Rigidbody2D* body = boat->ShipBody.Get()) {
      // Clearing the velocity first makes the knock-back the same however fast the boat was
      // moving; the impulse alone would only be added to its speed.
      body->SetVelocity({0, 0});
      body->AddForce({kRamImpulse, 0}, engine::ForceMode2D::Impulse);
    }
  if (CaptainScript* captain = captainScript.Get()) captain->ShoutAngry();
  if (engine::SkeletonAnimation* anim = skeletonAnimation.Get()) {
    anim->GetGameObject()->SetActive(true);
    anim->SetAnimation(0, "xiaoshi", false);
    anim->GetGameObject()->SetLayer(9);
  }
  After(1.6f, [this] {
    if (engine::Rigidbody2D* ghost = YouLingShip.Get()) ghost->GetGameObject()->SetActive(false);
    // This timer starts inside the first one, so the stage object is destroyed 4.6 s after the
    // hit: 1.6 s until the ship is hidden, then 3 s more.
    After(3, [this] { engine::Destroy(GetGameObject()); });
  });
}

ENGINE_REGISTER_COMPONENT(AiJiLeave7)

}  // namespace game
