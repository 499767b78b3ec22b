// The river god of the fourth Egypt stage: it glows red every 7 s until it dies. If its statue sinks
// below y 1.8 (knocked into the river), that ends the stage even if it was never shot, once.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class AiJiLeave4;
class ShenAudioScript;

class HeShenScript : public engine::Behaviour {
  ENGINE_COMPONENT(HeShenScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<HeShenScript>& t);

  static constexpr float kGlowEvery = 7;
  static constexpr float kSunkBelowY = 1.8f;

  void Update() override;
  void StartGlowLoop();
  void Die();

  engine::Ref<ShenAudioScript> shenAudioScript;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimiaton_left;
  engine::Ref<AiJiLeave4> aiJiLeave4;
  bool death = false;
};

}  // namespace game
