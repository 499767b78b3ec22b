// The Egypt world's manager: the world's music, looped from the start of the scene.
#pragma once
#include "engine/core/Component.h"

namespace game {

class AiJiManager : public engine::Behaviour {
  ENGINE_COMPONENT(AiJiManager, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<AiJiManager>&) {}
  void Start() override;
};

}  // namespace game
