// A trailing fire shell: bursts into a "boom" on the first thing tagged "DiaoXiang" it runs into and
// goes back to the pool; it is re-armed whenever it is enabled.
#pragma once
#include "gameplay/cannons/BallisticShell.h"

namespace engine {
class Collision2D;
}

namespace game {

class HuoDanTuoWeiHelp : public BallisticShell {
  ENGINE_COMPONENT(HuoDanTuoWeiHelp, BallisticShell)
 public:
  static void Reflect(engine::TypeBuilder<HuoDanTuoWeiHelp>& t);

  bool deal = false;

  void OnEnable() override { deal = false; }
  void OnCollisionEnter2D(const engine::Collision2D& c) override;
};

}  // namespace game
