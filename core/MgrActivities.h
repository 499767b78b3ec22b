// Manager on the persistent root, made by App at start-up.
#pragma once
#include "engine/core/Component.h"

namespace game {

class MgrActivities : public engine::Behaviour {
  ENGINE_COMPONENT(MgrActivities, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MgrActivities>&) {}
};

}  // namespace game
