// The sound of a plank falling into the water, for plank animations and stage events to call.
#pragma once
#include "engine/core/Component.h"

namespace game {

class MuBanLuoShuiScript : public engine::Behaviour {
  ENGINE_COMPONENT(MuBanLuoShuiScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MuBanLuoShuiScript>& t);
  // "wood_fall_water1" or "wood_fall_water2", as a one-shot.
  void MuBanLuoShui();
};

}  // namespace game
