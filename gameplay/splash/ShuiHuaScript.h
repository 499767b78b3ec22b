// The boat's wake: every frame its particles emit as many per second as the boat moves units per
// second sideways (none below 1). Paused, it stands at a fixed 5 from 0.1 s after the pause.
#pragma once
#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
class Rigidbody2D;
}  // namespace engine

namespace game {

class ShuiHuaScript : public engine::Behaviour {
  ENGINE_COMPONENT(ShuiHuaScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ShuiHuaScript>& t);

  engine::Ref<engine::ParticleSystem> m_particleSystem;
  engine::Ref<engine::Rigidbody2D> ShipRdby2D;
  // Paused.
  bool system = false;

  void SetPaused(bool paused);
  bool GetPaused() const { return system; }
  // The wake's emission at the fixed rate of 5.
  void SetFixedRate();

  void Update() override;

  static constexpr float kFixedRate = 5;
};

}  // namespace game
