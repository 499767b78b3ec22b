/*
 * Drops the chest once the boat has arrived. EndLeave frees the chest's body and sets falling_,
 * FixedUpdate watches its local height, and Land fixes that height, starts the sparkle and begins
 * the timed opening.
 */
#include "worlds/finale/ReDaiYuLinLeave9.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/camera/FollowPlayer.h"

namespace game {

using engine::RigidbodyConstraints2D;

void ReDaiYuLinLeave9::Reflect(engine::TypeBuilder<ReDaiYuLinLeave9>& t) {
  t.Field("followPlayer", &ReDaiYuLinLeave9::followPlayer)
      .Field("MovePos", &ReDaiYuLinLeave9::MovePos)
      .Method("StartLeave", &ReDaiYuLinLeave9::StartLeave)
      .Method("EndLeave", &ReDaiYuLinLeave9::EndLeave)
      .Method("OnSetCmaera", &ReDaiYuLinLeave9::OnSetCmaera);
}

const TreasureChestFinale::Timing& ReDaiYuLinLeave9::GetTiming() const {
  static constexpr Timing t{7, 1.33f, "treasure_click", 0.667f, 1, 0.833f, "3_jiehsu"};
  return t;
}

void ReDaiYuLinLeave9::OnSetCmaera() { ChestFraming(followPlayer.Get()); }

void ReDaiYuLinLeave9::EndLeave() {
  if (!FirstArrival()) return;
  engine::Rigidbody2D* chest = MovePos.Get();
  if (!chest) {
    engine::Log::Errorf("ReDaiYuLinLeave9 \"{}\": MovePos is not set; the chest starts where it is", Name());
    // With no body to drop, Land skips the constraints and still starts the chest.
    Land();
    return;
  }
  chest->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
  falling_ = true;
}

void ReDaiYuLinLeave9::FixedUpdate() {
  // The base class has its own fixed step, which this override would otherwise replace.
  SailingChestFinale::FixedUpdate();
  if (!falling_) return;
  engine::Rigidbody2D* chest = MovePos.Get();
  // A chest that vanishes while falling counts as landed, so the finale goes on.
  if (chest && chest->GetTransform()->LocalPosition().y >= kLandedBelowY) return;
  // Cleared first, so later steps do not land the chest again.
  falling_ = false;
  Land();
}

void ReDaiYuLinLeave9::Land() {
  if (engine::Rigidbody2D* chest = MovePos.Get())
    chest->SetConstraints(RigidbodyConstraints2D::FreezePositionY | RigidbodyConstraints2D::FreezeRotation);
  StartSparkle();
  StartChest(kOpenAfterLanding);
}

ENGINE_REGISTER_COMPONENT(ReDaiYuLinLeave9)

}  // namespace game
