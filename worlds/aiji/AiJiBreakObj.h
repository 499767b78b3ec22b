// A breakable statue: when something tagged `tagStr` enters it, it shatters once: its sprites
// vanish and its hidden pieces fly off to the right, each showing one of the statue's own parts
// (the largest ones) from where that part was drawn.
#pragma once
#include <vector>

#include "core/GameTags.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class AiJiBreakObj : public engine::Behaviour {
  ENGINE_COMPONENT(AiJiBreakObj, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<AiJiBreakObj>& t);

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void Break();
  bool IsBroken() const { return broken_; }

  std::vector<engine::Ref<engine::Rigidbody2D>> BreakRigidbody2Ds;
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
  engine::SceneEvent m_event;
  GameTags::GameTag tagStr = GameTags::GameTag::PaoDan;

 private:
  void DressPieces();
  bool broken_ = false;
};

}  // namespace game
