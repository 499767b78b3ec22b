/*
 * On start it fetches the tool manager for the side effect alone, then starts the load; an empty
 * `next` or a missing level manager leaves this scene up without a message.
 */
#include "core/Bootstrap.h"

#include "core/App.h"
#include "core/MgrLevel.h"
#include "core/MgrTool.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

void Bootstrap::Reflect(engine::TypeBuilder<Bootstrap>& t) { t.Field("next", &Bootstrap::next); }

void Bootstrap::Start() {
  App::GetMgrTool();
  if (!next.empty())
    if (MgrLevel* level = App::GetMgrLevel()) level->LoadLevel(next, 0, LevelLoadType::LoadingCacheStreamFadeAsync);
}

ENGINE_REGISTER_COMPONENT(Bootstrap)

}  // namespace game
