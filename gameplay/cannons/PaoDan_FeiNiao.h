// A shell that launches itself when it starts, toward its designer-set targetpos with its ShotSpeed,
// and bursts on the first thing tagged "DiaoXiang" it runs into.
#pragma once
#include "gameplay/cannons/BallisticShell.h"

namespace engine {
class CircleCollider2D;
class Collision2D;
}  // namespace engine

namespace game {

class PaoDan_FeiNiao : public BallisticShell {
  ENGINE_COMPONENT(PaoDan_FeiNiao, BallisticShell)
 public:
  static void Reflect(engine::TypeBuilder<PaoDan_FeiNiao>& t);

  engine::Ref<engine::CircleCollider2D> circleCollider2D;
  bool deal = false;

  void Awake() override;
  void Start() override;
  void Launch(engine::Vector3 target, float speed) override;
  void OnCollisionEnter2D(const engine::Collision2D& c) override;
};

}  // namespace game
