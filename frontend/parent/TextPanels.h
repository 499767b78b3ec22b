// The built-in text panels of the parent corner: `PrivacyButton` and `ContactUs` open the privacy
// notice and the contact details in Chinese or English; `PrivacyPolicy` is such a panel's own
// behaviour: close it, or follow its one link (behind the gate when the build asks for it).
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class PrivacyButton : public engine::Behaviour {
  ENGINE_COMPONENT(PrivacyButton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<PrivacyButton>& t);
  void OnButtonClick(engine::GameObject* button);
  // Opens a built-in template as a view; the back key simply destroys it.
  engine::GameObject* OpenPanel(const std::string& templateName);
  bool IsArmed() const { return armed_; }
  void Rearm() { armed_ = true; }
  void Start() override;

  engine::Ref<engine::GameObject> _OK, _Center, _Chinese, _English, _ChineseTr, _Korean, _Japanese, _French, _Russian, _Spanish,
      _German;

 private:
  bool armed_ = true;
};

class ContactUs : public engine::Behaviour {
  ENGINE_COMPONENT(ContactUs, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ContactUs>& t);
  void OnButtonClick(engine::GameObject* button);
  engine::GameObject* OpenPanel(const std::string& templateName);
  bool IsArmed() const { return armed_; }
  void Rearm() { armed_ = true; }
  void Start() override;

  engine::Ref<engine::GameObject> _Chinese, _English, _Button, _OK, _Center;

 private:
  bool armed_ = true;
};

class PrivacyPolicy : public engine::Behaviour {
  ENGINE_COMPONENT(PrivacyPolicy, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<PrivacyPolicy>& t);
  // Destroys the panel now; later calls, and presses after it, do nothing.
  void Close();
  bool IsClosing() const { return closing_; }
  void OnUrlPress(engine::GameObject* button, bool down);
  void Start() override;

  engine::Ref<engine::GameObject> _CloseButton, _Mask, _UrlButton;
  std::string _Url;

 private:
  bool closing_ = false;
};

}  // namespace game
