/*
 * Holds two buttons that open a text panel and the behaviour that closes such a panel.
 * PrivacyButton and ContactUs share PanelClick; each brings its own armed flag and a template name
 * chosen by language. PrivacyPolicy works on its own: the close button and the mask both lead to
 * Close, and its link goes through the parental gate.
 */
#include "frontend/parent/TextPanels.h"

#include "core/App.h"
#include "core/Detection.h"
#include "core/MgrAudio.h"
#include "core/MgrPrefab.h"
#include "core/MgrTool.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIEventListener.h"
#include "frontend/parent/ParentLinks.h"

namespace game {

namespace {
// The callback keeps its own copy of the reference and tests it before the move, so an unset or
// destroyed object is left out.
void MoveOnLongScreen(const engine::Ref<engine::GameObject>& go, engine::Vector3 to) {
  engine::Ref<engine::GameObject> ref(go);
  Detection::IfLongScreen([ref, to] {
    if (ref) ref->GetTransform()->SetLocalPosition(to);
  }, Detection::Orientation::LandScape);
}

// The shared click of the two panel buttons: bounce, sound, 0.5 s inert (game time), open.
template <class T>
void PanelClick(T* self, bool& armed, engine::GameObject* center, const std::string& templateName) {
  // `armed` is the caller's own flag, the same one Rearm() sets, so a second tap within the half
  // second returns here and opens no second copy of the panel. The caller's type must offer
  // Rearm() and OpenPanel().
  if (!armed) return;
  armed = false;
  MgrTool* tool = App::GetMgrTool();
  if (tool) tool->ButtonBounce(center, 0, false);
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayOneShot("button_press", 1, 1, false);
  if (tool) {
    // On the manager: the button re-arms even if its panel is hidden meanwhile.
    tool->After(0.5f, self, [self] { self->Rearm(); });
  } else {
    // With no manager there is no timer to call Rearm(), and the button would stay dead after its
    // first tap.
    armed = true;
  }
  // The re-arming is already arranged by now, so the button recovers even when the template is
  // missing and no panel opens.
  self->OpenPanel(templateName);
}
}  // namespace

// ---- PrivacyButton ----

void PrivacyButton::Reflect(engine::TypeBuilder<PrivacyButton>& t) {
  t.Field("_OK", &PrivacyButton::_OK)
      .Field("_Center", &PrivacyButton::_Center)
      .Field("_Chinese", &PrivacyButton::_Chinese)
      .Field("_English", &PrivacyButton::_English)
      .Field("_ChineseTr", &PrivacyButton::_ChineseTr)
      .Field("_Korean", &PrivacyButton::_Korean)
      .Field("_Japanese", &PrivacyButton::_Japanese)
      .Field("_French", &PrivacyButton::_French)
      .Field("_Russian", &PrivacyButton::_Russian)
      .Field("_Spanish", &PrivacyButton::_Spanish)
      .Field("_German", &PrivacyButton::_German);
}

void PrivacyButton::Start() {
  MoveOnLongScreen(_OK, {-225, -49, 0});
  // The test is for simplified Chinese only, so with traditional Chinese or French the `_English`
  // object is used. Just the chosen object is switched on and bound; the active state of the
  // others is left as the scene has it.
  engine::GameObject* mine = parent::IsChinese() ? _Chinese.Get() : _English.Get();
  if (!mine) {
    engine::Log::Errorf("PrivacyButton: \"{}\" has no button for this language", Name());
    return;
  }
  mine->SetActive(true);
  engine::UIEventListener::Get(mine)->onClick.Add(this, &PrivacyButton::OnButtonClick);
}

void PrivacyButton::OnButtonClick(engine::GameObject*) {
  // The language is read again at each click. After a change of language since Start, the panel
  // opens in the new language although the visible button is still the one chosen then.
  PanelClick(this, armed_, _Center.Get(), parent::IsChinese() ? "privacy_chinese" : "privacy_english");
}

engine::GameObject* PrivacyButton::OpenPanel(const std::string& templateName) { return parent::OpenBuiltInView(templateName, nullptr); }

// ---- ContactUs ----

void ContactUs::Reflect(engine::TypeBuilder<ContactUs>& t) {
  t.Field("_Chinese", &ContactUs::_Chinese)
      .Field("_English", &ContactUs::_English)
      .Field("_Button", &ContactUs::_Button)
      .Field("_OK", &ContactUs::_OK)
      .Field("_Center", &ContactUs::_Center);
}

void ContactUs::Start() {
  MoveOnLongScreen(_OK, {-125, -49, 0});
  const bool cn = parent::IsChinese();
  // Unlike PrivacyButton, both language objects are set here, so exactly one of them shows when
  // both exist. They are only the display: the click is bound to the one `_Button` for either
  // language.
  if (_Chinese) _Chinese->SetActive(cn);
  if (_English) _English->SetActive(!cn);
  if (!_Button) {
    engine::Log::Errorf("ContactUs: \"{}\" has no button", Name());
    return;
  }
  engine::UIEventListener::Get(_Button.Get())->onClick.Add(this, &ContactUs::OnButtonClick);
}

void ContactUs::OnButtonClick(engine::GameObject*) {
  PanelClick(this, armed_, _Center.Get(), parent::IsChinese() ? "contactus_cn" : "contactus_en");
}

engine::GameObject* ContactUs::OpenPanel(const std::string& templateName) { return parent::OpenBuiltInView(templateName, nullptr); }

// ---- PrivacyPolicy ----

void PrivacyPolicy::Reflect(engine::TypeBuilder<PrivacyPolicy>& t) {
  t.Field("_CloseButton", &PrivacyPolicy::_CloseButton)
      .Field("_Mask", &PrivacyPolicy::_Mask)
      .Field("_UrlButton", &PrivacyPolicy::_UrlButton)
      .Field("_Url", &PrivacyPolicy::_Url)
      .Method("Close", &PrivacyPolicy::Close);
}

void PrivacyPolicy::Start() {
  // Either object may be missing. The handler finds the panel through a reference, so a click that
  // arrives after the panel is gone does nothing.
  for (engine::GameObject* go : {_CloseButton.Get(), _Mask.Get()}) {
    if (!go) continue;
    engine::Ref<PrivacyPolicy> self(this);
    engine::UIEventListener::Get(go)->onClick.Add(this, [self](engine::GameObject*) {
      if (PrivacyPolicy* p = self.Get()) p->Close();
    });
  }
  if (_UrlButton) engine::UIEventListener::Get(_UrlButton.Get())->onPress.Add(this, &PrivacyPolicy::OnUrlPress);
}

void PrivacyPolicy::Close() {
  if (closing_) return;
  // Set before the destroy request, so a tap that reaches both the button and the mask asks for it
  // only once.
  closing_ = true;
  if (MgrPrefab* prefab = App::GetMgrPrefab()) prefab->DestroyAfter(GetGameObject(), 0);
  else engine::Destroy(GetGameObject());
}

void PrivacyPolicy::OnUrlPress(engine::GameObject*, bool down) {
  // The handler is told of the press and of the release. Only the press (`down` true) is followed,
  // so one tap opens the link once, as the finger goes down.
  if (!down || closing_) return;
  parent::OpenLinkGated(_Url);
}

ENGINE_REGISTER_COMPONENT(PrivacyButton)
ENGINE_REGISTER_COMPONENT(ContactUs)
ENGINE_REGISTER_COMPONENT(PrivacyPolicy)

}  // namespace game
