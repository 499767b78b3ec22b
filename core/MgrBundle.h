// Manager on the persistent root, made by App at start-up.
#pragma once
#include "engine/core/Component.h"

namespace game {

class MgrBundle : public engine::Behaviour {
  ENGINE_COMPONENT(MgrBundle, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MgrBundle>&) {}
};

}  // namespace game
