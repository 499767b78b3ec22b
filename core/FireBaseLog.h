// Scene marker: forms "Enter_<scene>" when enabled and "Exit_<scene>" when destroyed. The text is not
// sent anywhere in this build.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

class FireBaseLog : public engine::Behaviour {
  ENGINE_COMPONENT(FireBaseLog, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<FireBaseLog>&) {}

  void OnEnable() override;
  void OnDestroy() override;

  // The last text formed.
  const std::string& LastEvent() const { return lastEvent_; }

 private:
  static std::string ActiveSceneName();
  std::string lastEvent_;
};

}  // namespace game
