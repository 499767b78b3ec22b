// The water-ship world's manager: the world's music, looped from the start of the scene.
#pragma once
#include "engine/core/Component.h"

namespace game {

class YeZiHaiManager : public engine::Behaviour {
  ENGINE_COMPONENT(YeZiHaiManager, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<YeZiHaiManager>&) {}
  void Start() override;
};

}  // namespace game
