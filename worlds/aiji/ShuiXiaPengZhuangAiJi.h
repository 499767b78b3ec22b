// The splash trigger under the Egypt water line: a shell falling in splashes at once; statues and
// falling pieces ("DiaoXiang", "hitobj2") only after its first second, so what rests in the water
// when the scene starts makes no splash.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
}

namespace game {

class WaterSurface;

class ShuiXiaPengZhuangAiJi : public engine::Behaviour {
  ENGINE_COMPONENT(ShuiXiaPengZhuangAiJi, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ShuiXiaPengZhuangAiJi>& t);

  static constexpr float kDealAfter = 1;

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  // A ripple on the water and a pooled splash at p.
  void SplashAt(engine::Vector3 p);

  engine::Ref<WaterSurface> waterSurface;
  float hight = 0;
  float width = 0;
  bool deal = false;
};

}  // namespace game
