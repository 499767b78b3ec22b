/*
 * Asks for privacy consent and starts the Huawei services once it is there. Start picks a delay by
 * language; ShowIfNeeded then either starts the services or shows the panel, stops the clock and
 * binds the buttons, which lead to OnAgree or OnRefuse. The first answer sets answered_ and wins
 * over any later one. clockStopped_ records that this view stopped the clock, so that OnDestroy
 * restarts it only in that case.
 */
#include "frontend/parent/PrivacyView.h"

#include "core/App.h"
#include "core/HuaweiStartup.h"
#include "core/MgrTool.h"
#include "core/SafeOpenURL.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Preferences.h"
#include "engine/ui/UIEventListener.h"
#include "frontend/parent/ParentLinks.h"

namespace game {

void PrivacyView::Reflect(engine::TypeBuilder<PrivacyView>& t) {
  t.Field("_View", &PrivacyView::_View)
      .Field("_Agree", &PrivacyView::_Agree)
      .Field("_Refuse", &PrivacyView::_Refuse)
      .Field("_Url", &PrivacyView::_Url)
      .Field("_ChildUrl", &PrivacyView::_ChildUrl)
      .Field("m_url", &PrivacyView::m_url)
      .Field("m_ChildUrl", &PrivacyView::m_ChildUrl)
      .Method("ShowIfNeeded", &PrivacyView::ShowIfNeeded);
}

// Consent is the mere presence of the key; its value is not read. That is why SetConsent deletes
// the key to withdraw consent: storing "false" would still count as agreed.
bool PrivacyView::HasConsent() { return engine::Engine::Current().Preferences().HasKey(kConsentKey); }

void PrivacyView::SetConsent(bool agreed) {
  if (agreed) engine::Engine::Current().Preferences().SetString(kConsentKey, "true");
  else engine::Engine::Current().Preferences().DeleteKey(kConsentKey);
}

// The update check comes after Init, half a second later when the manager can delay it. The
// delayed call captures nothing of the view, which OnAgree destroys right after calling this.
void PrivacyView::StartHuaweiServices() {
  HuaweiStartup::Init();
  if (MgrTool* tool = App::GetMgrTool()) tool->DelayCall(0.5f, [] { HuaweiStartup::CheckUpdate(); }, true);
  else HuaweiStartup::CheckUpdate();
}

void PrivacyView::Start() {
  if (_View) _View->SetActive(false);
  App* app = App::Instance();
  MgrTool* tool = App::GetMgrTool();
  if (app && app->_ExportType == ExportType::HuaWeiFree && tool) {
    if (!parent::IsChineseSpeaking()) {
      After(2, [] {
        engine::Log::Info("其他语言");
        StartHuaweiServices();
      });
    } else {
      After(3, [this] { ShowIfNeeded(); });
    }
  }
  if (tool) tool->GuardColliders(GetGameObject());
}

void PrivacyView::ShowIfNeeded() {
  // A call after the answer must not stop the clock again. A repeated call before it shows the
  // same panel, and Bind returns at once because bound_ is already set.
  if (answered_) return;
  const bool consent = HasConsent();
  if (_View) _View->SetActive(!consent);
  if (consent) {
    StartHuaweiServices();
    return;
  }
  engine::Time::SetTimeScale(0);
  clockStopped_ = true;
  Bind(true);
}

// Adds or removes the handlers of all buttons in one pass. bound_ keeps a repeated call from
// adding them twice, and missing buttons are skipped.
void PrivacyView::Bind(bool on) {
  if (on == bound_) return;
  bound_ = on;
  auto bind = [&](engine::GameObject* go, void (PrivacyView::*fn)(engine::GameObject*)) {
    if (!go) return;
    engine::UIEventListener* l = engine::UIEventListener::Get(go);
    if (on) l->onClick.Add(this, fn);
    else l->onClick.Remove(this, fn);
  };
  bind(_Agree.Get(), &PrivacyView::OnAgree);
  bind(_Refuse.Get(), &PrivacyView::OnRefuse);
  bind(_Url.Get(), &PrivacyView::OnUrl);
  for (auto& c : _ChildUrl) bind(c.Get(), &PrivacyView::OnChildUrl);
}

void PrivacyView::OnAgree(engine::GameObject*) {
  if (answered_) return;
  answered_ = true;
  engine::Log::Info("同意");
  // Both answers come off both buttons, while the links stay bound until the view is destroyed.
  for (engine::GameObject* go : {_Agree.Get(), _Refuse.Get()}) {
    if (!go) continue;
    engine::UIEventListener* l = engine::UIEventListener::Get(go);
    l->onClick.Remove(this, &PrivacyView::OnAgree);
    l->onClick.Remove(this, &PrivacyView::OnRefuse);
  }
  // Stored before the one-second wait, so the consent is kept even if the view is destroyed during
  // it.
  SetConsent(true);
  MgrTool* tool = App::GetMgrTool();
  if (tool) tool->ButtonBounce(_Agree.Get(), 0, true);
  // Real time: the clock stands while the panel is up.
  After(1, [this] {
    // The clock runs again before the services start and the view goes. With clockStopped_
    // cleared, OnDestroy then leaves the time scale alone.
    engine::Time::SetTimeScale(1);
    clockStopped_ = false;
    StartHuaweiServices();
    engine::Destroy(GetGameObject());
  }, true);
}

// Nothing is stored on refusal, so without an earlier consent the question comes up again at the
// next start.
void PrivacyView::OnRefuse(engine::GameObject*) {
  if (answered_) return;
  answered_ = true;
  engine::Log::Info("拒绝");
  engine::Engine::Current().RequestQuit();
}

// Following a link is not an answer: the panel stays up, the clock stays stopped and both answers
// remain open.
void PrivacyView::OnUrl(engine::GameObject*) {
  engine::Log::Info("跳转");
  SafeOpenURL::OpenURL(m_url);
}

void PrivacyView::OnChildUrl(engine::GameObject*) { SafeOpenURL::OpenURL(m_ChildUrl); }

void PrivacyView::OnDestroy() {
  // A scene change before the answer must not leave the next scene frozen.
  if (clockStopped_) engine::Time::SetTimeScale(1);
}

ENGINE_REGISTER_COMPONENT(PrivacyView)

}  // namespace game
