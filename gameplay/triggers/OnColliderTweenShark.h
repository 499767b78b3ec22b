// Bounces its own object and plays "dino_meet" whenever a collider whose object is tagged "Player"
// enters its trigger (through its object's Collider2DEvent relay). A repeat within 0.5 s, or while
// the bounce runs, bounces nothing (MgrTool.PopBounce guards it); the sound guards itself by name.
#pragma once
#include "engine/core/Component.h"

namespace game {

class OnColliderTweenShark : public engine::Behaviour {
  ENGINE_COMPONENT(OnColliderTweenShark, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<OnColliderTweenShark>&) {}

  void Awake() override;
  void OnPlayerTrigger(engine::GameObject* owner, engine::Collider2D* other);
};

}  // namespace game
