/*
 * Sets up the title scene in Start and leaves it through the start button. Start picks artwork,
 * sound and delays by language and wires the click to OnStartClick, which shuts the button off and
 * starts LoadSelectLater for the delayed scene change. The button's circle collider holds the
 * clicked state between calls.
 */
#include "frontend/StartTitleManage.h"

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/MgrLanguage.h"
#include "core/MgrLevel.h"
#include "core/MgrTool.h"
#include "core/SceneObjectPool.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIEventListener.h"

namespace game {

void StartTitleManage::Reflect(engine::TypeBuilder<StartTitleManage>& t) {
  t.Field("chineseTitle", &StartTitleManage::chineseTitle)
      .Field("englishTitle", &StartTitleManage::englishTitle)
      .Field("japaneseTitle", &StartTitleManage::japaneseTitle)
      .Field("chineseTrTitle", &StartTitleManage::chineseTrTitle)
      .Field("btn", &StartTitleManage::btn)
      .Field("index", &StartTitleManage::index)
      .Method("OnStartClick", &StartTitleManage::OnStartClick);
}

namespace {
void Show(engine::GameObject* go, const char* what) {
  if (go) go->SetActive(true);
  else engine::Log::Warningf("StartTitleManage: {} is not set", what);
}
}  // namespace

void StartTitleManage::Start() {
  SceneObjectPool::ClearInstance();
  MgrAudio* audio = App::GetMgrAudio();
  if (audio) audio->PlayAudio("bgm_home", true, 1, 1, nullptr, false);

  MgrLanguage* lang = App::GetMgrLanguage();
  // Without a language manager the scene falls back to English.
  LanguageType language = lang ? lang->GetLanguage() : LanguageType::English;
  // Each language's artwork has its own fall, so the button waits for it.
  engine::GameObject* art = language == LanguageType::Chinese              ? chineseTitle.Get()
                            : language == LanguageType::ChineseTraditional ? chineseTrTitle.Get()
                            : language == LanguageType::Japanese           ? japaneseTitle.Get()
                                                                           : nullptr;
  // Decided from the language and not from art, because art is also null when a reference is
  // unset. An unset Chinese title then gives a warning from Show instead of switching to the
  // English timing.
  bool ownArtwork = language == LanguageType::Chinese || language == LanguageType::ChineseTraditional || language == LanguageType::Japanese;
  if (ownArtwork) {
    Show(art, "the title artwork");
    if (audio) audio->PlayAudio("subtitles_fall_cn", false, 1, 1, nullptr, false);
    ShowLater(btn.Get(), 2.5f);
  } else {
    // English artwork appears after 0.2 seconds and its button at 3.8, both counted from Start,
    // which leaves 3.6 seconds between them. The other branch shows its artwork at once and the
    // button at 2.5.
    ShowLater(englishTitle.Get(), 0.2f);
    if (audio) audio->PlayAudio("subtitles_fall_en", false, 1, 1, nullptr, false);
    ShowLater(btn.Get(), 3.8f);
  }

  if (engine::GameObject* b = btn.Get()) {
    engine::UIEventListener::Get(b)->onClick.Add(this, [this](engine::GameObject*) { OnStartClick(); });
  } else {
    engine::Log::Error("StartTitleManage: no start button (btn); the title cannot be left");
  }
}

void StartTitleManage::ShowLater(engine::GameObject* go, float seconds) {
  After(seconds, go, [go] { go->SetActive(true); });
}

void StartTitleManage::OnStartClick() {
  engine::GameObject* b = btn.Get();
  if (!b) return;
  auto* collider = b->GetComponent<engine::CircleCollider2D>();
  // The collider is the button's one-click guard: once off, later clicks never arrive.
  if (collider && !collider->Enabled()) return;
  MgrTool* tool = App::GetMgrTool();
  // Input is blocked for as long as LoadSelectLater waits, so other controls stay quiet until the
  // load is requested.
  if (tool) tool->BlockUiInput(0.5f);
  if (collider) collider->SetEnabled(false);
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio("button_click", false, 1, 1, nullptr, false);
  // Removed at once rather than at a later point, so the scale tween is already gone when the
  // bounce starts on the same object.
  if (auto* pulse = b->GetComponent<engine::TweenScale>()) engine::DestroyImmediate(pulse);
  if (tool) tool->PopBounce(b, 0, false);
  StartRoutine(LoadSelectLater());
}

// The half second lets the click sound and the bounce be noticed before the scene change begins.
engine::Routine StartTitleManage::LoadSelectLater() {
  co_await engine::WaitForSeconds(0.5f);
  if (MgrLevel* level = App::GetMgrLevel()) level->LoadLevel("selectship", 0, LevelLoadType::LoadingCacheStreamFadeAsync);
}

ENGINE_REGISTER_COMPONENT(StartTitleManage)

}  // namespace game
