/*
 * Starts the looping "bgm_level" music with the scene; without an audio manager nothing plays.
 */
#include "worlds/yezihai/YeZiHaiManager.h"

#include "core/App.h"
#include "core/MgrAudio.h"

namespace game {

void YeZiHaiManager::Start() {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio("bgm_level", true, 1, 1, nullptr, false);
}

ENGINE_REGISTER_COMPONENT(YeZiHaiManager)

}  // namespace game
