// Holds the store's country code as the native side reports it and answers whether the store region
// is China. The component sits on an object that survives scene changes; the code itself is static.
#pragma once
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class GetAppstore : public engine::Behaviour {
  ENGINE_COMPONENT(GetAppstore, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<GetAppstore>& t);

  // The store's country code as last reported; none until the native side reports one.
  static std::optional<std::string> CountryCode;
  // Raised with each accepted code.
  static engine::Event<const std::string&> OnCountryCodeUpdated;

  // True when the code is "CN" or "CHN" (ignoring case); false when it is empty, missing or any
  // other. Logs the current code.
  static bool IsChine();
  // The native side's entry for a new code. An empty or missing code is logged as a warning and the
  // previous one kept; else the code is stored, logged and OnCountryCodeUpdated raised (a failing
  // subscriber is logged). Called off the frame loop once the holder exists, it is posted to the
  // holder as a native message instead and applied at the next platform poll.
  static void ApplyCountryCode(const std::optional<std::string>& code);

  void Awake() override;
  void Start() override;

 private:
  // The native message form of ApplyCountryCode.
  void ReceiveCountryCode(const std::string& code);
  static void Apply(const std::optional<std::string>& code);

  static std::thread::id frameThread_;
  static std::string receiverName_;
};

}  // namespace game
