/*
 * Helpers for the edition's rating page, the language, the parental gate and built-in panels. They
 * keep no state: each call reads the app and its managers afresh, so a changed language or
 * kid-lock setting counts from the next call. A link passes from OpenLinkGated through RunGated to
 * SafeOpenURL.
 */
#include "frontend/parent/ParentLinks.h"

#include "core/App.h"
#include "core/MgrLanguage.h"
#include "core/MgrPrefab.h"
#include "core/QuitApp.h"
#include "core/SafeOpenURL.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITools.h"

namespace game::parent {

std::string RatePageUrl() {
  App* app = App::Instance();
  if (!app) return {};
  switch (app->_ExportType) {
    case ExportType::GoogleFree: return app->_RateUrlGoogleFree;
    case ExportType::GooglePaid: return app->_RateUrlGooglePaid;
    case ExportType::AmazonFree: return app->_RateUrlAmazonFree;
    case ExportType::AmazonPaid: return app->_RateUrlAmazonPaid;
    case ExportType::HuaWeiFree: return app->_RateUrlHuaWeiFree;
    case ExportType::HuaWeiPaid: return app->_RateUrlHuaWeiPaid;
    case ExportType::ApplePay: return app->_RateUrlApplePay;
  }
  engine::Log::Warningf("no rating page for the edition {}", static_cast<int>(app->_ExportType));
  return {};
}

// Without a language manager the language counts as English, so both tests below answer false.
static LanguageType Current() {
  MgrLanguage* m = App::GetMgrLanguage();
  return m ? m->GetLanguage() : LanguageType::English;
}

bool IsChinese() { return Current() == LanguageType::Chinese; }

bool IsChineseSpeaking() {
  LanguageType l = Current();
  return l == LanguageType::Chinese || l == LanguageType::ChineseTraditional;
}

// True means that the action has run or that the gate has opened, not that the gate was passed.
// The action is moved into the gate and must not be used here afterwards.
bool RunGated(std::function<void()> action) {
  App* app = App::Instance();
  if (!app || !app->_UseKidLock) {
    if (action) action();
    return true;
  }
  MgrPrefab* prefab = App::GetMgrPrefab();
  if (!prefab || !prefab->OpenNumLockView(std::move(action))) {
    engine::Log::Warning("the parental gate could not open; the link is not followed");
    return false;
  }
  return true;
}

void OpenLinkGated(const std::string& url) {
  if (url.empty()) {
    engine::Log::Warning("no link to open");
    return;
  }
  // The address is copied into the action, because the gate may run it after the caller's string
  // is gone.
  RunGated([url] { SafeOpenURL::OpenURL(url); });
}

engine::GameObject* OpenBuiltInView(const std::string& name, std::function<void(engine::GameObject*)> onBack) {
  engine::GameObject* tpl = engine::Resources::Get().LoadTemplate(name);
  if (!tpl) {
    engine::Log::Errorf("the panel template \"{}\" is missing", name);
    return nullptr;
  }
  engine::GameObject* root = nullptr;
  // Prefers the root named "UI Root" and otherwise keeps the first in the list. With "HUD", "UI
  // Root", "Popup", the first pass takes "HUD", the second replaces it and the loop ends; with
  // only "HUD" and "Popup", "HUD" stays.
  for (engine::UIRoot* r : engine::UIRoot::List()) {
    if (!root || r->GetGameObject()->Name() == "UI Root") root = r->GetGameObject();
    if (root->Name() == "UI Root") break;
  }
  if (!root) {
    engine::Log::Errorf("no UI root to open \"{}\" in", name);
    return nullptr;
  }
  engine::GameObject* view = engine::UITools::AddChild(root, tpl);
  if (!view) return nullptr;
  if (QuitApp* quit = QuitApp::Find()) {
    if (onBack) {
      // The back-key handler holds a reference rather than the pointer, so `onBack` is skipped if
      // the panel has already been destroyed.
      engine::Ref<engine::GameObject> ref(view);
      quit->Register(view, [ref, onBack] {
        if (engine::GameObject* go = ref.Get()) onBack(go);
      });
    } else {
      quit->Register(view, nullptr);
    }
  }
  return view;
}

}  // namespace game::parent
