// A stone that sounds once, on its first contact with a plank ("TuoBan": "stone_wood_hit") or a
// column ("ShiZhu": "stone_hite_statue"); after that it stays silent.
#pragma once
#include "engine/core/Component.h"

namespace engine {
class Collision2D;
}

namespace game {

class ShiTouScript : public engine::Behaviour {
  ENGINE_COMPONENT(ShiTouScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ShiTouScript>& t);
  void Awake() override;

  bool deal = false;

 private:
  void OnHit(engine::GameObject* owner, const engine::Collision2D& c);
};

}  // namespace game
