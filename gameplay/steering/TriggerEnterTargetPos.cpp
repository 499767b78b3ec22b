/*
 * Works in two phases: a relay event prepares the boat and the mark, then the physics step pushes
 * until arrival. The move flag links them: the entry handler sets it, and FixedUpdate clears it on
 * arrival or when the boat or the mark is gone.
 */
#include "gameplay/steering/TriggerEnterTargetPos.h"

#include "core/GameTags.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/relays/Collider2DEvent.h"
#include "gameplay/ship/Ship.h"

namespace game {

void TriggerEnterTargetPos::Reflect(engine::TypeBuilder<TriggerEnterTargetPos>& t) {
  t.Field("ship", &TriggerEnterTargetPos::ship)
      .Field("targetPos", &TriggerEnterTargetPos::targetPos)
      .Field("speed", &TriggerEnterTargetPos::speed)
      .Field("move", &TriggerEnterTargetPos::move)
      .Field("isDestroy", &TriggerEnterTargetPos::isDestroy)
      .Field("m_startevent", &TriggerEnterTargetPos::m_startevent)
      .Field("m_event", &TriggerEnterTargetPos::m_event);
}

void TriggerEnterTargetPos::Awake() {
  if (Collider2DEvent* relay = Collider2DEvent::Get(GetGameObject()))
    relay->Event_TriggerEnter2D.Add(this, &TriggerEnterTargetPos::OnShipEnter);
}

void TriggerEnterTargetPos::OnShipEnter(engine::GameObject*, engine::Collider2D* other) {
  if (!other || !other->CompareTag(GameTags::Ship)) return;
  Ship* boat = ship.Get();
  engine::Transform* mark = targetPos.Get();
  if (!boat || !mark) {
    engine::Log::Errorf("TriggerEnterTargetPos \"{}\": {} is not set; the stage cannot start", Name(), boat ? "targetPos" : "ship");
    return;
  }
  // Raised first, so its listeners run while the boat still has its earlier control and drive
  // state.
  m_startevent.Invoke();
  boat->SetUserControl(false);
  boat->SetCarState(Ship::CarState::MoveRight);
  engine::Vector3 p = mark->Position();
  // Arrival compares x alone, so levelling the mark with the boat does not shift the stopping
  // point.
  mark->SetPosition({p.x, boat->GetTransform()->Position().y, 0});
  move = true;
  // Off from the first entry, so the boat cannot start the stage twice.
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
}

void TriggerEnterTargetPos::FixedUpdate() {
  if (!move) return;
  Ship* boat = ship.Get();
  engine::Transform* mark = targetPos.Get();
  if (!boat || !mark) {
    engine::Log::Error("TriggerEnterTargetPos: the boat or the mark was destroyed during the push; it stops");
    move = false;
    return;
  }
  // On top of the boat's own drive force and without its speed limit.
  if (engine::Rigidbody2D* body = boat->ShipBody.Get()) body->AddForce({kPushForce, 0});
  // With the mark at x = 50 the limit is 49.7: a boat at 49.5 gets another push next step, one at
  // 49.8 or 60 goes on to brake now.
  if (!HasArrived(boat->GetTransform()->Position().x, mark->Position().x)) return;
  boat->SetCarState(Ship::CarState::Brake);
  // Cleared before the event and the delayed removal, so the object adds no more force during the
  // second it still exists.
  move = false;
  m_event.Invoke();
  if (isDestroy) engine::Destroy(GetGameObject(), 1);
}

ENGINE_REGISTER_COMPONENT(TriggerEnterTargetPos)

}  // namespace game
