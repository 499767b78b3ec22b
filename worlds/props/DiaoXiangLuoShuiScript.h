// A statue's fall sound, for scenes to bind to the statue's events: PlayFallSound plays
// "stone_fall_column" 1 or 2 as a one-shot.
#pragma once
#include "engine/core/Component.h"

namespace game {

class DiaoXiangLuoShuiScript : public engine::Behaviour {
  ENGINE_COMPONENT(DiaoXiangLuoShuiScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<DiaoXiangLuoShuiScript>& t);
  void PlayFallSound();
};

}  // namespace game
