// Analytics hooks; this build reports nothing.
#pragma once
#include <string>

namespace game {

class FireBaseAnalytic {
 public:
  static void LogEvent(const std::string&) {}
  static void LogEvent(const std::string&, const std::string&) {}
  static void LogEvent(const std::string&, const std::string&, const std::string&) {}
};

}  // namespace game
