// A particle burst switched on from the scene: the emission rises to 1.5 in 0.2 s and, 5 s after each
// call, falls back to 0 in 0.2 s.
#pragma once
#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class LiZiOpenScript : public engine::Behaviour {
  ENGINE_COMPONENT(LiZiOpenScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<LiZiOpenScript>& t);

  engine::Ref<engine::ParticleSystem> M_particleSystem;
  // The current emission rate.
  float rate = 0;

  void OpenParticle();
  void FadeOut();

 private:
  void TweenRate(float to);
};

}  // namespace game
