/*
 * Supplies the data that VariantShip's shared hooks and speed ramp run on: one sound profile and a
 * table of three animated parts.
 */
#include "gameplay/ship/ShuiChuanShip.h"

#include "engine/anim/SkeletonAnimation.h"

namespace game {

void ShuiChuanShip::Reflect(engine::TypeBuilder<ShuiChuanShip>& t) {
  t.Field("skeletonAnimation_ChuanFan", &ShuiChuanShip::skeletonAnimation_ChuanFan)
      .Field("skeletonAnimation_ChuanSheng", &ShuiChuanShip::skeletonAnimation_ChuanSheng)
      .Field("skeletonAnimation_ChuanJiang", &ShuiChuanShip::skeletonAnimation_ChuanJiang);
}

const VariantShip::Profile& ShuiChuanShip::GetProfile() const {
  // The trailing fields keep their defaults: a forced stop starts SlowDownSound and leaves the
  // captain's pose alone.
  static const Profile p{SoundFamily::PowerUp,
                         {0.05f, "player_boat_power_up", 1.22f, "player_boat_high_speed", 1},
                         {0.05f, "player_boat_power_down", 0.193f, "player_boat_engin", 0.5f},
                         {0.05f, "player_boat_power_down", 0.193f, "player_boat_engin", 0.5f}};
  return p;
}

std::vector<VariantShip::Part> ShuiChuanShip::Parts() const {
  // Entries point at this boat's own fields, so a list must not outlive it. The unclamped third
  // part can stop completely at TimeScale 0.
  return {{&skeletonAnimation_ChuanFan, "chuanfan_daiji", true},
          {&skeletonAnimation_ChuanSheng, "shengzi1", true},
          {&skeletonAnimation_ChuanJiang, "luoxuanjiang_daiji", false}};
}

ENGINE_REGISTER_COMPONENT(ShuiChuanShip)

}  // namespace game
