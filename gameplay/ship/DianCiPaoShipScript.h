// The seabed's electromagnetic-gun boat: a mast flag, a rope and a gun turret (tinted only). The
// seabed tower's hit greys it and makes the captain dizzy.
#pragma once
#include "gameplay/ship/HitTintShip.h"

namespace game {

class DianCiPaoShipScript : public HitTintShip {
  ENGINE_COMPONENT(DianCiPaoShipScript, HitTintShip)
 public:
  static void Reflect(engine::TypeBuilder<DianCiPaoShipScript>& t);

  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_WeiGan;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_ChuanSheng;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_PaoTai;

 protected:
  const Profile& GetProfile() const override;
  std::vector<Part> Parts() const override;
  std::vector<const engine::Ref<engine::SkeletonAnimation>*> TintedParts() const override;
};

}  // namespace game
