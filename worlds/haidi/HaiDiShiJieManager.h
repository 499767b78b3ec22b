// The seabed world's manager: the world's music, looped from the start of the scene.
#pragma once
#include "engine/core/Component.h"

namespace game {

class HaiDiShiJieManager : public engine::Behaviour {
  ENGINE_COMPONENT(HaiDiShiJieManager, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<HaiDiShiJieManager>&) {}
  void Start() override;
};

}  // namespace game
