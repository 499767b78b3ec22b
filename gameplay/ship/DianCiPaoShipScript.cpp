/*
 * Supplies the tables that the hit and sound logic in its base classes work from: a sound profile,
 * the parts with their clips, and the parts to tint. It holds no state of its own beyond the
 * references.
 */
#include "gameplay/ship/DianCiPaoShipScript.h"

#include "engine/anim/SkeletonAnimation.h"

namespace game {

void DianCiPaoShipScript::Reflect(engine::TypeBuilder<DianCiPaoShipScript>& t) {
  t.Field("skeletonAnimation_WeiGan", &DianCiPaoShipScript::skeletonAnimation_WeiGan)
      .Field("skeletonAnimation_ChuanSheng", &DianCiPaoShipScript::skeletonAnimation_ChuanSheng)
      .Field("skeletonAnimation_PaoTai", &DianCiPaoShipScript::skeletonAnimation_PaoTai);
}

const VariantShip::Profile& DianCiPaoShipScript::GetProfile() const {
  static const Profile p{SoundFamily::PowerUp,
                         {0.05f, "player_boat_power_up", 0.5f, "player_boat_high_speed", 1},
                         {0.05f, "player_boat_power_down", 0.193f, "player_boat_engin", 1},
                         {0.05f, "player_boat_power_down", 0.9f, "player_boat_engin", 1}};
  return p;
}

// The turret has no entry here, so a clip for it would have to be added to this list.
std::vector<VariantShip::Part> DianCiPaoShipScript::Parts() const {
  return {{&skeletonAnimation_WeiGan, "chuanfan_idle", true}, {&skeletonAnimation_ChuanSheng, "chuansheng", true}};
}

// SyncPartTint asks for this list on every tint update and skips unset references, so one missing
// part does not stop the others.
std::vector<const engine::Ref<engine::SkeletonAnimation>*> DianCiPaoShipScript::TintedParts() const {
  return {&skeletonAnimation_WeiGan, &skeletonAnimation_ChuanSheng, &skeletonAnimation_PaoTai};
}

ENGINE_REGISTER_COMPONENT(DianCiPaoShipScript)

}  // namespace game
