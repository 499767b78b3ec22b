#include "core/GameTags.h"

#include "engine/core/Log.h"

namespace game {

std::string_view GameTags::NameOf(GameTag tag) {
  // Indexed by the enumeration's numbers, which differ from the order of the tag table.
  static constexpr std::array<std::string_view, kGameTagCount> names = {
      Player, Enemy, Ship, ChuFa, PaoDan, DiaoXiang, BaoShi, ZhuaZi, Water,
      ShiTou, TuoBan, ShiZhu, BaiSe, JiGuangPao, hitobj, hitobj2, ShuiChengTiePao, TengWan};
  int i = static_cast<int>(tag);
  if (i < 0 || i >= kGameTagCount) {
    // A number typed into a scene by hand; comparing with no tag matches nothing.
    engine::Log::Warningf("GameTag {} is not a tag of the enumeration", i);
    return {};
  }
  return names[static_cast<size_t>(i)];
}

}  // namespace game
