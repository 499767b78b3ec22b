/*
 * Builds the scene marker, keeps it in `lastEvent_` and hands it to the analytics hook; with no
 * engine or no active scene the name is empty, leaving just "Enter_" or "Exit_".
 */
#include "core/FireBaseLog.h"

#include "core/FireBaseAnalytic.h"
#include "engine/core/Engine.h"

namespace game {

std::string FireBaseLog::ActiveSceneName() {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  if (!e || !e->Scenes().ActiveScene()) return "";
  return e->Scenes().ActiveSceneName();
}

void FireBaseLog::OnEnable() {
  lastEvent_ = "Enter_" + ActiveSceneName();
  FireBaseAnalytic::LogEvent(lastEvent_);
}

void FireBaseLog::OnDestroy() {
  lastEvent_ = "Exit_" + ActiveSceneName();
  FireBaseAnalytic::LogEvent(lastEvent_);
}

ENGINE_REGISTER_COMPONENT(FireBaseLog)

}  // namespace game
