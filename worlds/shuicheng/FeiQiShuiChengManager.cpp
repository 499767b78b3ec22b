#include "worlds/shuicheng/FeiQiShuiChengManager.h"

#include "worlds/shuicheng/MuSuoScirpt.h"
#include "worlds/shuicheng/ZhuaShouScript.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FeiQiShuiChengManager)

void FeiQiShuiChengManager::Reflect(engine::TypeBuilder<FeiQiShuiChengManager>& t) {
  t.Field("muSuoScirpt", &FeiQiShuiChengManager::muSuoScirpt)
      .Field("zhuaShouScript", &FeiQiShuiChengManager::zhuaShouScript)
      .Field("feiQiShuiChengLeave9", &FeiQiShuiChengManager::feiQiShuiChengLeave9);
}

}  // namespace game
