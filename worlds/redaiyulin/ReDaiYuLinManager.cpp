/*
 * Asks the audio manager for the two looping sounds in Start; without an audio manager neither is
 * requested.
 */
#include "worlds/redaiyulin/ReDaiYuLinManager.h"

#include "core/App.h"
#include "core/MgrAudio.h"

namespace game {

void ReDaiYuLinManager::Start() {
  MgrAudio* audio = App::GetMgrAudio();
  if (!audio) return;
  audio->PlayAudio("amb_rainforest", true, 1, 1, nullptr, false);
  audio->PlayAudio("bgm_level", true, 1, 1, nullptr, false);
}

ENGINE_REGISTER_COMPONENT(ReDaiYuLinManager)

}  // namespace game
