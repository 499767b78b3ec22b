// Marks the object that carries a scene's background music; it has no behaviour of its own.
#pragma once
#include "engine/core/Component.h"

namespace game {

class BGM : public engine::Behaviour {
  ENGINE_COMPONENT(BGM, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<BGM>&) {}
};

}  // namespace game
