// The scene loader: the only way the game changes scenes. Refuses requests while busy, cleans up the
// old scene in a fixed order, may pass through "Loading", covers the change with the white fader and,
// in archive builds, reads the next scene's archive first.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

  // The load routines as data: every load type is a list of these steps, run in order by RunSteps.
  enum class Op : uint8_t {
    Delay,               // the request's delay ("delay")
    FadeTo,              // cover with white ("fadeToWhite")
    FadeFrom,            // uncover ("fadeFromWhite")
    Pause,               // 0.3 s ("wait 0.3")
    Wait,                // the request's wait ("wait")
    WaitLonger,          // the request's wait and a second more ("wait +1")
    Cleanup,             // the clean-up before every change ("cleanup")
    LoadLoading,         // "Loading", awaited
    LogScene,            // the scene's name in the log (before it follows "Loading")
    Load,                // the scene, awaited
    LoadNow,             // the scene, applied at the end of the frame
    ReadArchive,         // the scene's archive, logging progress; a failure ends the routine
    ReadArchiveQuietly,  // the same without progress lines
    ReleaseArchive,      // frees the archive, keeps what came out of it ("unload")
    LoadHeld,            // the scene loads in the background with its activation held
    Activate,            // the held scene activates, 0.3 s for it
    RaiseLoaded,         // LevelLoaded, then its handlers and LevelLoadStarted's are dropped
    UnloadUnused,        // unused assets are released
  };
  // A step runs always or only when the route's flag holds.
  enum class When : uint8_t { Always, FadeOut, Cover, FadeIn };
  struct Step {
    Op op;
    When when = When::Always;
  };
  // Where a route's flag comes from: fixed, or the request's fadeOut / fadeIn.
  enum class Flag : uint8_t { On, Off, FadeOut, FadeIn };
  struct LoadRoute {
    LevelLoadType type;
    bool bundle;  // archive builds
    const std::vector<Step>* steps;
    Flag fadeOut, cover, fadeIn;
  };
  static const LoadRoute* FindRoute(LevelLoadType type, bool bundle);

 private:
  struct LoadSettings {
    float delay, wait;
    bool fadeOut, cover, fadeIn;
  };
  engine::Routine RunSteps(std::string scene, const std::vector<Step>& steps, LoadSettings settings);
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

  void RaiseLoadedAndForgetHandlers(const std::string& scene);
  engine::Event<engine::Scene*>::Token sceneToken_ = 0;
  bool listening_ = false;
};

}  // namespace game
