/*
 * Starts the looping level music at scene start, or does nothing without an audio manager.
 */
#include "worlds/haidi/HaiDiShiJieManager.h"

#include "core/App.h"
#include "core/MgrAudio.h"

namespace game {

void HaiDiShiJieManager::Start() {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio("bgm_level", true, 1, 1, nullptr, false);
}

ENGINE_REGISTER_COMPONENT(HaiDiShiJieManager)

}  // namespace game
