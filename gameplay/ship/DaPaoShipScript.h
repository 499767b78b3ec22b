// Egypt's boat: a sail that unfurls, a stern, a rope and three oars. Its speed ramp runs in the
// physics step; while `system` is set (a stage plays its own sail animations) the parts keep the
// speed they had. A forced stop also sets the captain idle; system control leaves his pose alone.
#pragma once
#include <vector>

#include "gameplay/ship/VariantShip.h"

namespace engine {
class SpriteRenderer;
class GameObject;
}  // namespace engine

namespace game {

class DaPaoShipScript : public VariantShip {
  ENGINE_COMPONENT(DaPaoShipScript, VariantShip)
 public:
  static void Reflect(engine::TypeBuilder<DaPaoShipScript>& t);

  void Update() override;
  void FixedUpdate() override;

  // The sun god's fire: the captain shouts.
  void OnHit();

  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_ChuanFan;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_ChuanWei;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_ChuanSheng;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_ChuanJiang1;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_ChuanJiang2;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_ChuanJiang3;
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;  // not read
  bool BeiJi_Bool = false;                                           // not read
  // The sail-furling button an Egypt stage uses.
  engine::Ref<engine::GameObject> ShouFan;
  // While true the speed ramp stands still (the parts still get the current speed every step).
  bool system = false;

 protected:
  const Profile& GetProfile() const override;
  std::vector<Part> Parts() const override;
};

}  // namespace game
