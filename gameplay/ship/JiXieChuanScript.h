// The abandoned water city's mechanical boat: a sail fan and a stern; the hostile octopus shell
// makes the captain shout.
#pragma once
#include <vector>

#include "gameplay/ship/VariantShip.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class JiXieChuanScript : public VariantShip {
  ENGINE_COMPONENT(JiXieChuanScript, VariantShip)
 public:
  static void Reflect(engine::TypeBuilder<JiXieChuanScript>& t);

  // "octopus_hit1" or 2, and the captain shouts.
  void OnHit();

  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_ChuanFan;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_ChuanWei;
  std::vector<engine::Ref<engine::SkeletonAnimation>> skeletonAnimation_Dians;  // not read
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;             // not read

 protected:
  const Profile& GetProfile() const override;
  std::vector<Part> Parts() const override;
};

}  // namespace game
