// The iron shell's explosion: plays "explode2" once on its skeleton. The template sends itself back to
// the pool (PoolReback).
#pragma once
#include "engine/core/Component.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class BoomAnim : public engine::Behaviour {
  ENGINE_COMPONENT(BoomAnim, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<BoomAnim>& t);

  void Play();

  engine::Ref<engine::SkeletonAnimation> boomAnim;
};

}  // namespace game
