// A white block: any contact makes it deaf for 0.5 s; a contact by the laser cannon's shot
// ("JiGuangPao") or a "hitobj" while it listens plays "white_hit_small" 1 or 2.
#pragma once
#include "engine/core/Component.h"

namespace engine {
class Collision2D;
}

namespace game {

class BaiSeScript : public engine::Behaviour {
  ENGINE_COMPONENT(BaiSeScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<BaiSeScript>& t);

  static constexpr float kDeafFor = 0.5f;

  void Awake() override;

  bool busy = false;

 private:
  void OnHit(engine::GameObject* owner, const engine::Collision2D& c);
  void ClearBusy() { busy = false; }
};

}  // namespace game
