// The sea cave's laser boat: a streamer, a stern and a rope, and the portal effect that the
// light-beam prism opens through the boat. The magic tower's hit greys it and makes the captain dizzy.
#pragma once
#include "gameplay/ship/HitTintShip.h"

namespace game {

class ChuanSongMenScript;

class JiGuangShipScript : public HitTintShip {
  ENGINE_COMPONENT(JiGuangShipScript, HitTintShip)
 public:
  static void Reflect(engine::TypeBuilder<JiGuangShipScript>& t);

  void OpenPortal();
  void ClosePortal();

  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_WeiGan;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_ChuanWei;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_ChuanSheng;
  engine::Ref<ChuanSongMenScript> chuanSongMenScript;

 protected:
  const Profile& GetProfile() const override;
  std::vector<Part> Parts() const override;
  std::vector<const engine::Ref<engine::SkeletonAnimation>*> TintedParts() const override;
  void OnRecovered() override;
};

}  // namespace game
