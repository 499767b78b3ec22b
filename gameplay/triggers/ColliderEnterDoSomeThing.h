// Raises `m_event` when a body whose object is tagged with `m_Tag` starts touching its object (a
// non-trigger contact), then switches its own collider (of kind `colliderType`) off: one shot.
// Listens through the object's Collider2DEvent relay.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "gameplay/triggers/TriggerTypes.h"

namespace engine {
class Collision2D;
}

namespace game {

class ColliderEnterDoSomeThing : public engine::Behaviour {
  ENGINE_COMPONENT(ColliderEnterDoSomeThing, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ColliderEnterDoSomeThing>& t);

  void Awake() override;
  void OnTaggedCollision(engine::GameObject* owner, const engine::Collision2D& collision);

  engine::SceneEvent m_event;
  ColliderTagFilter m_Tag = ColliderTagFilter::Ship;
  ColliderKind colliderType = ColliderKind::Box;
};

}  // namespace game
