// A marker component of the front end's play view; it has no behaviour.
#pragma once
#include "engine/core/Component.h"

namespace game {

class PlayView : public engine::Behaviour {
  ENGINE_COMPONENT(PlayView, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<PlayView>&) {}
};

}  // namespace game
