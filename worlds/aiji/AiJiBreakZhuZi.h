// A breakable pillar: hit by something tagged `tagStr` (once, or three times when Stronger), or
// broken by a statue trigger, it stops where it stands, vanishes into flying pieces and removes
// itself 5 s later. It breaks once; calls after that, or on a pillar already gone, do nothing.
#pragma once
#include <vector>

#include "core/GameTags.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"

namespace engine {
class Collision2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class AiJiBreakZhuZi : public engine::Behaviour {
  ENGINE_COMPONENT(AiJiBreakZhuZi, engine::Behaviour)
 public:
  enum class BreakStrength { Nomal = 0, Stronger = 1 };

  static void Reflect(engine::TypeBuilder<AiJiBreakZhuZi>& t);

  static constexpr float kRemoveAfter = 5;

  void OnCollisionEnter2D(const engine::Collision2D& c) override;
  void Break();
  bool IsBroken() const { return broken_; }
  int Hits() const { return hits_; }

  std::vector<engine::Ref<engine::Rigidbody2D>> BreakRigidbody2Ds;
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
  engine::SceneEvent m_event;
  GameTags::GameTag tagStr = GameTags::GameTag::PaoDan;
  BreakStrength mType = BreakStrength::Nomal;

 private:
  int hits_ = 0;
  bool broken_ = false;
};

}  // namespace game
