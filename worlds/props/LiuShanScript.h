// A strip of running lights: whenever the object is enabled the sprites of `spriteRenderers_shan`
// light up one after another (`delay` apart, each fading to opaque white over `duration`), and
// `duration` + 0.04 s after the last has started they go dark again in the same order. Enabling
// the object again restarts the whole run.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class LiuShanScript : public engine::Behaviour {
  ENGINE_COMPONENT(LiuShanScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<LiuShanScript>& t);

  void OnEnable() override;
  // Lights the strip from the start ("bright").
  void RunLights();

  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers_shan;
  float delay = 0.1f;
  float duration = 0.2f;

 private:
  engine::Routine LightRoutine();
  engine::Routine ResetRoutine();
};

}  // namespace game
