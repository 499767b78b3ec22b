/*
 * Changes scenes by running a list of steps as a routine. LoadLevel marks the loader busy, looks
 * up the route for the load type and the build's asset type, turns the route's flags into yes or
 * no and starts RunSteps, which takes the steps in order. Cleanup runs before the new scene loads,
 * and archive routes read the archive between the two. The step list does not clear isLoading
 * itself: the engine's sceneLoaded event leads to OnSceneLoaded, which clears it a little later,
 * while a failed archive clears it at once in FailArchive.
 */
#include "core/MgrLevel.h"

#include <cstdio>
#include <filesystem>

#include "core/App.h"
#include "core/FadeScene.h"
#include "core/LevelCleanupHooks.h"
#include "core/MgrTool.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/io/AssetArchive.h"
#include "engine/core/Paths.h"

namespace game {

using engine::Routine;
using engine::WaitForSeconds;

// One hook shared by all instances. The reference lets a test assign to it; while it is empty,
// Trace does nothing.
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
  // The closing slash matters: ReadArchive appends the scene name and extension directly.
  streamingAssetsUrl = "file://" + dir.string() + "/";
}

void MgrLevel::OnEnable() {
  // Keeps one subscription per instance. A second would run OnSceneLoaded twice per load and
  // overwrite the first token, which OnDisable needs for the removal.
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
  // Set before LevelLoadStarted is raised, so a handler that calls LoadLevel again is refused
  // instead of starting a second routine.
  isLoading = true;
  // The back key does nothing during a scene change.
  if (engine::Component* quit = FindBackKeyHandler()) engine::Destroy(quit->GetGameObject());
  targetScene = scene;
  LevelLoadStarted.Invoke(scene);
  bool bundle = App::Instance() && App::Instance()->_AssetType == AssetType::Bundle;
  const LoadRoute* route = FindRoute(type, bundle);
  if (!route) {
    engine::Log::Errorf("Unknown load type {} for scene {}", static_cast<int>(type), scene);
    isLoading = false;
    return false;
  }
  // Off matches none of the three tests and gives false. For LoadingFadeAsync with fadeOut false
  // and fadeIn true, the row's FadeOut, Off, FadeIn become false, false, true: the first white
  // cover and its pause are skipped, the last uncovering runs.
  auto pick = [&](Flag f) { return f == Flag::On || (f == Flag::FadeOut && fadeOut) || (f == Flag::FadeIn && fadeIn); };
  LoadSettings settings{delay, wait, pick(route->fadeOut), pick(route->cover), pick(route->fadeIn)};
  // The steps go in by reference, which holds because the lists are constants that outlive the
  // routine; the scene name is copied.
  StartRoutine(RunSteps(scene, *route->steps, settings));
  return true;
}

// LevelCleanup hands its listeners the scene about to load, not the one being left, so targetScene
// has to be set beforehand. Unused assets are released last, so that whatever the earlier calls
// let go of can be included.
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
  if (MgrTool* tool = App::GetMgrTool()) tool->After(0.3f, this, [this] { isLoading = false; });
  ClearArchiveDownloadCache();
  engine::Engine::Current().Resources().UnloadUnusedAssets();
  EnableGesturesAfterLoad();
}

void MgrLevel::WriteFileIfMissing(const std::string& path, const std::vector<uint8_t>& bytes, int count) {
  std::error_code ec;
  // An existing file is kept, whatever its contents. If the check itself fails, ec takes the error
  // and exists returns false, so the write is still tried.
  if (std::filesystem::exists(path, ec)) {
    engine::Log::Infof("file is exists ! path: {}", path);
    return;
  }
  engine::Log::Infof("create ab file ! path: {}", path);
  // Limits count to 0..bytes.size(): with 10 bytes, 4 writes 4, 50 writes 10 and -1 writes an
  // empty file. The max must come before the cast, since a negative int turned into size_t would
  // be huge.
  size_t n = std::min(bytes.size(), static_cast<size_t>(std::max(0, count)));
  // Beside the target and renamed into place: never through a link planted at the path.
  std::string error;
  if (!engine::WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), n), &error)) {
    engine::Log::Warningf("WriteFileIfMissing: {} cannot be written: {}", path, error);
    return;
  }
  engine::Log::Infof("write ab file ! path: {}", path);
}

// ---- Steps shared by the routines ----

Routine MgrLevel::WaitGame(float seconds, const char* what) {
  Trace(what);
  co_await WaitForSeconds(seconds);
}

// Ends as soon as the fade has been asked for, without waiting for the white to be complete. Lists
// that give it time put a Pause after it.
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
  // The third test covers a request that ends without an error flag but holds no archive. On this
  // path out stays empty, which is what tells RunSteps to stop.
  if (req->IsNetworkError() || req->IsHttpError() || !req->Archive()) {
    FailArchive(scene, req->Error());
    co_return;
  }
  engine::Log::Infof("{} load over !", scene);
  out = req->TakeArchive();
  // Has to happen before the route's Load step, which asks for the scene by name alone.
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

// Handlers last for one such load: both lists are emptied afterwards, so a listener must subscribe
// again, and one added during the call is dropped as well. LevelCleanup keeps its handlers, and
// lists without RaiseLoaded do not clear any.
void MgrLevel::RaiseLoadedAndForgetHandlers(const std::string& scene) {
  Trace("levelLoaded");
  LevelLoaded.Invoke(scene);
  LevelLoadStarted.Clear();
  LevelLoaded.Clear();
}

// ---- The routines: one table of steps per load type, run by one routine ----

namespace {
using Op = MgrLevel::Op;
using Step = MgrLevel::Step;
using Flag = MgrLevel::Flag;
constexpr auto kIfFadeOut = MgrLevel::When::FadeOut;
constexpr auto kIfCover = MgrLevel::When::Cover;
constexpr auto kIfFadeIn = MgrLevel::When::FadeIn;

// In all these lists Cleanup stands before the load and, where an archive is read, before the
// reading too, because it unloads archives. A step with a second value runs only if that setting
// is true.
const std::vector<Step> kDirect = {{Op::Delay}, {Op::Cleanup}, {Op::LoadNow}};
const std::vector<Step> kFade = {{Op::Delay}, {Op::FadeTo}, {Op::Pause}, {Op::Cleanup}, {Op::Load}, {Op::FadeFrom, kIfFadeIn}};
const std::vector<Step> kCustom = {{Op::Delay}, {Op::Cleanup}, {Op::Wait}, {Op::Load}, {Op::RaiseLoaded}};
// Two covers: the first, optional one hides the change to "Loading", the second hides the change
// to the scene whatever fadeOut says. With a wait of 2, "Loading" gets 2 + 1 = 3 s between them.
const std::vector<Step> kLoadingFade = {{Op::Delay}, {Op::FadeTo, kIfFadeOut}, {Op::Pause, kIfFadeOut}, {Op::Cleanup},
                                        {Op::LoadLoading}, {Op::FadeFrom}, {Op::WaitLonger}, {Op::FadeTo}, {Op::Pause},
                                        {Op::LogScene}, {Op::Load}, {Op::FadeFrom, kIfFadeIn}, {Op::UnloadUnused}};
const std::vector<Step> kLoadingCustom = {{Op::Delay}, {Op::Cleanup}, {Op::LoadLoading}, {Op::Pause}, {Op::Wait}, {Op::Load},
                                          {Op::RaiseLoaded}};
// Unlike in kLoadingFade, uncovering "Loading" depends on fadeOut and the second cover on fadeIn,
// so with both false no step touches the fader.
const std::vector<Step> kLoadingCustomFade = {{Op::Delay}, {Op::FadeTo, kIfFadeOut}, {Op::Pause, kIfFadeOut}, {Op::Cleanup},
                                              {Op::LoadLoading}, {Op::FadeFrom, kIfFadeOut}, {Op::WaitLonger},
                                              {Op::FadeTo, kIfFadeIn}, {Op::Pause}, {Op::LogScene}, {Op::Load},
                                              {Op::FadeFrom, kIfFadeIn}, {Op::UnloadUnused}};
const std::vector<Step> kStream = {{Op::Delay}, {Op::Cleanup}, {Op::ReadArchive}, {Op::Load}, {Op::ReleaseArchive}};
const std::vector<Step> kCustomStream = {{Op::Delay}, {Op::Cleanup}, {Op::ReadArchive}, {Op::Wait}, {Op::Load},
                                         {Op::ReleaseArchive}, {Op::RaiseLoaded}};
const std::vector<Step> kStreamFade = {{Op::Delay}, {Op::FadeTo}, {Op::Pause}, {Op::Cleanup}, {Op::ReadArchive}, {Op::Load},
                                       {Op::FadeFrom, kIfFadeIn}, {Op::ReleaseArchive}};
const std::vector<Step> kLoadingCustomStream = {{Op::Delay}, {Op::Cleanup}, {Op::LoadLoading}, {Op::Pause}, {Op::ReadArchive},
                                                {Op::Wait}, {Op::Load}, {Op::ReleaseArchive}, {Op::RaiseLoaded}};
const std::vector<Step> kLoadingStreamFade = {{Op::Delay}, {Op::FadeTo}, {Op::Pause}, {Op::Cleanup}, {Op::LoadLoading},
                                              {Op::FadeFrom}, {Op::ReadArchiveQuietly}, {Op::Wait}, {Op::FadeTo}, {Op::Load},
                                              {Op::FadeFrom}, {Op::ReleaseArchive}};
// The scene loads behind "Loading"; only its activation happens under the white cover.
const std::vector<Step> kLoadingCacheStream = {{Op::Delay}, {Op::FadeTo, kIfFadeOut}, {Op::Pause, kIfFadeOut}, {Op::Cleanup},
                                               {Op::LoadLoading}, {Op::FadeFrom, kIfFadeOut}, {Op::ReadArchiveQuietly},
                                               {Op::LoadHeld}, {Op::Wait}, {Op::FadeTo, kIfCover}, {Op::Pause},
                                               {Op::Activate}, {Op::FadeFrom, kIfFadeIn}, {Op::ReleaseArchive}};

using T = LevelLoadType;
// On and Off fix a setting for the route, FadeOut and FadeIn copy the caller's argument. The last
// three columns of kRoutes are fadeOut, cover and fadeIn, in that order.
constexpr Flag kOn = Flag::On, kOff = Flag::Off, kFadeOut = Flag::FadeOut, kFadeIn = Flag::FadeIn;
// Without archives (bundle false) the streaming types fall back to the routes that read no archive.
// Types 8 and 9 always cover the activation; type 10 only with fadeIn.
const MgrLevel::LoadRoute kRoutes[] = {
    {T::Default, false, &kDirect, kOff, kOff, kOff},
    {T::Default, true, &kDirect, kOff, kOff, kOff},
    {T::FadeAsync, false, &kFade, kOff, kOff, kOn},
    {T::FadeAsync, true, &kFade, kOff, kOff, kOn},
    {T::StreamAsync, false, &kDirect, kOff, kOff, kOff},
    {T::StreamAsync, true, &kStream, kOff, kOff, kOff},
    {T::CustomAsync, false, &kCustom, kOff, kOff, kOff},
    {T::CustomAsync, true, &kCustomStream, kOff, kOff, kOff},
    {T::StreamFadeAsync, false, &kFade, kOff, kOff, kFadeIn},
    {T::StreamFadeAsync, true, &kStreamFade, kOff, kOff, kFadeIn},
    {T::LoadingFadeAsync, false, &kLoadingFade, kFadeOut, kOff, kFadeIn},
    {T::LoadingFadeAsync, true, &kLoadingFade, kFadeOut, kOff, kFadeIn},
    {T::LoadingCustomAsync, false, &kLoadingCustom, kOff, kOff, kOff},
    {T::LoadingCustomAsync, true, &kLoadingCustomStream, kOff, kOff, kOff},
    {T::LoadingStreamFadeAsync, false, &kLoadingFade, kOn, kOff, kOn},
    {T::LoadingStreamFadeAsync, true, &kLoadingStreamFade, kOff, kOff, kOff},
    {T::LoadingCacheStreamFadeAsync, false, &kLoadingFade, kOn, kOff, kOn},
    {T::LoadingCacheStreamFadeAsync, true, &kLoadingCacheStream, kOn, kOn, kOn},
    {T::LoadingCacheStreamFadeInAsync, false, &kLoadingFade, kOn, kOff, kOff},
    {T::LoadingCacheStreamFadeInAsync, true, &kLoadingCacheStream, kOn, kOn, kOff},
    {T::LoadingCustomCacheStreamFadeAsync, false, &kLoadingCustomFade, kFadeOut, kOff, kFadeIn},
    {T::LoadingCustomCacheStreamFadeAsync, true, &kLoadingCacheStream, kFadeOut, kFadeIn, kFadeIn},
};
}  // namespace

// Each type has one row per value of bundle, so the first match is the sole one. A number outside
// 0 to 10 cast to LevelLoadType finds none, and LoadLevel reports the nullptr.
const MgrLevel::LoadRoute* MgrLevel::FindRoute(LevelLoadType type, bool bundle) {
  for (const LoadRoute& r : kRoutes)
    if (r.type == type && r.bundle == bundle) return &r;
  return nullptr;
}

Routine MgrLevel::RunSteps(std::string scene, const std::vector<Step>& steps, LoadSettings s) {
  // Both live in the routine's frame, so they last across waits and link separate steps:
  // ReadArchive fills archive for ReleaseArchive, LoadHeld fills held for Activate.
  std::shared_ptr<engine::AssetArchive> archive;
  std::shared_ptr<engine::SceneLoadOperation> held;
  for (const Step& step : steps) {
    if ((step.when == When::FadeOut && !s.fadeOut) || (step.when == When::Cover && !s.cover) ||
        (step.when == When::FadeIn && !s.fadeIn))
      continue;
    switch (step.op) {
      case Op::Delay: co_await WaitGame(s.delay, "delay"); break;
      case Op::FadeTo: co_await FadeTo(); break;
      case Op::FadeFrom: co_await FadeFrom(); break;
      case Op::Pause: co_await WaitGame(0.3f, "wait 0.3"); break;
      case Op::Wait: co_await WaitGame(s.wait, "wait"); break;
      case Op::WaitLonger: co_await WaitGame(s.wait + 1.0f, "wait +1"); break;
      case Op::Cleanup: Cleanup(); break;
      case Op::LoadLoading: co_await LoadAndWait("Loading"); break;
      case Op::LogScene: engine::Log::Info(scene); break;
      case Op::Load: co_await LoadAndWait(scene); break;
      case Op::LoadNow:
        Trace("load " + scene);
        engine::Engine::Current().Scenes().LoadScene(scene);
        break;
      case Op::ReadArchive:
      case Op::ReadArchiveQuietly:
        co_await ReadArchive(scene, step.op == Op::ReadArchive, archive);
        // Returning skips the steps that are left, among them the Load of a scene whose archive
        // was not registered.
        if (!archive) co_return;  // FailArchive freed the loader
        break;
      case Op::ReleaseArchive:
        if (archive) ReleaseArchive(*archive);
        break;
      case Op::LoadHeld:
        Trace("held load " + scene);
        held = engine::Engine::Current().Scenes().LoadSceneAsync(scene);
        // Holding the activation splits the load: the scene loads behind "Loading" and the switch
        // waits for Activate. The loop below also ends at progress 0.85, so a held load need not
        // report that it is done.
        held->allowSceneActivation = false;
        currentLoad = held;
        while (!held->IsDone() && held->Progress() < 0.85f) co_await engine::NextFrame();
        break;
      case Op::Activate:
        if (!held) break;
        Trace("activate");
        held->allowSceneActivation = true;
        co_await WaitGame(0.3f, "wait 0.3");
        // Compared first, so that a newer load mirrored in currentLoad is not dropped by this
        // older routine.
        if (currentLoad == held) currentLoad.reset();
        break;
      case Op::RaiseLoaded: RaiseLoadedAndForgetHandlers(scene); break;
      case Op::UnloadUnused: engine::Engine::Current().Resources().UnloadUnusedAssets(); break;
    }
  }
}

ENGINE_REGISTER_COMPONENT(MgrLevel)

}  // namespace game
