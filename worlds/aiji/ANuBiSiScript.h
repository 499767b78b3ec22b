// The Anubis statue's trigger: when it touches the water, its pillar breaks and the stage hears
// that the statue is in the water.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
}

namespace game {

class AiJiBreakZhuZi;
class AiJiLeave6;

class ANuBiSiScript : public engine::Behaviour {
  ENGINE_COMPONENT(ANuBiSiScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ANuBiSiScript>& t);
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  engine::Ref<AiJiBreakZhuZi> aiJiBreakZhuZi;
  engine::Ref<AiJiLeave6> aiJiLeave6;
};

}  // namespace game
