// Places the left-edge wall once: at (x, 10, 0), where x is the world x of the screen's bottom-left
// corner at the boat's depth (14 in front of the main camera). It does not follow the camera.
#pragma once
#include "engine/core/Component.h"

namespace game {

class StartStopHelp : public engine::Behaviour {
  ENGINE_COMPONENT(StartStopHelp, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<StartStopHelp>&) {}
  // Depth of the play plane in front of the main camera.
  static constexpr float kPlaneDepth = 14;
  void Start() override;
};

}  // namespace game
