// The sea-cave world's manager: the world's music, looped from the start of the scene.
#pragma once
#include "engine/core/Component.h"

namespace game {

class HaiShangDongXueManager : public engine::Behaviour {
  ENGINE_COMPONENT(HaiShangDongXueManager, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<HaiShangDongXueManager>&) {}
  void Start() override;
};

}  // namespace game
