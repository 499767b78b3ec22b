// The persistent root object: created on first use from the template "App", it builds the managers
// every scene uses and carries the build switches.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace game {

class MgrData;
class MgrLanguage;
class MgrTool;
class MgrResource;
class MgrBundle;
class MgrAudio;
class MgrPrefab;
class MgrLevel;
class MgrActivities;

enum class ExportType { GoogleFree = 0, GooglePaid = 1, AmazonFree = 2, AmazonPaid = 3, HuaWeiFree = 4, HuaWeiPaid = 5, ApplePay = 6 };
enum class AssetType { Resource = 0, Bundle = 1 };
enum class ExportModel { Release = 0, Debug = 1 };

// The build's defaults (CMake options); the template may set other values.
ExportType DefaultExportType();
AssetType DefaultAssetType();
ExportModel DefaultExportModel();

class App : public engine::Behaviour {
  ENGINE_COMPONENT(App, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<App>& t);

  // The root's component, creating the root first when there is none.
  static App* Instance();
  static bool EnsureInstance();
  static MgrTool* GetMgrTool();
  static MgrData* GetMgrData();
  static MgrLanguage* GetMgrLanguage();
  static MgrResource* GetMgrResource();
  static MgrBundle* GetMgrBundle();
  static MgrAudio* GetMgrAudio();
  static MgrPrefab* GetMgrPrefab();
  static MgrLevel* GetMgrLevel();
  static MgrActivities* GetMgrActivities();
  // True when this run is the first on the device.
  static bool FirstRun() { return firstRun_; }

  // The first T on the root or its active descendants, else a new child named after T.
  template <class T>
  static T* GetOrAddManager(engine::GameObject* parent) {
    return static_cast<T*>(GetOrAddManager(T::StaticType(), parent));
  }
  static engine::Component* GetOrAddManager(const engine::TypeInfo& type, engine::GameObject* parent);

  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);

  // The debug console is built of front-end components, so the root's own template names none: the
  // front end names its console template here when its library loads, and in the Debug model the
  // root makes its console from it. A root template that sets _DebugConsole keeps its own. An empty
  // path takes the offer back.
  static void OfferDebugConsole(const std::string& templatePath);
  static const std::string& OfferedDebugConsole() { return ConsoleOffer(); }

  void Awake() override;

  // Build switches, set by designers on the template; read-only at run time.
  engine::Ref<engine::GameObject> _FingerGesture;
  engine::Ref<engine::GameObject> _DebugConsole;
  ExportType _ExportType = DefaultExportType();
  AssetType _AssetType = DefaultAssetType();
  ExportModel _ExportModel = DefaultExportModel();
  int _AppID = 0;
  std::string _RateUrlApplePay, _RateUrlGoogleFree, _RateUrlAmazonFree, _RateUrlHuaWeiFree, _RateUrlGooglePaid,
      _RateUrlAmazonPaid, _RateUrlHuaWeiPaid;
  std::string _StoreUrlGoogle, _StoreUrlAmazon, _StoreUrlHuaWei;
  bool _UseKidLock = false;
  bool OpenActivities = false;

  // The gesture root and debug console copies made at start-up (none when not set).
  engine::GameObject* GestureRoot() const { return gestureRoot_.Get(); }
  engine::GameObject* DebugConsole() const { return debugConsole_.Get(); }

 private:
  // Template path, so tests can start the root from another template.
  static std::string& TemplatePath();
  static std::string& ConsoleOffer();
  friend struct AppTestAccess;
  // The console template: the root's own, else the one the front end offered (none without it).
  engine::GameObject* DebugConsoleTemplate() const;

  engine::Ref<engine::GameObject> gestureRoot_;
  engine::Ref<engine::GameObject> debugConsole_;

  static engine::Ref<App> instance_;
  static engine::Ref<MgrData> mgrData_;
  static engine::Ref<MgrLanguage> mgrLanguage_;
  static engine::Ref<MgrTool> mgrTool_;
  static engine::Ref<MgrResource> mgrResource_;
  static engine::Ref<MgrBundle> mgrBundle_;
  static engine::Ref<MgrAudio> mgrAudio_;
  static engine::Ref<MgrPrefab> mgrPrefab_;
  static engine::Ref<MgrLevel> mgrLevel_;
  static engine::Ref<MgrActivities> mgrActivities_;
  static bool firstRun_;
};

// Lets tests start the root from another template ("App" by default).
struct AppTestAccess {
  static void SetTemplate(const std::string& path) { App::TemplatePath() = path; }
};

}  // namespace game
