// Every outbound link of the game goes through here.
#pragma once
#include <string>

namespace game {

class SafeOpenURL {
 public:
  // Opens `url` in the device's browser or store app (headless and test runs record it). Only
  // https, http and the store schemes are opened; anything else is refused. A refusal or failure is
  // logged at error level as "Failed to open URL: <url>. Exception: <reason>" and never reaches the
  // caller. True when the link was opened.
  static bool OpenURL(const std::string& url);
};

}  // namespace game
