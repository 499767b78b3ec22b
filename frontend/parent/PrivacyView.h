// The Huawei free edition's privacy consent: Chinese-speaking players see the consent panel (the game
// clock stopped) until they agree once; the agreement is kept in the preferences and the Huawei store
// services start after it. Refusing quits. Other languages start the services after 2 s without a
// panel; every other edition only hides the panel.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class PrivacyView : public engine::Behaviour {
  ENGINE_COMPONENT(PrivacyView, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<PrivacyView>& t);
  static constexpr const char* kConsentKey = "PrivacyView";

  static bool HasConsent();
  static void SetConsent(bool agreed);
  // Shows the panel, or with consent stored starts the services.
  void ShowIfNeeded();
  bool HasAnswered() const { return answered_; }
  void Start() override;
  void OnDestroy() override;

  engine::Ref<engine::GameObject> _View, _Agree, _Refuse, _Url;
  std::vector<engine::Ref<engine::GameObject>> _ChildUrl;
  std::string m_url;
  std::string m_ChildUrl;

 private:
  void Bind(bool on);
  void OnAgree(engine::GameObject*);
  void OnRefuse(engine::GameObject*);
  void OnUrl(engine::GameObject*);
  void OnChildUrl(engine::GameObject*);
  static void StartHuaweiServices();

  bool answered_ = false;
  bool clockStopped_ = false;
  bool bound_ = false;
};

}  // namespace game
