/*
 * Runs the pick-up of an item from the tap to its removal in the boat. OnClick detaches the item
 * from physics, nests go2 under go1 and go1 under the boat, then starts separate tweens: go1 flies
 * to the parent's origin while go2 hops in local y. The end of the flight leads to Arrived, and
 * the end of the hop to Landed, which destroys go1 and tells the ship.
 */
#include "gameplay/drag/PickUpTool.h"

#include <string>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/captain/CaptainScript.h"
#include "gameplay/ship/Ship.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PickUpTool)

void PickUpTool::Reflect(engine::TypeBuilder<PickUpTool>& t) {
  t.Field("parent", &PickUpTool::parent)
      .Field("go1", &PickUpTool::go1)
      .Field("go2", &PickUpTool::go2)
      .Field("spriteRenderer", &PickUpTool::spriteRenderer)
      .Field("ChangeOrder", &PickUpTool::ChangeOrder)
      .Field("sortingOrder", &PickUpTool::sortingOrder)
      .Field("y", &PickUpTool::y)
      .Field("time", &PickUpTool::time)
      .Field("captainScript", &PickUpTool::captainScript)
      .Field("ship", &PickUpTool::ship)
      .Field("scale", &PickUpTool::scale)
      .Field("destoryObj", &PickUpTool::destoryObj)
      .Field("pickUpType", &PickUpTool::pickUpType);
  t.Method("OnClick", &PickUpTool::OnClick);
}

void PickUpTool::OnClick() {
  // Also stops repeated calls that do not come through the collider.
  if (picked_) return;
  if (engine::BoxCollider2D* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  engine::GameObject* mover = go1.Get();
  engine::GameObject* visual = go2.Get();
  engine::Transform* into = parent.Get();
  if (!mover || !visual || !into) {
    // Half-wired: nothing to fly, so the item stays where it is rather than half-moving.
    engine::Log::Errorf("PickUpTool \"{}\": parent, go1 or go2 is not set; the item is not picked up", Name());
    return;
  }
  picked_ = true;
  if (MgrAudio* audio = App::GetMgrAudio())
    audio->PlayAudio("item_select" + std::to_string(engine::Random::Range(1, 3)), false, 1, 1, nullptr, false);

  if (engine::Rigidbody2D* body = visual->GetComponent<engine::Rigidbody2D>()) {
    // Simulation goes off first so that physics stops moving the item whenever the destruction
    // takes effect; otherwise it would compete with the tweens.
    body->SetSimulated(false);
    engine::Destroy(body);
  }
  mover->GetTransform()->SetParent(into, true);
  visual->GetTransform()->SetParent(mover->GetTransform(), true);

  engine::Transform* m = mover->GetTransform();
  engine::Transform* v = visual->GetTransform();
  if (scale) engine::Tweens::Scale(m, 0.5f, time * 0.5f).SetEase(engine::Ease::Linear).SetDelay(0.1f);
  // The tweens can outlive this component, so their callbacks hold a reference and test it before
  // use.
  engine::Ref<PickUpTool> self(this);
  engine::Tweens::LocalMove(m, {0, 0, 0}, time).OnComplete([self] { if (self) self->Arrived(); });
  // The hop takes half the time up and half down, matching the flight: with time = 1 it peaks at
  // 0.5 and lands at 1. The sorting order changes at the peak, before the descent into the boat.
  engine::Tweens::LocalMoveY(v, y, time * 0.5f).SetEase(engine::Ease::OutQuad).OnComplete([self, v = engine::Ref<engine::Transform>(v)] {
    if (!self || !v) return;
    if (self->ChangeOrder)
      if (engine::SpriteRenderer* r = self->spriteRenderer.Get()) r->SetSortingOrder(self->sortingOrder);
    engine::Tweens::LocalMoveY(v.Get(), 0, self->time * 0.5f).SetEase(engine::Ease::InCubic).OnComplete([self] {
      if (self) self->Landed();
    });
  });
  // Counted from the tap, not from the landing.
  if (engine::GameObject* extra = destoryObj.Get()) engine::Destroy(extra, kDestroyDelay);
}

void PickUpTool::Arrived() {
  // Relies on nothing that Landed destroys, so the two may finish in either order. A busy captain
  // does not cheer.
  if (Ship* s = ship.Get()) s->PlayCollectEffect();
  if (CaptainScript* c = captainScript.Get()) c->Cheer();
}

void PickUpTool::Landed() {
  if (engine::GameObject* mover = go1.Get()) engine::Destroy(mover);
  if (Ship* s = ship.Get()) s->OnItemArrived();
}

}  // namespace game
