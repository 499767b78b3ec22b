// The seesaw: sounds "seesaw_hit_cannon" every time a body tagged "JiGuangPao" hits it. Place it on the
// piece's object with its collider; it listens through the object's contact relay.
#pragma once
#include "engine/core/Component.h"

namespace engine {
class Collision2D;
}

namespace game {

class ZhuangJiScript : public engine::Behaviour {
  ENGINE_COMPONENT(ZhuangJiScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ZhuangJiScript>&) {}
  void Awake() override;

 private:
  void OnHit(engine::GameObject* owner, const engine::Collision2D& c);
};

}  // namespace game
