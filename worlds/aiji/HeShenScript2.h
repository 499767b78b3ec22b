// The river god of the last Egypt stage: the same red glow every 7 s until it dies; it has no
// sinking test.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class ShenAudioScript;

class HeShenScript2 : public engine::Behaviour {
  ENGINE_COMPONENT(HeShenScript2, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<HeShenScript2>& t);

  static constexpr float kGlowEvery = 7;

  void StartGlowLoop();
  void Die();

  engine::Ref<ShenAudioScript> shenAudioScript;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimiaton_left;
  bool death = false;
};

}  // namespace game
