// A marker placed in scenes by designers; it does nothing.
#pragma once
#include "engine/core/Component.h"

namespace game {

class HideAndroidButtons : public engine::Behaviour {
  ENGINE_COMPONENT(HideAndroidButtons, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<HideAndroidButtons>&) {}
};

}  // namespace game
