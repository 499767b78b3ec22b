// The rainforest's fireball boat: a mast flag, a rope and a stern. A bird or a stone shell knocks
// it down and turns it, and the captain shouts.
#pragma once
#include <vector>

#include "gameplay/ship/VariantShip.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class PenHuoShipScript : public VariantShip {
  ENGINE_COMPONENT(PenHuoShipScript, VariantShip)
 public:
  static void Reflect(engine::TypeBuilder<PenHuoShipScript>& t);

  // "bird_hit_ship1" or 2 as a one-shot, an impulse (0, -10) and an angular impulse 15, a shout.
  void OnHit();

  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_WeiGan;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_ChuanSheng;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_ChuanWei;
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;  // not read
  bool BeiJi_Bool = false;                                           // not read

 protected:
  const Profile& GetProfile() const override;
  std::vector<Part> Parts() const override;
};

}  // namespace game
