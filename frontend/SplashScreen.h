// The first scene's controller: plays the maker's sound logo, drops the maker's logo out of view
// and goes on to "logo" (or, while a store activity runs, straight to "title").
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class SplashScreen : public engine::Behaviour {
  ENGINE_COMPONENT(SplashScreen, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<SplashScreen>& t);

  void Start() override;

  // The maker's logo in the splash scene.
  engine::Ref<engine::GameObject> _Molv;

 private:
  engine::Routine SplashRoutine();
};

}  // namespace game
