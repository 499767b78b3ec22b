// The iron cannon's shell ("paodan"): bursts on the first thing tagged "DiaoXiang" it runs into, with a
// pooled "boom" and a hit sound, and goes back to the pool.
#pragma once
#include "gameplay/cannons/BallisticShell.h"

namespace engine {
class CircleCollider2D;
class Collision2D;
}  // namespace engine

namespace game {

class PaoDanScript : public BallisticShell {
  ENGINE_COMPONENT(PaoDanScript, BallisticShell)
 public:
  static void Reflect(engine::TypeBuilder<PaoDanScript>& t);

  engine::Ref<engine::CircleCollider2D> circleCollider2D;
  // The hit has been handled: later contacts of this flight are ignored.
  bool deal = false;

  void Awake() override;
  void Launch(engine::Vector3 target, float speed) override;
  void OnCollisionEnter2D(const engine::Collision2D& c) override;
};

}  // namespace game
