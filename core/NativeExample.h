// A second in-app store page opener whose native side is absent in this build.
#pragma once
#include <string>

namespace game {

class NativeExample {
 public:
  // Does nothing in this build.
  static void OpenAppStoreWithId(const std::string&) {}
};

}  // namespace game
