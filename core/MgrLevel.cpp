#include "core/MgrLevel.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/App.h"
#include "core/FadeScene.h"
#include "core/LevelCleanupHooks.h"
#include "core/MgrTool.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/io/AssetArchive.h"
#include "engine/core/Paths.h"

namespace game {

using engine::Routine;
using engine::WaitForSeconds;

std::function<void(const std::string&)>& MgrLevel::StepTrace() {
  static std::function<void(const std::string&)> t;
  return t;
}

void MgrLevel::Trace(const std::string& step) {
  if (auto& t = StepTrace()) t(step);
}

void MgrLevel::Reflect(engine::TypeBuilder<MgrLevel>& t) { t.Field("streamingAssetsUrl", &MgrLevel::streamingAssetsUrl); }

void MgrLevel::Awake() {
  auto dir = engine::Engine::Current().Paths().StreamingAssets();
  streamingAssetsUrl = "file://" + dir.string() + "/";
}

void MgrLevel::OnEnable() {
  if (listening_) return;
  listening_ = true;
  sceneToken_ = engine::Engine::Current().Scenes().sceneLoaded.Add(this, [this](engine::Scene* s) { OnSceneLoaded(s); });
}

void MgrLevel::OnDisable() {
  if (!listening_) return;
  listening_ = false;
  engine::Engine::Current().Scenes().sceneLoaded.Remove(sceneToken_);
}

bool MgrLevel::LoadLevel(const std::string& scene, float delay, LevelLoadType type, float wait, bool fadeOut, bool fadeIn) {
  if (isLoading) return false;
  isLoading = true;
  // The back key does nothing during a scene change.
  if (engine::Component* quit = FindBackKeyHandler()) engine::Destroy(quit->GetGameObject());
  targetScene = scene;
  LevelLoadStarted.Invoke(scene);
  bool bundle = App::Instance() && App::Instance()->_AssetType == AssetType::Bundle;
  Routine r;
  switch (type) {
    case LevelLoadType::Default: r = LoadDirectRoutine(scene, delay); break;
    case LevelLoadType::FadeAsync: r = LoadFadeRoutine(scene, delay, true); break;
    case LevelLoadType::StreamAsync: r = bundle ? LoadStreamRoutine(scene, delay) : LoadDirectRoutine(scene, delay); break;
    case LevelLoadType::CustomAsync: r = bundle ? LoadCustomStreamRoutine(scene, delay, wait) : LoadCustomRoutine(scene, delay, wait); break;
    case LevelLoadType::StreamFadeAsync: r = bundle ? LoadStreamFadeRoutine(scene, delay, fadeIn) : LoadFadeRoutine(scene, delay, fadeIn); break;
    case LevelLoadType::LoadingFadeAsync: r = LoadLoadingFadeRoutine(scene, delay, wait, fadeOut, fadeIn); break;
    case LevelLoadType::LoadingCustomAsync:
      r = bundle ? LoadLoadingCustomStreamRoutine(scene, delay, wait) : LoadLoadingCustomRoutine(scene, delay, wait);
      break;
    case LevelLoadType::LoadingStreamFadeAsync:
      r = bundle ? LoadLoadingStreamFadeRoutine(scene, delay, wait) : LoadLoadingFadeRoutine(scene, delay, wait, true, true);
      break;
    case LevelLoadType::LoadingCacheStreamFadeAsync:
      r = bundle ? LoadLoadingCacheStreamRoutine(scene, delay, wait, true, true, true) : LoadLoadingFadeRoutine(scene, delay, wait, true, true);
      break;
    case LevelLoadType::LoadingCacheStreamFadeInAsync:
      r = bundle ? LoadLoadingCacheStreamRoutine(scene, delay, wait, true, true, false) : LoadLoadingFadeRoutine(scene, delay, wait, true, false);
      break;
    case LevelLoadType::LoadingCustomCacheStreamFadeAsync:
      r = bundle ? LoadLoadingCacheStreamRoutine(scene, delay, wait, fadeOut, fadeIn, fadeIn)
                 : LoadLoadingCustomFadeRoutine(scene, delay, wait, fadeOut, fadeIn);
      break;
    default:
      engine::Log::Errorf("Unknown load type {} for scene {}", static_cast<int>(type), scene);
      isLoading = false;
      return false;
  }
  StartRoutine(std::move(r));
  return true;
}

void MgrLevel::Cleanup() {
  Trace("cleanup");
  ForgetAudioSources();
  UnloadAllArchives();
  if (MgrTool* tool = App::GetMgrTool()) tool->ResetAll();
  if (!targetScene.empty()) LevelCleanup.Invoke(targetScene);
  DestroyUiLeftovers();
  engine::Engine::Current().Resources().UnloadUnusedAssets();
}

void MgrLevel::OnSceneLoaded(engine::Scene* scene) {
  Trace("loaded " + (scene ? scene->Name() : std::string()));
  if (MgrTool* tool = App::GetMgrTool()) tool->DelayCall(0.3f, [self = engine::Ref<MgrLevel>(this)] {
    if (self) self->isLoading = false;
  }, false);
  ClearArchiveDownloadCache();
  engine::Engine::Current().Resources().UnloadUnusedAssets();
  EnableGesturesAfterLoad();
}

void MgrLevel::WriteFileIfMissing(const std::string& path, const std::vector<uint8_t>& bytes, int count) {
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    engine::Log::Infof("file is exists ! path: {}", path);
    return;
  }
  engine::Log::Infof("create ab file ! path: {}", path);
  std::ofstream out(path, std::ios::binary);
  size_t n = std::min(bytes.size(), static_cast<size_t>(std::max(0, count)));
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(n));
  engine::Log::Infof("write ab file ! path: {}", path);
}

// ---- Steps shared by the routines ----

Routine MgrLevel::WaitGame(float seconds, const char* what) {
  Trace(what);
  co_await WaitForSeconds(seconds);
}

Routine MgrLevel::FadeTo() {
  Trace("fadeToWhite");
  FadeScene::FadeToWhite();
  co_return;
}

Routine MgrLevel::FadeFrom() {
  Trace("fadeFromWhite");
  FadeScene::FadeFromWhite();
  co_return;
}

Routine MgrLevel::LoadAndWait(std::string scene) {
  Trace("load " + scene);
  // Each load keeps its own operation; the member only mirrors the latest for inspection.
  auto op = engine::Engine::Current().Scenes().LoadSceneAsync(scene);
  co_await engine::WaitFor(op);
}

Routine MgrLevel::ReadArchive(std::string scene, bool withProgress, std::shared_ptr<engine::AssetArchive>& out) {
  Trace("send");
  // Each routine keeps its own request; the member only mirrors the latest for inspection.
  auto req = engine::AssetArchiveRequest::Send(streamingAssetsUrl + scene + engine::AssetArchive::kExtension);
  currentRequest = req;
  Trace(withProgress ? "poll progress" : "poll");
  while (!req->IsDone()) {
    if (withProgress) engine::Log::Infof("{} load progress : {}%", scene, req->Progress());
    co_await engine::NextFrame();
  }
  if (req->IsNetworkError() || req->IsHttpError() || !req->Archive()) {
    FailArchive(scene, req->Error());
    co_return;
  }
  engine::Log::Infof("{} load over !", scene);
  out = req->TakeArchive();
  out->RegisterScenes(engine::Engine::Current().Scenes());
}

void MgrLevel::ReleaseArchive(engine::AssetArchive& archive) {
  Trace("unload");
  // Frees the archive but keeps what was loaded out of it.
  archive.Unload(false);
  currentRequest.reset();
}

void MgrLevel::FailArchive(const std::string& scene, const std::string& error) {
  // The routine ends here. Left busy, every later request would be refused for the rest of the run
  // and the screen could stay white: free the loader and uncover the screen so the game goes on.
  engine::Log::Error(error.empty() ? "The archive of " + scene + " could not be read" : error);
  Trace("archive failed");
  currentRequest.reset();
  isLoading = false;
  FadeScene::FadeFromWhite();
}

void MgrLevel::RaiseLoadedAndForgetHandlers(const std::string& scene) {
  Trace("levelLoaded");
  LevelLoaded.Invoke(scene);
  LevelLoadStarted.Clear();
  LevelLoaded.Clear();
}

// ---- Built-in routines ----

Routine MgrLevel::LoadDirectRoutine(std::string scene, float delay) {
  co_await WaitGame(delay, "delay");
  Cleanup();
  Trace("load " + scene);
  engine::Engine::Current().Scenes().LoadScene(scene);
}

Routine MgrLevel::LoadFadeRoutine(std::string scene, float delay, bool fadeIn) {
  co_await WaitGame(delay, "delay");
  co_await FadeTo();
  co_await WaitGame(0.3f, "wait 0.3");
  Cleanup();
  co_await LoadAndWait(scene);
  if (fadeIn) co_await FadeFrom();
}

Routine MgrLevel::LoadCustomRoutine(std::string scene, float delay, float wait) {
  co_await WaitGame(delay, "delay");
  Cleanup();
  co_await WaitGame(wait, "wait");
  co_await LoadAndWait(scene);
  RaiseLoadedAndForgetHandlers(scene);
}

Routine MgrLevel::LoadLoadingFadeRoutine(std::string scene, float delay, float wait, bool fadeOut, bool fadeIn) {
  co_await WaitGame(delay, "delay");
  if (fadeOut) {
    co_await FadeTo();
    co_await WaitGame(0.3f, "wait 0.3");
  }
  Cleanup();
  co_await LoadAndWait("Loading");
  co_await FadeFrom();
  co_await WaitGame(wait + 1.0f, "wait +1");
  co_await FadeTo();
  co_await WaitGame(0.3f, "wait 0.3");
  engine::Log::Info(scene);
  co_await LoadAndWait(scene);
  if (fadeIn) co_await FadeFrom();
  engine::Engine::Current().Resources().UnloadUnusedAssets();
}

Routine MgrLevel::LoadLoadingCustomRoutine(std::string scene, float delay, float wait) {
  co_await WaitGame(delay, "delay");
  Cleanup();
  co_await LoadAndWait("Loading");
  co_await WaitGame(0.3f, "wait 0.3");
  co_await WaitGame(wait, "wait");
  co_await LoadAndWait(scene);
  RaiseLoadedAndForgetHandlers(scene);
}

Routine MgrLevel::LoadLoadingCustomFadeRoutine(std::string scene, float delay, float wait, bool fadeOut, bool fadeIn) {
  co_await WaitGame(delay, "delay");
  if (fadeOut) {
    co_await FadeTo();
    co_await WaitGame(0.3f, "wait 0.3");
  }
  Cleanup();
  co_await LoadAndWait("Loading");
  if (fadeOut) co_await FadeFrom();
  co_await WaitGame(wait + 1.0f, "wait +1");
  if (fadeIn) co_await FadeTo();
  co_await WaitGame(0.3f, "wait 0.3");
  engine::Log::Info(scene);
  co_await LoadAndWait(scene);
  if (fadeIn) co_await FadeFrom();
  engine::Engine::Current().Resources().UnloadUnusedAssets();
}

// ---- Archive routines ----

Routine MgrLevel::LoadStreamRoutine(std::string scene, float delay) {
  co_await WaitGame(delay, "delay");
  Cleanup();
  std::shared_ptr<engine::AssetArchive> archive;
  co_await ReadArchive(scene, true, archive);
  if (!archive) co_return;
  co_await LoadAndWait(scene);
  ReleaseArchive(*archive);
}

Routine MgrLevel::LoadCustomStreamRoutine(std::string scene, float delay, float wait) {
  co_await WaitGame(delay, "delay");
  Cleanup();
  std::shared_ptr<engine::AssetArchive> archive;
  co_await ReadArchive(scene, true, archive);
  if (!archive) co_return;
  co_await WaitGame(wait, "wait");
  co_await LoadAndWait(scene);
  ReleaseArchive(*archive);
  RaiseLoadedAndForgetHandlers(scene);
}

Routine MgrLevel::LoadStreamFadeRoutine(std::string scene, float delay, bool fadeIn) {
  co_await WaitGame(delay, "delay");
  co_await FadeTo();
  co_await WaitGame(0.3f, "wait 0.3");
  Cleanup();
  std::shared_ptr<engine::AssetArchive> archive;
  co_await ReadArchive(scene, true, archive);
  if (!archive) co_return;
  co_await LoadAndWait(scene);
  if (fadeIn) co_await FadeFrom();
  ReleaseArchive(*archive);
}

Routine MgrLevel::LoadLoadingCustomStreamRoutine(std::string scene, float delay, float wait) {
  co_await WaitGame(delay, "delay");
  Cleanup();
  co_await LoadAndWait("Loading");
  co_await WaitGame(0.3f, "wait 0.3");
  std::shared_ptr<engine::AssetArchive> archive;
  co_await ReadArchive(scene, true, archive);
  if (!archive) co_return;
  co_await WaitGame(wait, "wait");
  co_await LoadAndWait(scene);
  ReleaseArchive(*archive);
  RaiseLoadedAndForgetHandlers(scene);
}

Routine MgrLevel::LoadLoadingStreamFadeRoutine(std::string scene, float delay, float wait) {
  co_await WaitGame(delay, "delay");
  co_await FadeTo();
  co_await WaitGame(0.3f, "wait 0.3");
  Cleanup();
  co_await LoadAndWait("Loading");
  co_await FadeFrom();
  std::shared_ptr<engine::AssetArchive> archive;
  co_await ReadArchive(scene, false, archive);
  if (!archive) co_return;
  co_await WaitGame(wait, "wait");
  co_await FadeTo();
  co_await LoadAndWait(scene);
  co_await FadeFrom();
  ReleaseArchive(*archive);
}

// Types 8 and 9 always cover the activation; type 10 only with fadeIn.
Routine MgrLevel::LoadLoadingCacheStreamRoutine(std::string scene, float delay, float wait, bool fadeOut, bool coverActivation,
                                                bool fadeIn) {
  co_await WaitGame(delay, "delay");
  if (fadeOut) {
    co_await FadeTo();
    co_await WaitGame(0.3f, "wait 0.3");
  }
  Cleanup();
  co_await LoadAndWait("Loading");
  if (fadeOut) co_await FadeFrom();
  std::shared_ptr<engine::AssetArchive> archive;
  co_await ReadArchive(scene, false, archive);
  if (!archive) co_return;
  // The scene loads behind "Loading"; only its activation happens under the white cover.
  Trace("held load " + scene);
  auto op = engine::Engine::Current().Scenes().LoadSceneAsync(scene);
  op->allowSceneActivation = false;
  currentLoad = op;
  while (!op->IsDone() && op->Progress() < 0.85f) co_await engine::NextFrame();
  co_await WaitGame(wait, "wait");
  if (coverActivation) co_await FadeTo();
  co_await WaitGame(0.3f, "wait 0.3");
  Trace("activate");
  op->allowSceneActivation = true;
  co_await WaitGame(0.3f, "wait 0.3");
  if (currentLoad == op) currentLoad.reset();
  if (fadeIn) co_await FadeFrom();
  ReleaseArchive(*archive);
}

ENGINE_REGISTER_COMPONENT(MgrLevel)

}  // namespace game
