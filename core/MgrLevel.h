// The scene loader: the only way the game changes scenes. Refuses requests while busy, cleans up the
// old scene in a fixed order, may pass through "Loading", covers the change with the white fader and,
// in archive builds, reads the next scene's archive first.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {
class AssetArchive;
class AssetArchiveRequest;
class SceneLoadOperation;
class Scene;
}  // namespace engine

namespace game {

enum class LevelLoadType {
  Default = 0,
  FadeAsync = 1,
  StreamAsync = 2,
  CustomAsync = 3,
  StreamFadeAsync = 4,
  LoadingFadeAsync = 5,
  LoadingCustomAsync = 6,
  LoadingStreamFadeAsync = 7,
  LoadingCacheStreamFadeAsync = 8,
  LoadingCacheStreamFadeInAsync = 9,
  LoadingCustomCacheStreamFadeAsync = 10,
};

class MgrLevel : public engine::Behaviour {
  ENGINE_COMPONENT(MgrLevel, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MgrLevel>& t);

  // False (and nothing happens) while a load is under way.
  bool LoadLevel(const std::string& scene, float delay, LevelLoadType type, float wait = 0, bool fadeOut = true, bool fadeIn = true);
  bool LoadLevel(const std::string& scene, float delay, float wait, LevelLoadType type) {
    return LoadLevel(scene, delay, type, wait, true, true);
  }
  // The clean-up before every scene change.
  void Cleanup();
  void WriteFileIfMissing(const std::string& path, const std::vector<uint8_t>& bytes, int count);

  engine::Event<const std::string&> LevelCleanup;
  engine::Event<const std::string&> LevelLoadStarted;
  engine::Event<const std::string&> LevelLoaded;

  std::string streamingAssetsUrl;
  bool isLoading = false;
  std::string targetScene;
  // The running routine's archive request and background load, if any.
  std::shared_ptr<engine::AssetArchiveRequest> currentRequest;
  std::shared_ptr<engine::SceneLoadOperation> currentLoad;

  // Test hook: each routine step ("delay", "fadeToWhite", "cleanup", "load Loading"...) in order.
  static std::function<void(const std::string&)>& StepTrace();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Trace(const std::string& step);
  void OnSceneLoaded(engine::Scene* scene);
  engine::Routine WaitGame(float seconds, const char* what);
  engine::Routine LoadAndWait(std::string scene);
  engine::Routine FadeTo();
  engine::Routine FadeFrom();
  // Reads the scene's archive and registers its scene; `out` stays empty (logged) on a read error.
  engine::Routine ReadArchive(std::string scene, bool withProgress, std::shared_ptr<engine::AssetArchive>& out);
  void ReleaseArchive(engine::AssetArchive& archive);
  void FailArchive(const std::string& scene, const std::string& error);

  engine::Routine LoadDirectRoutine(std::string scene, float delay);
  engine::Routine LoadFadeRoutine(std::string scene, float delay, bool fadeIn);
  engine::Routine LoadCustomRoutine(std::string scene, float delay, float wait);
  engine::Routine LoadLoadingFadeRoutine(std::string scene, float delay, float wait, bool fadeOut, bool fadeIn);
  engine::Routine LoadLoadingCustomRoutine(std::string scene, float delay, float wait);
  engine::Routine LoadLoadingCustomFadeRoutine(std::string scene, float delay, float wait, bool fadeOut, bool fadeIn);
  engine::Routine LoadStreamRoutine(std::string scene, float delay);
  engine::Routine LoadCustomStreamRoutine(std::string scene, float delay, float wait);
  engine::Routine LoadStreamFadeRoutine(std::string scene, float delay, bool fadeIn);
  engine::Routine LoadLoadingCustomStreamRoutine(std::string scene, float delay, float wait);
  engine::Routine LoadLoadingStreamFadeRoutine(std::string scene, float delay, float wait);
  engine::Routine LoadLoadingCacheStreamRoutine(std::string scene, float delay, float wait, bool fadeOut, bool coverActivation,
                                               bool fadeIn);

  void RaiseLoadedAndForgetHandlers(const std::string& scene);
  engine::Event<engine::Scene*>::Token sceneToken_ = 0;
  bool listening_ = false;
};

}  // namespace game
