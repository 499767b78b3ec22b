#include "frontend/LogoAutoAdvance.h"

#include "core/App.h"
#include "engine/core/Log.h"

namespace game {

void LogoAutoAdvance::Reflect(engine::TypeBuilder<LogoAutoAdvance>& t) {
  t.Field("nextScene", &LogoAutoAdvance::nextScene).Field("delay", &LogoAutoAdvance::delay).Field("loadType", &LogoAutoAdvance::loadType);
}

void LogoAutoAdvance::Start() { StartRoutine(AdvanceRoutine()); }

engine::Routine LogoAutoAdvance::AdvanceRoutine() {
  co_await engine::WaitForSeconds(delay);
  // The loader stays busy for 0.3 s after this scene arrived; a short delay must not strand us here.
  for (int tries = 0;; ++tries) {
    MgrLevel* level = App::GetMgrLevel();
    if (!level) co_return;
    if (level->LoadLevel(nextScene, 0, loadType)) co_return;
    if (tries == 0) engine::Log::Infof("LogoAutoAdvance: the loader is busy; {} waits for it", nextScene);
    co_await engine::NextFrame();
  }
}

ENGINE_REGISTER_COMPONENT(LogoAutoAdvance)

}  // namespace game
