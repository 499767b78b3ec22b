/*
 * Builds the persistent root object and gives the rest of the game access to its managers. The
 * manager getters go through EnsureInstance, which instantiates the root template when no root is
 * registered. Awake runs inside that call, finds or creates the managers, keeps them in static
 * references and then applies the export model. The getters read those references afterwards, so a
 * root that could not be made shows up as a null manager, which callers must check for.
 */
#include "core/App.h"

#include <cstring>

#include "core/MgrActivities.h"
#include "core/MgrAudio.h"
#include "core/MgrBundle.h"
#include "core/MgrData.h"
#include "core/MgrLanguage.h"
#include "core/MgrLevel.h"
#include "core/MgrPrefab.h"
#include "core/MgrResource.h"
#include "core/MgrTool.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Preferences.h"

namespace game {

using engine::GameObject;
using engine::Ref;

// Turns the build's name into the enum by its position in the table, so the table must keep the
// order of ExportType: "AmazonFree" is at index 2, the value of ExportType::AmazonFree. A new type
// needs an entry here and a higher loop bound. A name not in the table gives GoogleFree without a
// message.
ExportType DefaultExportType() {
  static const char* names[] = {"GoogleFree", "GooglePaid", "AmazonFree", "AmazonPaid", "HuaWeiFree", "HuaWeiPaid", "ApplePay"};
  for (int i = 0; i < 7; ++i)
    if (std::strcmp(BOAT_EXPORT_TYPE_NAME, names[i]) == 0) return static_cast<ExportType>(i);
  return ExportType::GoogleFree;
}
// The comparison is exact and case-sensitive: a name other than "Bundle" gives Resource, just as
// DefaultExportModel gives Release for a name other than "Debug".
AssetType DefaultAssetType() { return std::strcmp(BOAT_ASSET_TYPE_NAME, "Bundle") == 0 ? AssetType::Bundle : AssetType::Resource; }
ExportModel DefaultExportModel() { return std::strcmp(BOAT_EXPORT_MODEL_NAME, "Debug") == 0 ? ExportModel::Debug : ExportModel::Release; }

Ref<App> App::instance_;
Ref<MgrData> App::mgrData_;
Ref<MgrLanguage> App::mgrLanguage_;
Ref<MgrTool> App::mgrTool_;
Ref<MgrResource> App::mgrResource_;
Ref<MgrBundle> App::mgrBundle_;
Ref<MgrAudio> App::mgrAudio_;
Ref<MgrPrefab> App::mgrPrefab_;
Ref<MgrLevel> App::mgrLevel_;
Ref<MgrActivities> App::mgrActivities_;
// Given its real value in Awake. FirstRun() does not create the root, so it reads false until a
// root exists.
bool App::firstRun_ = false;

std::string& App::TemplatePath() {
  static std::string p = "App";
  return p;
}

// A function's local static is built on first use, so a library can store its offer while static
// objects are still being initialised, whatever their order.
std::string& App::ConsoleOffer() {
  static std::string p;
  return p;
}

// Only stores the path. Awake reads it once, so an offer made after the root exists has no effect
// on that root.
void App::OfferDebugConsole(const std::string& templatePath) { ConsoleOffer() = templatePath; }

GameObject* App::DebugConsoleTemplate() const {
  if (GameObject* own = _DebugConsole.Get()) return own;
  const std::string& path = ConsoleOffer();
  // No offer is a normal case and stays quiet; only an offered path that fails to load is logged
  // as an error.
  if (path.empty()) return nullptr;
  GameObject* t = engine::Engine::Current().Resources().LoadTemplate(path);
  if (!t) engine::Log::Errorf("App: the debug console template \"{}\" could not be loaded", path);
  return t;
}

void App::Reflect(engine::TypeBuilder<App>& t) {
  t.Field("_FingerGesture", &App::_FingerGesture)
      .Field("_DebugConsole", &App::_DebugConsole)
      .Field("_ExportType", &App::_ExportType)
      .Field("_AssetType", &App::_AssetType)
      .Field("_ExportModel", &App::_ExportModel)
      .Field("_AppID", &App::_AppID)
      .Field("_RateUrlApplePay", &App::_RateUrlApplePay)
      .Field("_RateUrlGoogleFree", &App::_RateUrlGoogleFree)
      .Field("_RateUrlAmazonFree", &App::_RateUrlAmazonFree)
      .Field("_RateUrlHuaWeiFree", &App::_RateUrlHuaWeiFree)
      .Field("_RateUrlGooglePaid", &App::_RateUrlGooglePaid)
      .Field("_RateUrlAmazonPaid", &App::_RateUrlAmazonPaid)
      .Field("_RateUrlHuaWeiPaid", &App::_RateUrlHuaWeiPaid)
      .Field("_StoreUrlGoogle", &App::_StoreUrlGoogle)
      .Field("_StoreUrlAmazon", &App::_StoreUrlAmazon)
      .Field("_StoreUrlHuaWei", &App::_StoreUrlHuaWei)
      .Field("_UseKidLock", &App::_UseKidLock)
      .Field("OpenActivities", &App::OpenActivities);
}

// Returns null when the template is missing or has no App component. After a missing template
// nothing is registered, so the next call tries to load it again and logs the error again.
App* App::Instance() {
  if (App* a = instance_.Get()) return a;
  GameObject* tpl = engine::Engine::Current().Resources().LoadTemplate(TemplatePath());
  if (!tpl) {
    engine::Log::Errorf("The root template \"{}\" is missing", TemplatePath());
    return nullptr;
  }
  // The copy's creation step runs inside Instantiate and registers the root.
  GameObject* root = engine::Instantiate(tpl);
  if (!root) return nullptr;
  root->SetName("App");
  App* app = root->GetComponent<App>();
  if (!app) {
    engine::Log::Errorf("The root template \"{}\" has no App component", TemplatePath());
    return nullptr;
  }
  instance_ = app;
  return app;
}

// While Awake is still running the root is already registered, so a getter does not start a second
// one but returns what has been assigned so far. For the first root, code that runs during the
// creation of MgrTool gets null from GetMgrAudio, because audio is assigned three steps later.
bool App::EnsureInstance() { return instance_ ? true : Instance() != nullptr; }

MgrTool* App::GetMgrTool() { EnsureInstance(); return mgrTool_.Get(); }
MgrData* App::GetMgrData() { EnsureInstance(); return mgrData_.Get(); }
MgrLanguage* App::GetMgrLanguage() { EnsureInstance(); return mgrLanguage_.Get(); }
MgrResource* App::GetMgrResource() { EnsureInstance(); return mgrResource_.Get(); }
MgrBundle* App::GetMgrBundle() { EnsureInstance(); return mgrBundle_.Get(); }
MgrAudio* App::GetMgrAudio() { EnsureInstance(); return mgrAudio_.Get(); }
MgrPrefab* App::GetMgrPrefab() { EnsureInstance(); return mgrPrefab_.Get(); }
MgrLevel* App::GetMgrLevel() { EnsureInstance(); return mgrLevel_.Get(); }
MgrActivities* App::GetMgrActivities() { EnsureInstance(); return mgrActivities_.Get(); }

// The search starts at the registered root whatever parent is passed; the parent is searched only
// when there is no root, and otherwise just decides where a new object is attached. Inactive
// objects are skipped, so a manager on an inactive child is not found and another one is created.
engine::Component* App::GetOrAddManager(const engine::TypeInfo& type, GameObject* parent) {
  GameObject* root = instance_ ? instance_->GetGameObject() : parent;
  if (root)
    if (engine::Component* c = root->GetComponentInChildren(type, false)) {
      engine::Log::Infof("App: manager {} taken from the template", type.name);
      return c;
    }
  GameObject* go = engine::Engine::Current().CreateObject(type.name, parent ? parent->GetTransform() : nullptr);
  engine::Log::Infof("App: manager {} created", type.name);
  return go->AddComponent(type);
}

namespace {
// Unlike GetOrAddManager, this never creates anything: it accepts only the child found under that
// name, with T on that very object. A missing child and a missing component give the same error
// and a null result.
template <class T>
T* ChildManager(GameObject* root, const char* name) {
  engine::Transform* t = root->GetTransform()->Find(name);
  T* m = t ? t->GetGameObject()->GetComponent<T>() : nullptr;
  if (m) engine::Log::Infof("App: manager {} taken from the template", name);
  else engine::Log::Errorf("The root template has no child \"{}\" with its manager", name);
  return m;
}
}  // namespace

void App::Awake() {
  // Register first, so that a getter called by a manager during its own creation finds this root.
  if (!instance_) instance_ = this;
  GameObject* root = GetGameObject();
  engine::DontDestroyOnLoad(root);
  engine::Log::Info("App: root created");

  mgrData_ = ChildManager<MgrData>(root, "MgrData");
  mgrLanguage_ = ChildManager<MgrLanguage>(root, "MgrLanguage");
  mgrTool_ = GetOrAddManager<MgrTool>(root);
  mgrResource_ = GetOrAddManager<MgrResource>(root);
  mgrBundle_ = GetOrAddManager<MgrBundle>(root);
  mgrAudio_ = GetOrAddManager<MgrAudio>(root);
  mgrPrefab_ = GetOrAddManager<MgrPrefab>(root);
  mgrLevel_ = GetOrAddManager<MgrLevel>(root);
  mgrActivities_ = GetOrAddManager<MgrActivities>(root);

  // Frame rate: 60 on phones and tablets; a desktop keeps the engine's default.

  auto& prefs = engine::Engine::Current().Preferences();
  // Only the presence of the key counts, not the stored text. It is written at once, so the next
  // start with the same preferences is no longer a first run.
  if (!prefs.HasKey("FirstRun")) {
    firstRun_ = true;
    prefs.SetString("FirstRun", "false");
  } else {
    firstRun_ = false;
  }

  if (GameObject* g = _FingerGesture.Get()) gestureRoot_ = engine::Instantiate(g);
  if (_ExportModel == ExportModel::Debug) {
    // Replaces whatever type the template gave the language manager. The test is needed because
    // ChildManager may have returned null.
    if (mgrLanguage_) mgrLanguage_->type = LanguageMode::Player;
    if (GameObject* d = DebugConsoleTemplate()) {
      debugConsole_ = engine::Instantiate(d);
      engine::DontDestroyOnLoad(debugConsole_.Get());
    }
    engine::Log::Info("<color=#DC00FFFF>Test Model !</color>");
    engine::Log::SetEnabled(true);
  } else if (_ExportModel == ExportModel::Release) {
    if (mgrLanguage_) mgrLanguage_->type = LanguageMode::System;
    engine::Log::Info("<color=#DC00FFFF>Release Model !</color>");
    // Comes after the message above, which would otherwise be logged with logging already switched
    // off.
    engine::Log::SetEnabled(false);
  }
  engine::Log::Infof("<color=#ff0000>{}</color>", "RELEASE");
}

void App::Log(const std::string& m) { engine::Log::Info(m); }
void App::LogWarning(const std::string& m) { engine::Log::Warning(m); }
void App::LogError(const std::string& m) { engine::Log::Error(m); }

ENGINE_REGISTER_COMPONENT(App)

}  // namespace game
