// Manager on the persistent root, made by App at start-up.
#pragma once
#include "engine/core/Component.h"

namespace game {

class MgrAudio : public engine::Behaviour {
  ENGINE_COMPONENT(MgrAudio, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MgrAudio>&) {}
};

}  // namespace game
