/*
 * Lays out the parent view for its orientation, language and edition, and turns its presses into
 * links. OnViewStart switches the gestures off and binds each button to a Button value; a press
 * goes through OnButton to OpenLater, which asks LinkOf for the address and hands it to the gated
 * opener. Two flags steer this: busy_ lets one press through at a time, and closing_ marks the end
 * of the view, so that the gestures are switched on again once, by Close or by OnDestroy,
 * whichever comes first.
 */
#include "frontend/parent/ParentInterface.h"

#include "core/App.h"
#include "core/Detection.h"
#include "core/GetAppstore.h"
#include "core/MgrAudio.h"
#include "core/MgrData.h"
#include "core/MgrTool.h"
#include "core/WebUrls.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "frontend/parent/ParentLinks.h"

namespace game {

void ParentInterface::Reflect(engine::TypeBuilder<ParentInterface>& t) {
  t.Field("_Orientation", &ParentInterface::_Orientation)
      .Field("_Title", &ParentInterface::_Title)
      .Field("_Rate", &ParentInterface::_Rate)
      .Field("_ContactUs", &ParentInterface::_ContactUs)
      .Field("_TermsOfUse", &ParentInterface::_TermsOfUse)
      .Field("_PrivacyPolicy", &ParentInterface::_PrivacyPolicy)
      .Field("_ReportComplain", &ParentInterface::_ReportComplain)
      .Field("_Close", &ParentInterface::_Close)
      .Field("_ICP", &ParentInterface::_ICP)
      .Method("Close", &ParentInterface::Close);
}

namespace {
bool HuaweiFree() {
  App* app = App::Instance();
  return app && app->_ExportType == ExportType::HuaWeiFree;
}
// The child named by the language code; English when the template has none for this language.
engine::GameObject* LanguageChild(engine::GameObject* go, const std::string& code) {
  // The exact code is tried first, then "EN". For the code "FR" on an object whose only child is
  // "EN", the English child is returned with a warning; with neither child the result is null,
  // which Bind later skips.
  if (!go) return nullptr;
  if (engine::Transform* t = go->GetTransform()->Find(code)) return t->GetGameObject();
  if (engine::Transform* t = go->GetTransform()->Find("EN")) {
    engine::Log::Warningf("ParentInterface: \"{}\" has no \"{}\" child; the English one is used", go->Name(), code);
    return t->GetGameObject();
  }
  engine::Log::Errorf("ParentInterface: \"{}\" has no \"{}\" child", go->Name(), code);
  return nullptr;
}
}  // namespace

void ParentInterface::OnViewStart() {
  ViewBase::OnViewStart();
  if (MgrTool* tool = App::GetMgrTool()) tool->DisableGestures(true);
  SetUpFilingRecord();

  if (_Orientation == Orientation::landscape) {
    // In landscape the pressed object is the language child, while the layout code below moves its
    // parent. In portrait the object itself takes the press.
    termsTarget_ = LanguageChild(_TermsOfUse.Get(), language);
    privacyTarget_ = LanguageChild(_PrivacyPolicy.Get(), language);
    if (engine::GameObject* c = _Close.Get()) {
      c->GetTransform()->SetLocalPosition({113, -113, 0});
      // The callback holds only a reference to the close button and tests it before the move, so
      // nothing happens if the button is gone by then.
      engine::Ref<engine::GameObject> close(_Close);
      Detection::IfLongScreen([close] {
        if (close) close->GetTransform()->SetLocalPosition({215, -113, 0});
      }, Detection::Orientation::LandScape);
    }
  } else {
    termsTarget_ = _TermsOfUse;
    privacyTarget_ = _PrivacyPolicy;
    if (engine::GameObject* c = _Close.Get()) c->GetTransform()->SetLocalPosition({125, -125, 0});
    if (engine::GameObject* title = _Title.Get()) title->GetTransform()->SetLocalPosition({-0.4f, 900, 0});
  }

  // busy_ starts out true, so presses are dropped until this routine clears it after half a
  // second. The wait counts real time and so ends even with the game clock stopped.
  StartRoutine(ArmLater());
  Bind(_Rate.Get(), Button::Rate);
  Bind(_ContactUs.Get(), Button::Contact);
  Bind(termsTarget_.Get(), Button::Terms);
  Bind(privacyTarget_.Get(), Button::Privacy);
  Bind(_Close.Get(), Button::Close);

  // Both conditions must hold. Otherwise the complaint button is hidden and gets no handler.
  const bool complaint = parent::IsChinese() && HuaweiFree();
  if (engine::GameObject* rc = _ReportComplain.Get()) {
    rc->SetActive(complaint);
    if (complaint) {
      if (_Orientation == Orientation::landscape) {
        engine::GameObject* terms = _TermsOfUse.Get();
        engine::GameObject* privacy = _PrivacyPolicy.Get();
        // The complaint button joins the row at the height of the terms button, or at 0 without
        // one. With terms at (-300, -200, 0), terms moves to x = -455 and the complaint button
        // goes to (550.5, -200, 0); privacy moves to x = -147 and keeps its own height.
        float y = 0;
        if (terms) {
          engine::Vector3 p = terms->GetTransform()->LocalPosition();
          terms->GetTransform()->SetLocalPosition({-455, p.y, p.z});
          y = p.y;
        }
        rc->GetTransform()->SetLocalPosition({550.5f, y, 0});
        if (privacy) {
          engine::Vector3 p = privacy->GetTransform()->LocalPosition();
          privacy->GetTransform()->SetLocalPosition({-147, p.y, p.z});
        }
      }
      Bind(rc, Button::Complaint);
    }
  }
}

// Shows the filing number only where it applies: the ApplePay edition asks GetAppstore alone, and
// any other edition must be the Huawei free one running in Chinese. A stored number replaces the
// label's text; with none stored, the text already in the label stays. The label is hidden when
// both are empty.
void ParentInterface::SetUpFilingRecord() {
  engine::UILabel* label = _ICP.Get();
  App* app = App::Instance();
  bool eligible = false;
  if (app && app->_ExportType == ExportType::ApplePay) eligible = GetAppstore::IsChine();
  else if (parent::IsChinese() && HuaweiFree()) eligible = true;
  if (!eligible) {
    if (label) label->GetGameObject()->SetActive(false);
    return;
  }
  if (!label) return;
  const std::string stored = MgrData::GetProductICP();
  if (label->Text().empty() && stored.empty()) {
    label->GetGameObject()->SetActive(false);
    engine::Log::Info("ICP备案号为空！！！");
    return;
  }
  if (!stored.empty()) label->SetText(stored);
  label->GetGameObject()->SetActive(true);
  Bind(label->GetGameObject(), Button::FilingRecord);
}

// Objects that are null are skipped, so a template may leave buttons out. The handler looks the
// view up through its reference at the time of the click and does nothing if the view no longer
// exists.
void ParentInterface::Bind(engine::GameObject* go, Button b) {
  if (!go) return;
  engine::Ref<ParentInterface> self(this);
  engine::UIEventListener::Get(go)->onClick.Add(this, [self, b](engine::GameObject* pressed) {
    if (ParentInterface* v = self.Get()) v->OnButton(pressed, b);
  });
}

engine::Routine ParentInterface::ArmLater() {
  co_await engine::WaitForSecondsRealtime(0.5);
  busy_ = false;
}

void ParentInterface::OnButton(engine::GameObject* pressed, Button b) {
  if (busy_ || closing_) return;
  // Set before the routine starts, so a second press on any button during the wait is refused at
  // the top of this method.
  busy_ = true;
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayOneShot("button_press", 1, 1, true);
  if (MgrTool* tool = App::GetMgrTool()) tool->ButtonBounce(pressed, 0, true);
  // On the view itself: a view destroyed first never runs its opener.
  StartRoutine(OpenLater(b, b == Button::Close ? 0.5 : 0.6));
}

engine::Routine ParentInterface::OpenLater(Button b, double seconds) {
  co_await engine::WaitForSecondsRealtime(seconds);
  // Tested again after the wait, because the back key can call Close() in the meantime.
  if (closing_) co_return;
  // Cleared ahead of every outcome below, so the view accepts presses again even when there is no
  // page to open.
  busy_ = false;
  // Close is handled before the link lookup: LinkOf returns an empty string for it, which would
  // end in the warning below.
  if (b == Button::Close) {
    Close();
    co_return;
  }
  const std::string url = LinkOf(b);
  if (url.empty()) {
    engine::Log::Warning("ParentInterface: this edition has no page for that button");
    co_return;
  }
  parent::OpenLinkGated(url);
}

// Picks the address from the edition, the language or both. Rate depends on the edition alone.
// Privacy tests the edition first, so both Huawei editions get their own page in every language,
// and only the others choose by language. Complaint takes the Chinese contact page without a test,
// since its button is bound only when the interface is Chinese.
std::string ParentInterface::LinkOf(Button b) {
  const bool cn = parent::IsChinese();
  App* app = App::Instance();
  switch (b) {
    case Button::Rate: return parent::RatePageUrl();
    case Button::Contact: return cn ? WebUrls::ContactPageCn() : WebUrls::ContactPageIntl();
    case Button::Terms: return cn ? WebUrls::TermsPageCn() : WebUrls::TermsPageIntl();
    case Button::Privacy:
      if (app && (app->_ExportType == ExportType::HuaWeiFree || app->_ExportType == ExportType::HuaWeiPaid))
        return WebUrls::PrivacyPageHuawei();
      return cn ? WebUrls::PrivacyPageCn() : WebUrls::PrivacyPageIntl();
    case Button::Complaint: return WebUrls::ContactPageCn();
    case Button::FilingRecord: return WebUrls::IcpFilingSite();
    case Button::Close: return {};
  }
  return {};
}

void ParentInterface::Close() {
  if (closing_) return;
  // Set before the destroy call, so the OnDestroy that follows returns early and does not switch
  // the gestures on a second time.
  closing_ = true;
  if (MgrTool* tool = App::GetMgrTool()) tool->EnableGestures(true);
  engine::Destroy(GetGameObject());
}

void ParentInterface::OnDestroy() {
  if (closing_) return;
  closing_ = true;
  if (MgrTool* tool = App::GetMgrTool()) tool->EnableGestures(true);
}

ENGINE_REGISTER_COMPONENT(ParentInterface)

}  // namespace game
