/*
 * Forwards two startup calls by name to the platform's activity, both through CallActivity, which
 * logs a warning and drops the call when there is no platform module.
 */
#include "core/HuaweiStartup.h"

#include "engine/core/Log.h"
#include "engine/platform/PlatformModule.h"

namespace game {

namespace {
void CallActivity(const char* method) {
  engine::PlatformModule* p = engine::Engine::Current().Platform();
  if (!p) {
    engine::Log::Warningf("HuaweiStartup: no platform service, \"{}\" not called", method);
    return;
  }
  p->Activity().Call(method);
}
}  // namespace

void HuaweiStartup::Init() {
  engine::Log::Info("初始化应用数据:");
  CallActivity("Init");
}

void HuaweiStartup::CheckUpdate() {
  engine::Log::Info("检查更新:");
  CallActivity("checkUpdate");
}

}  // namespace game
