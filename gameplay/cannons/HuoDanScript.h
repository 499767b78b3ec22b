// The fireball cannon's shell ("huodan"): bursts in flames on the first trigger contact with a statue,
// a vine, a stone or a pillar. A vine segment it burns through breaks (its event, or its detached
// piece's own break) with the "fireball_burn" sound.
#pragma once
#include <string>

#include "gameplay/cannons/BallisticShell.h"

namespace game {

class HuoDanScript : public BallisticShell {
  ENGINE_COMPONENT(HuoDanScript, BallisticShell)
 public:
  static void Reflect(engine::TypeBuilder<HuoDanScript>& t);

  // The animation the burst plays.
  std::string burstAnimation = "explode";
  bool deal = false;

  void Launch(engine::Vector3 target, float speed) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace game
