// The rainforest boat's fireball cannon. Aims 5 to 20 right of itself and 6 to 19 high; its fireball
// ("huodan") is launched at half the aim distance per second held between 10 and 15, so the preview
// takes 2 s only for aim distances between 20 and 30. Disarmed, its barrel eases back to 10 degrees.
#pragma once
#include "gameplay/cannons/AimedCannon.h"

namespace game {

class HuoDanPaoScript : public AimedCannon {
  ENGINE_COMPONENT(HuoDanPaoScript, AimedCannon)
 public:
  static void Reflect(engine::TypeBuilder<HuoDanPaoScript>&) {}

  float MinAimOffsetX() const override { return 5; }
  std::string ShellTemplate() const override { return "huodan"; }
  std::string IdleAnimation() const override { return "idle"; }
  float AimSpeed(float distance2D) const override;

 protected:
  void RestBarrel() override;
};

}  // namespace game
