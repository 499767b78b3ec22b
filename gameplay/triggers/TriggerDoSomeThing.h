// Raises `m_event` when a collider tagged with `m_Tag` enters the trigger of its object; unless
// `no_enabled`, it then switches its own collider (of kind `colliderType`) off, so it fires once.
// Listens through the object's Collider2DEvent relay.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "gameplay/triggers/TriggerTypes.h"

namespace game {

class TriggerDoSomeThing : public engine::Behaviour {
  ENGINE_COMPONENT(TriggerDoSomeThing, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<TriggerDoSomeThing>& t);

  void Awake() override;
  void OnTaggedTrigger(engine::GameObject* owner, engine::Collider2D* other);

  engine::SceneEvent m_event;
  // True keeps the collider on after a hit.
  bool no_enabled = false;
  ColliderTagFilter m_Tag = ColliderTagFilter::Ship;
  ColliderKind colliderType = ColliderKind::Box;
};

}  // namespace game
