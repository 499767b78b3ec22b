// One store activity (a promotional event of the Apple edition) as the activity service reports it.
#pragma once
#include <cstdint>
#include <string>

namespace game {

struct AppleActionData {
  std::string actionName;
  std::string startDate;
  std::string expiringDate;
  std::string actionState;
  int32_t actionType = 0;
};

}  // namespace game
