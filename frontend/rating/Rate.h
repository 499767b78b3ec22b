// The rating prompts placed in front-end scenes: `Rate` (a panel whose OK opens the edition's rating
// page), `CenterRate` (the rate-us popup of the Amazon and Huawei editions, shown after a few visits
// and again about ten visits after an answer), `GoogleRateInApp` (asks the Google store for its
// review card on every fifth start) and `AppleRateInApp` (reads the network state only).
//
// Their counters live in the preferences; a counter that is missing, of another kind or out of its
// range reads as its starting value.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

namespace rating {
// The stored integer `key`; `def` (logged when the stored value was unusable) when it is missing,
// not an integer, or outside [min, max].
int ReadCounter(const char* key, int def, int min, int max);
void WriteCounter(const char* key, int value);
}  // namespace rating

class Rate : public engine::Behaviour {
  ENGINE_COMPONENT(Rate, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<Rate>& t);
  static int GetRateInterval();
  static void SetRateInterval(int v);
  void OnOkClick(engine::GameObject* button = nullptr);
  bool IsArmed() const { return armed_; }
  void Start() override;

  engine::Ref<engine::GameObject> OK, _Chinese, _English;

 private:
  bool armed_ = true;
};

class CenterRate : public engine::Behaviour {
  ENGINE_COMPONENT(CenterRate, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<CenterRate>& t);
  static constexpr int kAnswered = -7;
  static int GetCenterRateInterval();
  static void SetCenterRateInterval(int v);
  void OnOk(engine::GameObject* button = nullptr);
  void OnLate(engine::GameObject* button = nullptr);
  bool IsClosing() const { return closing_; }
  bool ButtonsBound() const { return bound_; }
  void Start() override;

  engine::Ref<engine::GameObject> _All, _OK, _Late;
  std::vector<engine::Ref<engine::GameObject>> _Platforms;
  std::vector<engine::Ref<engine::GameObject>> _Chinese, _ChineseTr, _English;
  int _Num = 2;
  bool _First = false;

 private:
  void BindButtons();
  // The answer: counter back to the start of its interval, popup gone. Once.
  void Answer(bool openRatePage);
  bool closing_ = false;
  bool bound_ = false;
};

class GoogleRateInApp : public engine::Behaviour {
  ENGINE_COMPONENT(GoogleRateInApp, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<GoogleRateInApp>& t);
  static int GetGoogleRateInAppNum();
  static void SetGoogleRateInAppNum(int v);
  void Start() override;
};

class AppleRateInApp : public engine::Behaviour {
  ENGINE_COMPONENT(AppleRateInApp, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<AppleRateInApp>& t);
  static int GetAppleRateInApp();
  static void SetAppleRateInApp(int v);
  bool Online() const { return online_; }
  void Start() override;

 private:
  bool online_ = false;
};

}  // namespace game
