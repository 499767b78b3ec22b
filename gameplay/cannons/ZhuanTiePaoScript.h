// The Egypt boat's rotating iron cannon. Aims 3 to 20 right of itself and 6 to 19 high; its shell
// ("paodan") flies at half the aim distance per second, so every preview takes 2 s. Disarmed, its barrel
// follows the boat.
#pragma once
#include "gameplay/cannons/AimedCannon.h"

namespace game {

class ZhuanTiePaoScript : public AimedCannon {
  ENGINE_COMPONENT(ZhuanTiePaoScript, AimedCannon)
 public:
  static void Reflect(engine::TypeBuilder<ZhuanTiePaoScript>&) {}

  float MinAimOffsetX() const override { return 3; }
  std::string ShellTemplate() const override { return "paodan"; }
  std::string IdleAnimation() const override { return "stop"; }

 protected:
  void RestBarrel() override;
};

}  // namespace game
