/*
 * Carries one treasure from its rope to the boat. Collect latches collected_, switches off the
 * rope and the swing, moves go1 under parent and tweens it to the slot's origin; the tween's
 * completion calls Arrive, which plays the boat's effect and destroys this component's object.
 * Each scene reference is checked on its own, so an unset one drops only its own step.
 */
#include "worlds/dongxue/HaiShangDongXueShouJi.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/TweenPosition.h"
#include "gameplay/ship/Ship.h"

namespace game {

void HaiShangDongXueShouJi::Reflect(engine::TypeBuilder<HaiShangDongXueShouJi>& t) {
  t.Field("ship", &HaiShangDongXueShouJi::ship)
      .Field("parent", &HaiShangDongXueShouJi::parent)
      .Field("go1", &HaiShangDongXueShouJi::go1)
      .Field("go2", &HaiShangDongXueShouJi::go2)
      .Field("y", &HaiShangDongXueShouJi::y)
      .Field("time", &HaiShangDongXueShouJi::time)
      .Field("tweenPosition", &HaiShangDongXueShouJi::tweenPosition)
      .Field("lineRenderer_BaoXian", &HaiShangDongXueShouJi::lineRenderer_BaoXian);
  t.Method("Collect", &HaiShangDongXueShouJi::Collect);
}

void HaiShangDongXueShouJi::Collect() {
  if (collected_) {
    engine::Log::Infof("{}: Collect again; the treasure is on its way already", Name());
    return;
  }
  collected_ = true;
  if (engine::LineRenderer* rope = lineRenderer_BaoXian.Get()) rope->SetEnabled(false);
  if (engine::TweenPosition* swing = tweenPosition.Get()) swing->SetEnabled(false);

  engine::GameObject* treasure = go1.Get();
  engine::GameObject* slot = parent.Get();
  if (!treasure || !slot) {
    engine::Log::Warningf("{}: go1 or parent is not set; the treasure is collected where it hangs", Name());
    // With no flight there is no completion callback, so Arrive is called directly; otherwise the
    // object would stay for good, as collected_ already blocks another try.
    Arrive();
    return;
  }
  float flight = time;
  if (flight > kMaxFlight) {
    engine::Log::Warningf("{}: a flight of {} s outlasts its stage; it takes {} s", Name(), time, kMaxFlight);
    flight = kMaxFlight;
  }
  // The flight ends up between 0 and kMaxFlight: a time of 8 becomes 5, a time of -1 becomes 0.
  flight = std::max(flight, 0.0f);
  // The reparenting has to come before the tween, whose target of zero is local and means the slot
  // only once the slot is the parent.
  treasure->GetTransform()->SetParent(slot->GetTransform(), true);
  engine::Ref<HaiShangDongXueShouJi> self(this);
  engine::Tweens::LocalMove(treasure->GetTransform(), {0, 0, 0}, flight).OnComplete([self] {
    if (HaiShangDongXueShouJi* s = self.Get()) s->Arrive();
  });
  if (engine::GameObject* hop = go2.Get()) {
    engine::Transform* tr = hop->GetTransform();
    // Up to y in the first half and back to 0 in the second, so a flight of 1 s hops 0.5 s each
    // way and lands as the treasure arrives.
    const float half = flight / 2;
    engine::Tweens::LocalMoveY(tr, y, half).SetEase(engine::Ease::OutQuad).OnComplete([tr = engine::Ref<engine::Transform>(tr), half] {
      if (engine::Transform* t = tr.Get()) engine::Tweens::LocalMoveY(t, 0, half).SetEase(engine::Ease::InCubic);
    });
  }
}

void HaiShangDongXueShouJi::Arrive() {
  if (Ship* boat = ship.Get()) boat->PlayCollectEffect();
  engine::Destroy(GetGameObject());
}

ENGINE_REGISTER_COMPONENT(HaiShangDongXueShouJi)

}  // namespace game
