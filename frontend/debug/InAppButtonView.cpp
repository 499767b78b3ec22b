/*
 * Builds a row of debug buttons while the component is enabled and removes them when it is
 * disabled. AddButton stores an action and a label refresher for each button in buttons_, and a
 * click comes back through Click with the entry's index. The actions change the language settings
 * or run the scene's QuickTest, and the refreshers read the state back into the label.
 */
#include "frontend/debug/InAppButtonView.h"

#include "core/App.h"
#include "core/MgrLanguage.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Preferences.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "frontend/debug/DebugConsoles.h"

namespace game {

ENGINE_REGISTER_COMPONENT(InAppButtonView)

namespace {
// Only the key's presence is tested; the stored text is never read here.
constexpr const char* kLanguageSystem = "LanguageSystem";
const char* ModeName(LanguageMode m) { return m == LanguageMode::System ? "System" : "Player"; }
}  // namespace

void InAppButtonView::Reflect(engine::TypeBuilder<InAppButtonView>& t) {
  t.Field("_ButtonPrefabs", &InAppButtonView::_ButtonPrefabs);
}

void InAppButtonView::OnEnable() {
  engine::Log::Info("InAppButtonView: enabled, building the buttons");
  BuildButtons();
}

void InAppButtonView::OnDisable() {
  engine::Log::Info("InAppButtonView: disabled, removing the buttons");
  ClearButtons();
}

// The language mode is restored from the preferences first, because AddButton fills the labels at
// once and one of them shows that mode.
void InAppButtonView::BuildButtons() {
  buttons_.clear();
  if (MgrLanguage* lang = App::GetMgrLanguage())
    lang->type = engine::Engine::Current().Preferences().HasKey(kLanguageSystem) ? LanguageMode::System : LanguageMode::Player;
  AddButton(&InAppButtonView::ToggleLanguageFollow, &InAppButtonView::LabelLanguageFollow);
  AddButton(&InAppButtonView::NextLanguage, &InAppButtonView::LabelSystemLanguage);
  AddButton(&InAppButtonView::QuickTestSkip, &InAppButtonView::LabelQuickTest);
  // Comes after the last AddButton, since the cell width depends on how many buttons exist.
  LayoutButtons();
}

void InAppButtonView::AddButton(std::function<void()> action, std::function<void(engine::UILabel*)> refresh) {
  engine::GameObject* prefab = _ButtonPrefabs.Get();
  // No entry is stored in this case, so without a prefab buttons_ stays empty and LayoutButtons
  // returns early.
  if (!prefab) {
    engine::Log::Warningf("InAppButtonView \"{}\": _ButtonPrefabs is not set; no button made", Name());
    return;
  }
  engine::GameObject* go = engine::Engine::Current().Instantiate(prefab, GetTransform());
  go->GetTransform()->SetLocalScale({1, 1, 1});
  ButtonEntry entry;
  entry.action = std::move(action);
  entry.refresh = std::move(refresh);
  entry.button = go;
  // The label is expected on the prefab's first child. Without a child, text stays unset and the
  // refreshers skip it.
  if (go->GetTransform()->ChildCount() > 0) entry.text = go->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::UILabel>();
  go->SetActive(true);
  if (entry.refresh) entry.refresh(entry.text.Get());
  // Taken before push_back, so it equals the new entry's position. The click handler keeps the
  // index and not a pointer, because the vector may move its entries as it grows.
  const size_t index = buttons_.size();
  buttons_.push_back(std::move(entry));
  if (auto* button = go->GetComponent<engine::UIButton>()) {
    engine::Ref<InAppButtonView> self(this);
    button->onClick.AddListener(go, [self, index] {
      if (self) self->Click(index);
    });
  }
}

void InAppButtonView::Click(size_t index) {
  // Drops a click that arrives after ClearButtons has emptied the list.
  if (index >= buttons_.size()) return;
  ButtonEntry& e = buttons_[index];
  // The action runs before the refresh, so the label shows the state it has just changed. The
  // entry is a reference into buttons_, so an action must leave that list alone.
  if (e.action) e.action();
  if (e.refresh) e.refresh(e.text.Get());
}

// Shares the width evenly among the buttons. The pixel width is used unless a UIRoot is found on
// this object or above it; then the width is its active height times the screen's aspect ratio.
// With an active height of 1280 on a 1080 x 1920 screen that is 720, or 240 for each of three
// buttons.
void InAppButtonView::LayoutButtons() {
  auto* grid = GetComponent<engine::UIGrid>();
  // The empty check also protects the division by the button count below.
  if (!grid || buttons_.empty()) return;
  float width = static_cast<float>(engine::Engine::Current().ScreenWidth());
  for (engine::Transform* t = GetTransform(); t; t = t->Parent()) {
    if (auto* root = t->GetGameObject()->GetComponent<engine::UIRoot>()) {
      const float h = static_cast<float>(engine::Engine::Current().ScreenHeight());
      width = root->ActiveHeight() * (h > 0 ? static_cast<float>(engine::Engine::Current().ScreenWidth()) / h : 1);
      break;
    }
  }
  // Cut down to a whole number, so the cells together never exceed the width.
  grid->cellWidth = static_cast<float>(static_cast<int>(width / static_cast<float>(buttons_.size())));
  grid->cellHeight = 50;
  grid->Reposition();
}

void InAppButtonView::ClearButtons() {
  for (ButtonEntry& e : buttons_)
    if (e.button) engine::Destroy(e.button.Get());
  buttons_.clear();
}

// Flips the stored key and the manager's mode together, so BuildButtons finds the same mode the
// next time the view is enabled.
void InAppButtonView::ToggleLanguageFollow() {
  auto& prefs = engine::Engine::Current().Preferences();
  MgrLanguage* lang = App::GetMgrLanguage();
  if (prefs.HasKey(kLanguageSystem)) {
    prefs.DeleteKey(kLanguageSystem);
    if (lang) lang->type = LanguageMode::Player;
  } else {
    prefs.SetString(kLanguageSystem, "true");
    if (lang) lang->type = LanguageMode::System;
  }
}

void InAppButtonView::NextLanguage() { DebugTools::NextLanguage(App::GetMgrLanguage()); }

void InAppButtonView::QuickTestSkip() {
  // Run makes its own check of the build model, so outside the Debug model this click has no
  // effect.
  if (auto* q = engine::FindObjectOfType<QuickTest>()) q->Run();
  else engine::Log::Error("该场景没有快速测试脚本");
}

void InAppButtonView::LabelLanguageFollow(engine::UILabel* text) {
  MgrLanguage* lang = App::GetMgrLanguage();
  if (text) text->SetText(std::string("语言跟随\n<color=green>") + (lang ? ModeName(lang->type) : "") + "</color>");
}

void InAppButtonView::LabelSystemLanguage(engine::UILabel* text) {
  MgrLanguage* lang = App::GetMgrLanguage();
  if (text) text->SetText(std::string("系统语言\n<color=green>") + (lang ? LanguageValueName(static_cast<int>(lang->GetLanguage())) : "") + "</color>");
}

void InAppButtonView::LabelQuickTest(engine::UILabel* text) {
  if (text) text->SetText("快速测试\n<color=green>跳过</color>");
}

}  // namespace game
