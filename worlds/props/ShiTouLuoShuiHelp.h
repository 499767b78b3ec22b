// A trigger along a water surface that splashes what falls in: a ripple of `width` and `hight` on
// `waterSurface` and the pooled splash "lizidiaoluo" where the body entered, with a sound by what
// fell: a stone ("ShiTou": "stone_fall_water"), a shot or statue ("hitobj2", "DiaoXiang":
// "laser_cannon_fall_water" 1 or 2), a shell ("PaoDan": "statue_fall_water1"). The first matching
// tag in that order decides.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
}

namespace game {

class WaterSurface;

class ShiTouLuoShuiHelp : public engine::Behaviour {
  ENGINE_COMPONENT(ShiTouLuoShuiHelp, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ShiTouLuoShuiHelp>& t);

  void Awake() override;
  // The ripple and the pooled splash at `position`.
  void Splash(engine::Vector3 position);

  engine::Ref<WaterSurface> waterSurface;
  float hight = 0;
  float width = 0;

 private:
  void OnEnter(engine::GameObject* owner, engine::Collider2D* other);
};

}  // namespace game
