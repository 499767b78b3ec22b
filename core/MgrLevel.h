// Manager on the persistent root, made by App at start-up.
#pragma once
#include "engine/core/Component.h"

namespace game {

class MgrLevel : public engine::Behaviour {
  ENGINE_COMPONENT(MgrLevel, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MgrLevel>&) {}
};

}  // namespace game
