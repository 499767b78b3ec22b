/*
 * Creates objects from named templates, opens the parental gate, requests in-app reviews and
 * destroys objects after a delay. FromArchive picks where a template comes from: the built-in path
 * finishes within the call, while the archive path runs as a routine and answers through a
 * callback. Objects may vanish before such late work runs, so parents, gates and objects awaiting
 * destruction are held through Ref and looked up again at the moment of use. When a built-in
 * template or the needed manager is missing, the loaders return without calling back.
 */
#include "core/MgrPrefab.h"

#include <exception>
#include <optional>

#include "core/App.h"
#include "core/MgrBundle.h"
#include "core/MgrResource.h"
#include "core/MgrTool.h"
#include "core/NumLockView.h"
#include "core/QuitApp.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Preferences.h"
#include "engine/platform/PlatformModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITools.h"

namespace game {

using engine::GameObject;
using engine::Ref;

namespace {
constexpr const char* kReviewKey = "GoogleRateNum";
constexpr int kLastCountedWin = 17;

// True for archives, false for built-in resources, none for a value outside the three.
std::optional<bool> FromArchive(PrefabSource source) {
  switch (source) {
    // Auto follows the build's asset type; with no App it means built-in resources.
    case PrefabSource::Auto: {
      App* app = App::Instance();
      return app && app->_AssetType == AssetType::Bundle;
    }
    case PrefabSource::Resources: return false;
    case PrefabSource::Bundle: return true;
  }
  // Reached by a number cast to PrefabSource that matches no case; the loaders then return without
  // calling back.
  return std::nullopt;
}
}  // namespace

void MgrPrefab::Reflect(engine::TypeBuilder<MgrPrefab>& t) {
  t.Method("CountWinForReview", &MgrPrefab::CountWinForReview).Method("RequestInAppReview", &MgrPrefab::RequestInAppReview);
}

// ---- Parental gate ----

GameObject* MgrPrefab::OpenNumLockView(Action onPassed) { return OpenGate(std::move(onPassed), nullptr, false, false); }

// A gate opened here is cancelled by the back key, whereas the shorter overload registers it
// without a back action.
GameObject* MgrPrefab::OpenNumLockView(Action onPassed, Action onClosed, bool deferredVariant) {
  return OpenGate(std::move(onPassed), std::move(onClosed), deferredVariant, true);
}

GameObject* MgrPrefab::OpenGate(Action onPassed, Action onClosed, bool deferredVariant, bool cancelOnBack) {
  const char* path = deferredVariant ? "Lock/DeferredPayNumLockView" : "Lock/NumLockView";
  // Every failure is an error: a caller waiting on the gate (with the clock stopped, say) must
  // learn from the none it gets back that nothing will ever call it.
  GameObject* tpl = engine::Engine::Current().Resources().LoadTemplate(path);
  if (!tpl) {
    engine::Log::Errorf("MgrPrefab: the gate template \"{}\" is missing", path);
    return nullptr;
  }
  auto roots = engine::UIRoot::List();
  if (roots.empty()) {
    engine::Log::Error("scenes is no UI Root !");
    return nullptr;
  }
  GameObject* root = nullptr;
  // There can be several UIRoot objects, so the name must match exactly; the first match wins.
  for (engine::UIRoot* r : roots)
    if (r->GetGameObject()->Name() == "UI Root") {
      root = r->GetGameObject();
      break;
    }
  if (!root) {
    engine::Log::Error("sences is UIRoot name is not UI Root !");
    return nullptr;
  }
  GameObject* gate = engine::UITools::AddChild(root, tpl);
  NumLockView* view = gate ? gate->GetComponent<NumLockView>() : nullptr;
  if (!view) {
    engine::Log::Errorf("MgrPrefab: the gate template \"{}\" has no NumLockView", path);
    // The copy is already in the scene, so it is removed before giving up; otherwise a gate
    // without handlers would stay under the root.
    if (gate) engine::Destroy(gate);
    return nullptr;
  }
  // The handlers are handed over only once the view is known to exist; on the error returns above,
  // neither is called.
  view->SetHandlers(std::move(onPassed), std::move(onClosed));
  if (QuitApp* quit = QuitApp::Find()) {
    if (cancelOnBack) {
      // The back action holds a Ref instead of the bare pointer, so it does nothing if the view is
      // already gone.
      Ref<NumLockView> ref(view);
      quit->Register(gate, [ref] {
        if (NumLockView* v = ref.Get()) v->Cancel();
      });
    } else {
      quit->Register(gate, nullptr);
    }
  }
  return gate;
}

// ---- In-app review ----

int MgrPrefab::GetReviewCount() { return engine::Engine::Current().Preferences().GetInt(kReviewKey, 0); }
void MgrPrefab::SetReviewCount(int count) { engine::Engine::Current().Preferences().SetInt(kReviewKey, count); }

// Counts wins up to 17 and requests a review when the count before this win is a multiple of 3.
// Counts 0, 3, 6, 9, 12 and 15 qualify, which means wins 1, 4, 7, 10, 13 and 16. Once 17 is stored
// it returns at once, with no further writes or requests.
void MgrPrefab::CountWinForReview() {
  const int c = GetReviewCount();
  if (c >= kLastCountedWin) return;
  // Stored before the request, so the win counts even if the request throws.
  SetReviewCount(c + 1);
  engine::Log::Infof("{}", c + 1);
  if (c % 3 != 0) return;
  try {
    RequestInAppReview();
    engine::Log::Info("CreatReviewView");
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
  }
}

void MgrPrefab::RequestInAppReview() {
  App* app = App::Instance();
  if (!app || (app->_ExportType != ExportType::GoogleFree && app->_ExportType != ExportType::GooglePaid)) return;
  StartRoutine(ReviewRoutine());
}

engine::Routine MgrPrefab::ReviewRoutine() {
  engine::Log::Info("start: in app review");
  engine::PlatformModule* platform = engine::Engine::Current().Platform();
  if (!platform) {
    engine::Log::Error("MgrPrefab: no platform module for the in-app review");
    co_return;
  }
  auto request = platform->Review().RequestReviewFlow();
  co_await engine::WaitFor(request);
  if (request->Error() != engine::ReviewErrorCode::NoError) {
    engine::Log::Info("requestFlowOperation open url ");
    co_return;
  }
  // Fetched again because the module may have gone away during the wait above.
  platform = engine::Engine::Current().Platform();
  if (!platform) co_return;
  auto launch = platform->Review().LaunchReviewFlow(request);
  co_await engine::WaitFor(launch);
  if (launch->Error() != engine::ReviewErrorCode::NoError) engine::Log::Info("launchFlowOperation open url ");
  else if (launch->IsSuccessful()) engine::Log::Info("review is successful !");
  else engine::Log::Info("Open URL over !");
}

// ---- Delayed destruction ----

namespace {
void DestroyAndTrim(GameObject* go, bool immediate) {
  if (go) {
    if (immediate) engine::DestroyImmediate(go);
    else engine::Destroy(go);
  }
  // Runs for a null object too, so a delayed call whose target is already gone still releases
  // unused assets.
  engine::Engine::Current().Resources().UnloadUnusedAssets();
}

void DestroyLater(GameObject* go, float seconds, bool immediate) {
  // Zero acts within this call and needs no MgrTool. Other values do need it; without one the
  // object stays and an error is logged.
  if (seconds == 0) {
    DestroyAndTrim(go, immediate);
    return;
  }
  MgrTool* tool = App::GetMgrTool();
  if (!tool) {
    engine::Log::Error("MgrPrefab: no MgrTool to destroy an object later");
    return;
  }
  // If the object is destroyed during the delay, the Ref gives null and DestroyAndTrim skips the
  // destroy.
  Ref<GameObject> ref(go);
  tool->DelayCall(seconds, [ref, immediate] { DestroyAndTrim(ref.Get(), immediate); });
}
}  // namespace

void MgrPrefab::DestroyAfter(GameObject* go, float seconds) { DestroyLater(go, seconds, false); }
void MgrPrefab::DestroyImmediateAfter(GameObject* go, float seconds) { DestroyLater(go, seconds, true); }

// ---- Template loaders ----

GameObject* MgrPrefab::Place(const GameObject* tpl, const Ref<GameObject>& parent, engine::Vector3 position, bool hasParent) {
  // hasParent is passed separately because a null parent can also mean one that was destroyed
  // while an archive loaded. Falling through to the unparented branch would then leave a stray
  // object in the scene, so nothing is created.
  if (hasParent) {
    GameObject* p = parent.Get();
    if (!p) {
      engine::Log::Warning("MgrPrefab: the parent of a new object is gone");
      return nullptr;
    }
    GameObject* go = engine::Instantiate(tpl, p->GetTransform());
    go->GetTransform()->SetLocalPosition(position);
    return go;
  }
  // Here position is in world space; in the branch above it is local to the parent.
  return engine::Instantiate(tpl, position, engine::Quaternion::Identity());
}

void MgrPrefab::Create(GameObject* parent, const std::string& name, engine::Vector3 position, bool hasParent,
                       std::function<void(GameObject*)> onCreated, PrefabSource source) {
  auto bundle = FromArchive(source);
  if (!bundle) return;
  // Taken before loading starts, so that Place can tell whether the parent still exists when the
  // archive answers.
  Ref<GameObject> parentRef(parent);
  if (!*bundle) {
    MgrResource* res = App::GetMgrResource();
    GameObject* tpl = res ? res->LoadTemplate(name, ResourceRoot::PrefabRoot) : nullptr;
    if (!tpl) return;
    GameObject* go = Place(tpl, parentRef, position, hasParent);
    // On this path onCreated runs before Create returns, while an archive may answer later, so
    // callers should not count on either order.
    if (go && onCreated) onCreated(go);
    return;
  }
  MgrBundle* archives = App::GetMgrBundle();
  if (!archives) return;
  StartRoutine(archives->LoadAsset<GameObject>(
      MgrBundle::ArchiveNameFor(name), name,
      [parentRef, position, hasParent, onCreated](GameObject* tpl) {
        GameObject* go = Place(tpl, parentRef, position, hasParent);
        if (go && onCreated) onCreated(go);
      },
      true));
}

void MgrPrefab::CreatePrefab(GameObject* parent, const std::string& name, std::function<void(GameObject*)> onCreated,
                             PrefabSource source) {
  // A null parent does not mean the top level here: hasParent is true, so Place warns and creates
  // nothing.
  Create(parent, name, engine::Vector3::Zero(), true, std::move(onCreated), source);
}

void MgrPrefab::CreatePrefab(GameObject* parent, const std::string& name, engine::Vector3 localPosition,
                             std::function<void(GameObject*)> onCreated, PrefabSource source) {
  Create(parent, name, localPosition, true, std::move(onCreated), source);
}

void MgrPrefab::CreatePrefab(const std::string& name, engine::Vector3 worldPosition, std::function<void(GameObject*)> onCreated,
                             PrefabSource source) {
  Create(nullptr, name, worldPosition, false, std::move(onCreated), source);
}

void MgrPrefab::LoadSprite(const std::string& name, std::function<void(std::shared_ptr<engine::Sprite>)> onLoaded,
                           PrefabSource source) {
  auto bundle = FromArchive(source);
  if (!bundle) return;
  if (!*bundle) {
    MgrResource* res = App::GetMgrResource();
    GameObject* tpl = res ? res->LoadTemplate(name, ResourceRoot::PrefabRoot) : nullptr;
    if (!tpl) return;
    // The sprite is read from a deactivated copy that is destroyed straight after the callback.
    // The callback gets a shared_ptr, so it can keep the sprite longer than the copy lasts.
    // Without a SpriteRenderer there is no callback.
    GameObject* copy = engine::Instantiate(tpl);
    copy->SetActive(false);
    auto* sr = copy->GetComponent<engine::SpriteRenderer>();
    if (sr && onLoaded) onLoaded(sr->GetSprite());
    engine::Destroy(copy);
    return;
  }
  MgrBundle* archives = App::GetMgrBundle();
  if (!archives) return;
  StartRoutine(archives->LoadAsset<GameObject>(
      MgrBundle::ArchiveNameFor(name), name,
      [onLoaded](GameObject* tpl) {
        auto* sr = tpl->GetComponent<engine::SpriteRenderer>();
        if (sr && onLoaded) onLoaded(sr->GetSprite());
      },
      true));
}

void MgrPrefab::LoadPrefabAsset(const std::string& name, std::function<void(GameObject*)> onLoaded, PrefabSource source) {
  auto bundle = FromArchive(source);
  if (!bundle) return;
  if (!*bundle) {
    MgrResource* res = App::GetMgrResource();
    GameObject* tpl = res ? res->LoadTemplate(name, ResourceRoot::PrefabRoot) : nullptr;
    // Hands out the template itself, not an instance, so a change made to it can show up in
    // objects created from it later.
    if (tpl && onLoaded) onLoaded(tpl);
    return;
  }
  MgrBundle* archives = App::GetMgrBundle();
  if (!archives) return;
  StartRoutine(archives->LoadAsset<GameObject>(MgrBundle::ArchiveNameFor(name), name,
                                               [onLoaded](GameObject* tpl) {
                                                 if (onLoaded) onLoaded(tpl);
                                               },
                                               true));
}

ENGINE_REGISTER_COMPONENT(MgrPrefab)

}  // namespace game
