// What the tap and slide hints share when they go: every widget and sprite under the hint fades to
// alpha 0 on the game clock, and the hint's object is destroyed once the fade is over.
#pragma once
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

namespace game::hint_fade {

constexpr float kHideSeconds = 0.3f;

// Fades the pictures under `root` out over kHideSeconds and destroys `root` after that time; the faded
// renderers are appended to `faded`.
void FadeOutAndDestroy(engine::GameObject* root, std::vector<engine::Ref<engine::Renderer>>& faded);

}  // namespace game::hint_fade
