// Manager on the persistent root, made by App at start-up.
#pragma once
#include "engine/core/Component.h"

namespace game {

class MgrPrefab : public engine::Behaviour {
  ENGINE_COMPONENT(MgrPrefab, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MgrPrefab>&) {}
};

}  // namespace game
