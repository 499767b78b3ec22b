// Bubbles: a spawner that takes a pooled "paopao" bubble every `SpeedTime` seconds and spreads it
// along an axis, and the bubble itself, which fades out after 2 s and goes back to the pool.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class CreatePaoPao : public engine::Behaviour {
  ENGINE_COMPONENT(CreatePaoPao, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<CreatePaoPao>& t);
  float SpeedTime = 1;
  engine::Vector3 spread{1, 0, 0};
  void Start() override;
  void Spawn();
};

class PaoPaoScript : public engine::Behaviour {
  ENGINE_COMPONENT(PaoPaoScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<PaoPaoScript>& t);
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FadeAway();
};

}  // namespace game
