#include "core/MgrData.h"

namespace game {

const char* MgrData::MapSceneName(MapName m) {
  switch (m) {
    case MapName::game1_feiqishuicheng: return "game1_feiqishuicheng";
    case MapName::game2_aiji: return "game2_aiji";
    case MapName::game3_yezihai: return "game3_yezihai";
    case MapName::game4_redaiyulin: return "game4_redaiyulin";
    case MapName::game5_haidishijie: return "game5_haidishijie";
    case MapName::game6_haishangdongxue: return "game6_haishangdongxue";
  }
  return "";
}

void MgrData::Reflect(engine::TypeBuilder<MgrData>& t) { t.Field("SelectMap", &MgrData::SelectMap); }

ENGINE_REGISTER_COMPONENT(MgrData)

}  // namespace game
