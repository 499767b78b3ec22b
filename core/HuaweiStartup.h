// The two start-up calls of the Huawei editions into the store SDK's Android activity. Both are
// fire-and-forget: nothing comes back.
#pragma once

namespace game {

class HuaweiStartup {
 public:
  // Logs "初始化应用数据:" and calls the activity's "Init".
  static void Init();
  // Logs "检查更新:" and calls the activity's "checkUpdate".
  static void CheckUpdate();
};

}  // namespace game
