// The rainforest world's manager: the jungle's ambience and the world's music, both looped from the
// start of the scene.
#pragma once
#include "engine/core/Component.h"

namespace game {

class ReDaiYuLinManager : public engine::Behaviour {
  ENGINE_COMPONENT(ReDaiYuLinManager, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ReDaiYuLinManager>&) {}
  void Start() override;
};

}  // namespace game
