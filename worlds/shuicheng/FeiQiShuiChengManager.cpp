/*
 * Holds the scene references that other components look up, such as the current lock that a stage
 * stores in muSuoScirpt, and starts two looping sounds.
 */
#include "worlds/shuicheng/FeiQiShuiChengManager.h"

#include "core/App.h"
#include "core/MgrAudio.h"
#include "worlds/shuicheng/FeiQiShuiChengLeave9.h"
#include "worlds/shuicheng/MuSuoScirpt.h"
#include "worlds/shuicheng/ZhuaShouScript.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FeiQiShuiChengManager)

void FeiQiShuiChengManager::Reflect(engine::TypeBuilder<FeiQiShuiChengManager>& t) {
  t.Field("muSuoScirpt", &FeiQiShuiChengManager::muSuoScirpt)
      .Field("zhuaShouScript", &FeiQiShuiChengManager::zhuaShouScript)
      .Field("feiQiShuiChengLeave9", &FeiQiShuiChengManager::feiQiShuiChengLeave9);
}

void FeiQiShuiChengManager::Start() {
  MgrAudio* audio = App::GetMgrAudio();
  // Without an audio manager the scene starts silent; nothing else here depends on it.
  if (!audio) return;
  audio->PlayAudio("amb_sea_lv6", true, 1, 1, nullptr, false);
  audio->PlayAudio("bgm_level", true, 1, 1, nullptr, false);
}

}  // namespace game
