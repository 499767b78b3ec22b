// A ceramic jar that the boat breaks: 0.5 s after the boat ("Ship") first hits it, it sounds
// "ceramic_break1", loses its collider and sprites, shows its pieces `BreakRigidbody2Ds` (inactive
// until then) flying off with impulses of 100 to 299 right and 60 to 99 up, and raises `m_event`.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"

namespace engine {
class Collision2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class TaoGuanScript : public engine::Behaviour {
  ENGINE_COMPONENT(TaoGuanScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<TaoGuanScript>& t);

  static constexpr float kBreakAfter = 0.5f;

  void Awake() override;
  void Break();

  bool deal = false;
  std::vector<engine::Ref<engine::Rigidbody2D>> BreakRigidbody2Ds;
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
  engine::SceneEvent m_event;

 private:
  void OnHit(engine::GameObject* owner, const engine::Collision2D& c);
};

}  // namespace game
