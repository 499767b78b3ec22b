// The hook: sounds "hook_hit_gear" every time a body tagged "hitobj" hits it. Place it on the
// piece's object with its collider; it listens through the object's contact relay.
#pragma once
#include "engine/core/Component.h"

namespace engine {
class Collision2D;
}

namespace game {

class JiaZiScript : public engine::Behaviour {
  ENGINE_COMPONENT(JiaZiScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<JiaZiScript>&) {}
  void Awake() override;

 private:
  void OnHit(engine::GameObject* owner, const engine::Collision2D& c);
};

}  // namespace game
