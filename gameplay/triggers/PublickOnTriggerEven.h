// When a collider tagged "ChuFa" enters its trigger: 0.05 s later (game time, timed on the tool
// manager) raises `m_event` and deactivates its own object. Every entry schedules its own
// step, so two entries within 0.05 s raise the event twice.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"

namespace game {

class PublickOnTriggerEven : public engine::Behaviour {
  ENGINE_COMPONENT(PublickOnTriggerEven, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<PublickOnTriggerEven>& t);

  static constexpr float kDelay = 0.05f;

  void OnTriggerEnter2D(engine::Collider2D* other) override;

  engine::SceneEvent m_event;

 private:
  void Fire();
};

}  // namespace game
