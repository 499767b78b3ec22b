// The wind-god statue's trigger: when water reaches it, its pillar breaks.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
}

namespace game {

class AiJiBreakZhuZi;

class FengShenScript : public engine::Behaviour {
  ENGINE_COMPONENT(FengShenScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<FengShenScript>& t);
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  engine::Ref<AiJiBreakZhuZi> aiJiBreakZhuZi;
};

}  // namespace game
