// The mascot of the win overlay: 0.2 s after the overlay appears it plays its cheer "shengli" once,
// then idles ("idle", looping). Place it on the overlay template's root with `_dinosaur` set.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class WinSceneHelp : public engine::Behaviour {
  ENGINE_COMPONENT(WinSceneHelp, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<WinSceneHelp>& t);

  static constexpr float kCheerAfter = 0.2f;
  static constexpr float kCheerLength = 1.667f;

  void Awake() override;

  engine::Ref<engine::SkeletonAnimation> _dinosaur;

 private:
  engine::Routine VictoryRoutine();
  void PlayIdle();
};

}  // namespace game
