// Draws a colour over the whole screen after everything else this frame (the fader's white).
#pragma once
#include "engine/core/Math.h"

namespace game {
void DrawScreenOverlay(engine::Color color);
}  // namespace game
