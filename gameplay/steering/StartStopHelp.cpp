#include "gameplay/steering/StartStopHelp.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

// Placed in Start, not Awake: the scene's camera may come later in the document, and by the first
// Start every object of the scene has woken.
void StartStopHelp::Start() {
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) {
    engine::Log::Warningf("StartStopHelp \"{}\": no main camera; the left edge stays where it was placed", Name());
    return;
  }
  float x = cam->ScreenToWorldPoint({0, 0, kPlaneDepth}).x;
  GetTransform()->SetPosition({x, 10, 0});
}

ENGINE_REGISTER_COMPONENT(StartStopHelp)

}  // namespace game
