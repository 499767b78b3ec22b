// The scene loader's reach into other managers and the UI toolkit during clean-up and after loads.
#pragma once
#include "engine/core/Component.h"

namespace game {
// The scene's back-key handler, or none.
engine::Component* FindBackKeyHandler();
void ForgetAudioSources();
void UnloadAllArchives();
// Sprite widgets, texture widgets and event listeners left in any loaded scene; kills every tween.
void DestroyUiLeftovers();
void ClearArchiveDownloadCache();
void EnableGesturesAfterLoad();
}  // namespace game
