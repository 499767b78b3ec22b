#include "core/OverlayDraw.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"

namespace game {

void DrawScreenOverlay(engine::Color color) {
  // Drawn from the GUI pass, after every camera and overlay, so it covers the whole frame.
  if (auto* r = engine::Engine::Current().Render()) {
    auto& e = engine::Engine::Current();
    r->DrawScreenRect({0, 0, static_cast<float>(e.ScreenWidth()), static_cast<float>(e.ScreenHeight())}, color);
  }
}

}  // namespace game
