// The "logo" scene's own step onward: after `delay` seconds of game time it asks the scene loader
// for `nextScene`. Used once per visit; a busy loader's refusal is logged and tried again a frame later.
#pragma once
#include <string>

#include "core/MgrLevel.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class LogoAutoAdvance : public engine::Behaviour {
  ENGINE_COMPONENT(LogoAutoAdvance, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<LogoAutoAdvance>& t);

  void Start() override;

  std::string nextScene = "title";
  float delay = 2.5f;
  LevelLoadType loadType = LevelLoadType::StreamFadeAsync;

 private:
  engine::Routine AdvanceRoutine();
};

}  // namespace game
