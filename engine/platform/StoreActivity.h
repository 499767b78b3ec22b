// Stand-in for the store SDK's Android activity: the game calls its methods by name ("Init",
// "checkUpdate"). Calls are logged and recorded; an unknown method is the platform's error and is
// logged as such. Nothing comes back, as with the real fire-and-forget calls.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class StoreActivity {
 public:
  // Calls a no-argument method on the activity. False (logged) for a method it does not have.
  bool Call(std::string_view method);
  // Methods called so far, oldest first (unknown ones included, as they were attempted).
  const std::vector<std::string>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

 private:
  std::vector<std::string> calls_;
};

}  // namespace engine
