// A marker placed on particle objects by designers; it does nothing.
#pragma once
#include "engine/core/Component.h"

namespace game {

class ParticleDepth : public engine::Behaviour {
  ENGINE_COMPONENT(ParticleDepth, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ParticleDepth>&) {}
};

}  // namespace game
