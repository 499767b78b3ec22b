// The first scene's only behaviour until the splash screen exists: it wakes the root and its managers,
// then loads the scene named in `next` (if any) through "Loading" with the white fades.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

class Bootstrap : public engine::Behaviour {
  ENGINE_COMPONENT(Bootstrap, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<Bootstrap>& t);
  void Start() override;

  std::string next;
};

}  // namespace game
