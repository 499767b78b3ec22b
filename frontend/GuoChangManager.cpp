/*
 * Start shows the picture for the chosen world and launches TravelRoutine, which waits, checks the
 * scene with SceneInBuild and then asks the level manager for it. A missing picture is only
 * logged, and the journey goes on.
 */
#include "frontend/GuoChangManager.h"

#include <filesystem>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/MgrData.h"
#include "core/MgrLevel.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/AssetArchive.h"
#include "engine/core/Paths.h"

namespace game {

void GuoChangManager::Reflect(engine::TypeBuilder<GuoChangManager>& t) { t.Field("SelectMap", &GuoChangManager::SelectMap); }

bool GuoChangManager::SceneInBuild(const std::string& scene) {
  engine::Engine& e = engine::Engine::Current();
  if (e.Scenes().SceneExists(scene)) return true;
  App* app = App::Instance();
  // An archive on disk counts only when the app runs from bundles.
  if (!app || app->_AssetType != AssetType::Bundle) return false;
  // With an error code, a failing file query yields false instead of throwing.
  std::error_code ec;
  return std::filesystem::exists(e.Paths().StreamingAssets() / (scene + engine::AssetArchive::kExtension), ec);
}

void GuoChangManager::Start() {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio("map_travel", false, 1, 1, nullptr, false);
  MgrData* data = App::GetMgrData();
  MgrData::MapName map = data ? data->SelectMap : MgrData::MapName::game1_feiqishuicheng;
  // A negative value would turn into a huge index here, so the single size check below covers both
  // ends.
  size_t index = static_cast<size_t>(map);
  if (index < SelectMap.size() && SelectMap[index].Get()) SelectMap[index]->SetActive(true);
  else engine::Log::Warningf("GuoChangManager: no picture for world {}", static_cast<int>(index));
  StartRoutine(TravelRoutine(MgrData::MapSceneName(map)));
}

// The name is taken by value so the coroutine keeps its own copy; a reference to Start's temporary
// would dangle after the wait.
engine::Routine GuoChangManager::TravelRoutine(std::string world) {
  co_await engine::WaitForSeconds(3);
  MgrLevel* level = App::GetMgrLevel();
  if (!level) co_return;
  if (world.empty() || !SceneInBuild(world)) {
    // The loader would stop on the loading screen with no way on: go back to the choice instead.
    engine::Log::Errorf("Scene '{}' is not in the build; back to selectship", world);
    level->LoadLevel("selectship", 0, LevelLoadType::LoadingCacheStreamFadeAsync);
    co_return;
  }
  level->LoadLevel(world, 0, LevelLoadType::LoadingCacheStreamFadeAsync);
}

ENGINE_REGISTER_COMPONENT(GuoChangManager)

}  // namespace game
