#include "core/LevelCleanupHooks.h"

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/MgrBundle.h"
#include "core/MgrTool.h"
#include "core/QuitApp.h"
#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

namespace game {

engine::Component* FindBackKeyHandler() { return engine::Engine::Current().FindFirst<QuitApp>(); }

void ForgetAudioSources() {
  if (MgrAudio* a = App::GetMgrAudio()) a->ForgetSources();
}

void UnloadAllArchives() {
  if (MgrBundle* b = App::GetMgrBundle()) b->UnloadAll(true);
}

void DestroyUiLeftovers() {
  auto& e = engine::Engine::Current();
  // Collected first, tweens killed, then destroyed in this order: sprites, textures, listeners.
  auto sprites = e.FindAll<engine::UISprite>(true);
  auto textures = e.FindAll<engine::UITexture>(true);
  auto listeners = e.FindAll<engine::UIEventListener>(true);
  engine::Tweens::KillAll(false);
  for (auto* s : sprites) e.DestroyImmediate(s);
  for (auto* t : textures) e.DestroyImmediate(t);
  for (auto* l : listeners) e.DestroyImmediate(l);
}

// Archives are read straight from their files; there is no download cache to clear.
void ClearArchiveDownloadCache() {}

void EnableGesturesAfterLoad() {
  if (MgrTool* t = App::GetMgrTool()) t->EnableGestures(true);
}

}  // namespace game
