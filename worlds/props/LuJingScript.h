// A set piece marker with no behaviour of its own; scenes place it where the piece stands.
#pragma once
#include "engine/core/Component.h"

namespace game {

class LuJingScript : public engine::Behaviour {
  ENGINE_COMPONENT(LuJingScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<LuJingScript>&) {}
};

}  // namespace game
