#include "core/SafeOpenURL.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/PlatformModule.h"

namespace game {

bool SafeOpenURL::OpenURL(const std::string& url) {
  std::string error;
  try {
    engine::PlatformModule* platform = engine::Engine::Current().Platform();
    if (!platform) {
      error = "the platform service is not running";
    } else if (platform->Urls().Open(url, &error)) {
      return true;
    }
  } catch (const std::exception& e) {
    // Callers are buttons and popups: a bad link must never take the screen down with it.
    error = e.what();
  }
  engine::Log::Error("Failed to open URL: " + url + ". Exception: " + error);
  return false;
}

}  // namespace game
