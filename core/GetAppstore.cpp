/*
 * Carries the country code from the native side to the static field and its subscribers. A call to
 * ApplyCountryCode from another thread is posted to the holder object, and the message comes back
 * on the frame loop through ReceiveCountryCode into Apply, which stores and announces it. Awake
 * records the frame thread and the receiver name that this hop depends on.
 */
#include "core/GetAppstore.h"

#include <cctype>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformModule.h"

namespace game {

std::optional<std::string> GetAppstore::CountryCode;
engine::Event<const std::string&> GetAppstore::OnCountryCodeUpdated;
std::thread::id GetAppstore::frameThread_;
std::string GetAppstore::receiverName_;

namespace {
// The loop stops at the end of the shorter string, so "C" against "CN" fails only at the final
// test that both ended together.
bool EqualsIgnoreCase(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i) {
    // tolower is undefined for negative char values, hence the unsigned casts.
    auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (std::tolower(x) != std::tolower(y)) return false;
  }
  return i == a.size() && !b[i];
}
}  // namespace

void GetAppstore::Reflect(engine::TypeBuilder<GetAppstore>& t) {
  // The name must match the one ApplyCountryCode posts; it maps to the instance method that takes
  // a plain string.
  t.Method("ApplyCountryCode", &GetAppstore::ReceiveCountryCode);
}

bool GetAppstore::IsChine() {
  const std::string code = CountryCode.value_or("");
  engine::Log::Info("[GetAppstore] current CountryCode: " + code);
  if (code.empty()) return false;
  return EqualsIgnoreCase(code, "CHN") || EqualsIgnoreCase(code, "CN");
}

void GetAppstore::ApplyCountryCode(const std::optional<std::string>& code) {
  // Native callbacks may arrive on a store SDK thread; the code and its subscribers belong to the
  // frame loop, so hop over through the native message queue.
  if (frameThread_ != std::thread::id() && std::this_thread::get_id() != frameThread_) {
    if (engine::PlatformModule* p = engine::Engine::Current().Platform()) {
      // A missing code travels as an empty string, which Apply treats the same way.
      p->Messages().Post(receiverName_, "ApplyCountryCode", code.value_or(""));
      return;
    }
  }
  Apply(code);
}

void GetAppstore::Apply(const std::optional<std::string>& code) {
  if (!code || code->empty()) {
    engine::Log::Warning("[GetAppstore] Country code temporarily unavailable (empty). Waiting for next callback...");
    return;
  }
  CountryCode = *code;
  engine::Log::Info("[GetAppstore] Country code = " + *code);
  if (!OnCountryCodeUpdated.HasSubscribers()) return;
  // The code is already stored at this point, so a throwing subscriber does not undo it.
  try {
    OnCountryCodeUpdated.Invoke(*code);
  } catch (const std::exception& e) {
    engine::Log::Errorf("[GetAppstore] OnCountryCodeUpdated handler failed: {}", e.what());
  } catch (...) {
    engine::Log::Error("[GetAppstore] OnCountryCodeUpdated handler failed with an unknown exception");
  }
}

void GetAppstore::ReceiveCountryCode(const std::string& code) { Apply(code); }

void GetAppstore::Awake() {
  frameThread_ = std::this_thread::get_id();
  // Read once: after a later rename, messages would still be addressed to the old name.
  receiverName_ = GetGameObject()->Name();
  engine::DontDestroyOnLoad(GetGameObject());
}

void GetAppstore::Start() {
  engine::Log::Info("[GetAppstore] Start");
  engine::Log::Info("[GetAppstore] The native country query is not enabled in this build; skipped.");
}

ENGINE_REGISTER_COMPONENT(GetAppstore)

}  // namespace game
