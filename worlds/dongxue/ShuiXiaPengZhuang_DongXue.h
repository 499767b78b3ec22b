// The splash trigger under the cave's water line: a stone ("ShiTou") or a laser-struck piece
// ("hitobj") falling in ripples the water and throws up a pooled splash, each with its own sound;
// anything else passes quietly.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
}

namespace game {

class WaterSurface;

class ShuiXiaPengZhuang_DongXue : public engine::Behaviour {
  ENGINE_COMPONENT(ShuiXiaPengZhuang_DongXue, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ShuiXiaPengZhuang_DongXue>& t);

  engine::Ref<WaterSurface> waterSurface;
  float hight = 0;
  float width = 0;

  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  void SplashAt(engine::Vector3 p);
};

}  // namespace game
