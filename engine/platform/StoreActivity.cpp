/*
 * Records each attempted call before checking its name, so a call that returns false still appears
 * in Calls().
 */
#include "engine/platform/StoreActivity.h"

#include "engine/core/Log.h"

namespace engine {

bool StoreActivity::Call(std::string_view method) {
  calls_.emplace_back(method);
  if (method == "Init" || method == "checkUpdate") {
    Log::Infof("[StoreActivity] {}()", method);
    return true;
  }
  Log::Errorf("[StoreActivity] the activity has no method \"{}\"", method);
  return false;
}

}  // namespace engine
