// For a solid collider: whatever body runs into it is destroyed (at the end of the frame). Pooled
// projectiles that hit it are gone for good; they do not return to the pool.
#pragma once
#include "engine/core/Component.h"

namespace game {

class DestoryHelp : public engine::Behaviour {
  ENGINE_COMPONENT(DestoryHelp, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<DestoryHelp>&) {}
  void OnCollisionEnter2D(const engine::Collision2D& c) override;
};

}  // namespace game
