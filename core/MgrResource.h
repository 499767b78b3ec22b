// Manager on the persistent root, made by App at start-up.
#pragma once
#include "engine/core/Component.h"

namespace game {

class MgrResource : public engine::Behaviour {
  ENGINE_COMPONENT(MgrResource, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MgrResource>&) {}
};

}  // namespace game
