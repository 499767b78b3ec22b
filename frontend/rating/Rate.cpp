/*
 * Implements the rating prompts and the stored counters that pace them. Each counter goes through
 * ReadCounter, which replaces unusable values with a default, and WriteCounter, which stores what
 * it is given. CenterRate and GoogleRateInApp read their counter in Start, decide whether to
 * prompt, and write it back one higher. Rate opens the rating page through the gated link helper,
 * while CenterRate runs its own Answer behind the gate, so that passing it also resets the counter
 * and removes the popup.
 */
#include "frontend/rating/Rate.h"

#include <climits>

#include "core/App.h"
#include "core/Detection.h"
#include "core/MgrAudio.h"
#include "core/MgrLanguage.h"
#include "core/MgrPrefab.h"
#include "core/MgrTool.h"
#include "core/SafeOpenURL.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/HttpModule.h"
#include "engine/core/Preferences.h"
#include "engine/ui/UIEventListener.h"
#include "frontend/parent/ParentLinks.h"

namespace game {

namespace rating {

// Callers must pass a min above INT_MIN, since that value marks a failed read. An unusable value
// is only replaced in the result, not in the preferences, so the warning comes back on each read
// until something writes the key. With a range of 0 to 1000000, a stored 2000000 reads as def.
int ReadCounter(const char* key, int def, int min, int max) {
  engine::Preferences& p = engine::Engine::Current().Preferences();
  if (!p.HasKey(key)) return def;
  // A sentinel outside the range tells "not an integer" apart from a stored value.
  const int v = p.GetInt(key, INT_MIN);
  if (v == INT_MIN || v < min || v > max) {
    engine::Log::Warningf("the stored counter \"{}\" is unusable; it starts again from {}", key, def);
    return def;
  }
  return v;
}

void WriteCounter(const char* key, int value) { engine::Engine::Current().Preferences().SetInt(key, value); }

}  // namespace rating

namespace {
// Counters grow once per visit; far below this they are still sound, at it they would overflow.
constexpr int kCounterMax = 1000000;

ExportType Edition() {
  App* app = App::Instance();
  // With no App the edition counts as Google, which makes CenterRate::Start return with its popup
  // hidden.
  return app ? app->_ExportType : ExportType::GoogleFree;
}
bool IsGoogle(ExportType e) { return e == ExportType::GoogleFree || e == ExportType::GooglePaid; }
}  // namespace

// ---- Rate ----

void Rate::Reflect(engine::TypeBuilder<Rate>& t) {
  t.Field("OK", &Rate::OK).Field("_Chinese", &Rate::_Chinese).Field("_English", &Rate::_English).Method("OnOkClick", &Rate::OnOkClick);
}

// Accepts every integer except INT_MIN, which ReadCounter keeps as its sentinel.
int Rate::GetRateInterval() { return rating::ReadCounter("RateInterval", 0, INT_MIN + 1, INT_MAX); }
void Rate::SetRateInterval(int v) { rating::WriteCounter("RateInterval", v); }

void Rate::Start() {
  engine::Ref<engine::GameObject> ok(OK);
  Detection::IfLongScreen([ok] {
    if (ok) ok->GetTransform()->SetLocalPosition({-325, -49, 0});
  }, Detection::Orientation::LandScape);
  // Both texts are hidden first, so exactly the one for the current language shows, whatever state
  // the scene had them in.
  if (_Chinese) _Chinese->SetActive(false);
  if (_English) _English->SetActive(false);
  engine::GameObject* text = parent::IsChinese() ? _Chinese.Get() : _English.Get();
  if (text) text->SetActive(true);
  if (!OK) {
    engine::Log::Errorf("Rate: \"{}\" has no OK button", Name());
    return;
  }
  engine::UIEventListener::Get(OK.Get())->onClick.Add(this, &Rate::OnOkClick);
}

void Rate::OnOkClick(engine::GameObject*) {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayOneShot("button_press", 1, 1, false);
  MgrTool* tool = App::GetMgrTool();
  if (tool) tool->PopBounce(OK.Get(), 0, false);
  // Sound and bounce answer each press, but the link opens only while armed. Presses within half a
  // second of an accepted one stop here, so quick taps do not open several gates.
  if (!armed_) return;
  armed_ = false;
  if (tool) {
    // On the manager: the button re-arms even if the panel is hidden meanwhile.
    tool->After(0.5f, this, [this] { armed_ = true; });
  } else {
    armed_ = true;
  }
  parent::OpenLinkGated(parent::RatePageUrl());
}

// ---- CenterRate ----

void CenterRate::Reflect(engine::TypeBuilder<CenterRate>& t) {
  t.Field("_All", &CenterRate::_All)
      .Field("_OK", &CenterRate::_OK)
      .Field("_Late", &CenterRate::_Late)
      .Field("_Platforms", &CenterRate::_Platforms)
      .Field("_Chinese", &CenterRate::_Chinese)
      .Field("_ChineseTr", &CenterRate::_ChineseTr)
      .Field("_English", &CenterRate::_English)
      .Field("_Num", &CenterRate::_Num)
      .Field("_First", &CenterRate::_First)
      .Method("OnOk", &CenterRate::OnOk)
      .Method("OnLate", &CenterRate::OnLate);
}

int CenterRate::GetCenterRateInterval() { return rating::ReadCounter("CenterRateInterval", 0, kAnswered, kCounterMax); }
void CenterRate::SetCenterRateInterval(int v) { rating::WriteCounter("CenterRateInterval", v); }

// With _Num at its default of 2, a fresh counter reads 0, 1 and 2 on the first three visits and
// the popup shows on the fourth, at 3. Left unanswered, it shows on each later visit too, as the
// counter keeps growing. An answer stores -7, so the next ten visits read -7 to 2 and the eleventh
// shows it again.
void CenterRate::Start() {
  if (_All) _All->SetActive(false);
  const ExportType e = Edition();
  if (IsGoogle(e) || e == ExportType::ApplePay) return;
  // Index into _Platforms: the Amazon editions show entry 1, the remaining ones entry 2, and the
  // other entries are hidden.
  const int badge = (e == ExportType::AmazonFree || e == ExportType::AmazonPaid) ? 1 : 2;
  for (size_t i = 0; i < _Platforms.size(); ++i)
    if (engine::GameObject* p = _Platforms[i].Get()) p->SetActive(static_cast<int>(i) == badge);
  const int c = GetCenterRateInterval();
  engine::Log::Infof("{}", c);
  if (c > _Num) {
    if (_All) _All->SetActive(true);
    MgrLanguage* m = App::GetMgrLanguage();
    const LanguageType l = m ? m->GetLanguage() : LanguageType::English;
    // Languages other than the two Chinese ones use the English texts.
    auto& texts = l == LanguageType::Chinese ? _Chinese : l == LanguageType::ChineseTraditional ? _ChineseTr : _English;
    for (auto& t : texts)
      if (engine::GameObject* go = t.Get()) go->SetActive(true);
    if (MgrTool* tool = App::GetMgrTool()) {
      // The popup is visible for a second before its buttons react.
      tool->After(1, this, [this] { BindButtons(); });
    } else {
      BindButtons();
    }
  }
  // Written during Start, before a press can be answered, so it cannot overwrite the kAnswered
  // that Answer stores.
  SetCenterRateInterval(c + 1);
}

void CenterRate::BindButtons() {
  // bound_ keeps the handlers from being added twice, and closing_ keeps them off a popup that
  // already has its answer.
  if (bound_ || closing_) return;
  bound_ = true;
  if (_OK) engine::UIEventListener::Get(_OK.Get())->onClick.Add(this, &CenterRate::OnOk);
  if (_Late) engine::UIEventListener::Get(_Late.Get())->onClick.Add(this, &CenterRate::OnLate);
}

void CenterRate::OnOk(engine::GameObject*) {
  if (closing_) return;
  engine::Ref<CenterRate> self(this);
  // Each press opens a gate of its own; the first one passed answers, later ones find it closing.
  parent::RunGated([self] {
    if (CenterRate* r = self.Get()) r->Answer(true);
  });
}

// Needs no gate, yet resets the counter just as an accepted OK does. It also works while a gate
// from OnOk is still open, because OnOk does not set closing_.
void CenterRate::OnLate(engine::GameObject*) { Answer(false); }

void CenterRate::Answer(bool openRatePage) {
  if (closing_) return;
  // Set before anything else happens, so a second gate passed later, or a press on Late, cannot
  // open the page or write the counter again.
  closing_ = true;
  if (openRatePage) {
    const std::string url = parent::RatePageUrl();
    // An empty address opens nothing, but the popup still closes and counts as answered.
    if (!url.empty()) SafeOpenURL::OpenURL(url);
  }
  SetCenterRateInterval(kAnswered);
  if (engine::GameObject* all = _All.Get()) engine::Destroy(all);
}

// ---- GoogleRateInApp ----

void GoogleRateInApp::Reflect(engine::TypeBuilder<GoogleRateInApp>&) {}

int GoogleRateInApp::GetGoogleRateInAppNum() { return rating::ReadCounter("GoogleRateInAppNum", 0, 0, kCounterMax); }
void GoogleRateInApp::SetGoogleRateInAppNum(int v) { rating::WriteCounter("GoogleRateInAppNum", v); }

void GoogleRateInApp::Start() {
  const int n = GetGoogleRateInAppNum();
  engine::Log::Info("GoogleRateInAppNum : " + std::to_string(n));
  // Asks at 0, 5, 10 and so on, so the very first start already asks. The counter moves on even
  // when there is no MgrPrefab to ask.
  if (n % 5 == 0) {
    engine::Log::Info("open google rate inApp");
    if (MgrPrefab* prefab = App::GetMgrPrefab()) prefab->RequestInAppReview();
  }
  SetGoogleRateInAppNum(n + 1);
}

// ---- AppleRateInApp ----

void AppleRateInApp::Reflect(engine::TypeBuilder<AppleRateInApp>&) {}

int AppleRateInApp::GetAppleRateInApp() { return rating::ReadCounter("AppleRateInApp", 0, INT_MIN + 1, INT_MAX); }
void AppleRateInApp::SetAppleRateInApp(int v) { rating::WriteCounter("AppleRateInApp", v); }

void AppleRateInApp::Start() {
  engine::HttpModule* http = engine::Engine::Current().Http();
  // Sampled once at Start and not refreshed afterwards; without an HTTP module it is false.
  online_ = http && http->Client().IsReachable();
}

ENGINE_REGISTER_COMPONENT(Rate)
ENGINE_REGISTER_COMPONENT(CenterRate)
ENGINE_REGISTER_COMPONENT(GoogleRateInApp)
ENGINE_REGISTER_COMPONENT(AppleRateInApp)

}  // namespace game
