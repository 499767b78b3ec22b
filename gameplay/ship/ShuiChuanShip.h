// The water-gun stages' boat: a sail, a rope and a propeller; no hit reaction.
#pragma once
#include <vector>

#include "gameplay/ship/VariantShip.h"

namespace game {

class ShuiChuanShip : public VariantShip {
  ENGINE_COMPONENT(ShuiChuanShip, VariantShip)
 public:
  static void Reflect(engine::TypeBuilder<ShuiChuanShip>& t);

  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_ChuanFan;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_ChuanSheng;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_ChuanJiang;

 protected:
  const Profile& GetProfile() const override;
  std::vector<Part> Parts() const override;
};

}  // namespace game
