// A corner hint: placed near the screen's bottom-right corner when it is created, it fades in when the
// level starts and fades out for good the first time the boat crosses `disappearTrigger`.
#pragma once
#include "engine/core/Component.h"

namespace engine {
class Collider2D;
}

namespace game {

class GuideButton : public engine::Behaviour {
  ENGINE_COMPONENT(GuideButton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<GuideButton>& t);

  // An object with a trigger collider across the boat's way.
  engine::Ref<engine::GameObject> disappearTrigger;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static constexpr float kFadeSeconds = 0.5f;

 private:
  void OnTriggerCrossed(engine::GameObject* owner, engine::Collider2D* other);
  bool gone_ = false;
};

}  // namespace game
