#include "worlds/frame/WinSceneScript.h"

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/MgrLevel.h"
#include "core/MgrPrefab.h"
#include "core/MgrTool.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

void WinSceneScript::Reflect(engine::TypeBuilder<WinSceneScript>& t) {
  t.Field("winscene", &WinSceneScript::winscene).Field("audioName", &WinSceneScript::audioName).Method("ShowWin", &WinSceneScript::ShowWin);
}

void WinSceneScript::ShowWin() {
  // A world is won once: a finale reached twice must not count two wins or stack two overlays.
  if (shown_) return;
  shown_ = true;
  MgrAudio* audio = App::GetMgrAudio();
  if (audio && !audioName.empty()) audio->StopAudio(audioName, 0, false);
  StartRoutine(WinSoundRoutine());

  if (engine::GameObject* tpl = winscene.Get()) {
    engine::Camera* cam = engine::Camera::Main();
    engine::GameObject* overlay = engine::Instantiate(tpl, cam ? cam->GetTransform() : nullptr);
    // In front of the camera, so it stays on screen whatever the camera does.
    overlay->GetTransform()->SetLocalPosition({0, 0, 10});
    overlay->SetActive(true);
    overlay_ = overlay;
    if (!cam) engine::Log::Error("WinSceneScript: no main camera; the win overlay stands at the world's origin");
  } else {
    engine::Log::Error("WinSceneScript: winscene is not set; the win is shown without its overlay");
  }

  std::string scene = engine::Engine::Current().Scenes().ActiveSceneName();
  MgrTool* tool = App::GetMgrTool();
  if (!tool) {
    engine::Log::Error("WinSceneScript: no tool manager; the win is not counted and the world does not return");
    return;
  }
  // On the manager: the win is counted and the world left even if this object is switched off
  // meanwhile; a scene change's reset drops both.
  tool->After(kReviewAfter, this, [] {
    if (MgrPrefab* prefab = App::GetMgrPrefab()) prefab->CountWinForReview();
  });
  tool->After(kReturnAfter, this, [scene] {
    if (engine::Engine::Current().Scenes().ActiveSceneName() != scene) return;
    if (MgrLevel* level = App::GetMgrLevel())
      level->LoadLevel(kReturnScene, 0.8f, LevelLoadType::LoadingCacheStreamFadeAsync, 0, true, true);
  });
}

engine::Routine WinSceneScript::WinSoundRoutine() {
  if (MgrAudio* audio = App::GetMgrAudio()) {
    audio->PlayAudio("win_music", false, 1, 1, nullptr, false);
    audio->PlayAudio("dino_throw_coin", false, 1, 1, nullptr, false);
  }
  // Three separate counts that may overlap: 0.4, 0.6 and 0.8 s after the win.
  const float waits[] = {0.4f, 0.2f, 0.2f};
  for (float w : waits) {
    co_await engine::WaitForSeconds(w);
    if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayOneShot("star_count", 1, 1, false);
  }
}

ENGINE_REGISTER_COMPONENT(WinSceneScript)

}  // namespace game
