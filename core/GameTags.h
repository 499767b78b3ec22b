// The tag strings that contact handling compares colliders' tags with, and the designers' tag
// enumeration used where a scene chooses a component's target tag.
#pragma once
#include <array>
#include <string_view>

namespace game {

class GameTags {
 public:
  // Compile-time constants: no static-initialisation order between libraries to worry about.
  static constexpr std::string_view Player = "Player";
  static constexpr std::string_view Enemy = "Enemy";
  static constexpr std::string_view Ship = "Ship";
  static constexpr std::string_view ChuFa = "ChuFa";
  static constexpr std::string_view PaoDan = "PaoDan";
  static constexpr std::string_view DiaoXiang = "DiaoXiang";
  static constexpr std::string_view TengWan = "TengWan";
  static constexpr std::string_view BaoShi = "BaoShi";
  static constexpr std::string_view ZhuaZi = "ZhuaZi";
  static constexpr std::string_view Water = "Water";
  static constexpr std::string_view ShiTou = "ShiTou";
  static constexpr std::string_view TuoBan = "TuoBan";
  static constexpr std::string_view ShiZhu = "ShiZhu";
  static constexpr std::string_view BaiSe = "BaiSe";
  static constexpr std::string_view JiGuangPao = "JiGuangPao";
  static constexpr std::string_view hitobj = "hitobj";
  static constexpr std::string_view hitobj2 = "hitobj2";
  static constexpr std::string_view ShuiChengTiePao = "ShuiChengTiePao";
  static constexpr std::string_view Water2D = "Water2D";

  // The 19 tags in table order.
  static constexpr std::array<std::string_view, 19> All = {Player, Enemy, Ship, ChuFa, PaoDan, DiaoXiang, TengWan,
                                                           BaoShi, ZhuaZi, Water, ShiTou, TuoBan, ShiZhu, BaiSe,
                                                           JiGuangPao, hitobj, hitobj2, ShuiChengTiePao, Water2D};

  // Designer enumeration of tag names. The numbers are stored in scenes: never reorder.
  // It has no Water2D, and TengWan comes last.
  enum class GameTag {
    Player = 0,
    Enemy = 1,
    Ship = 2,
    ChuFa = 3,
    PaoDan = 4,
    DiaoXiang = 5,
    BaoShi = 6,
    ZhuaZi = 7,
    Water = 8,
    ShiTou = 9,
    TuoBan = 10,
    ShiZhu = 11,
    BaiSe = 12,
    JiGuangPao = 13,
    hitobj = 14,
    hitobj2 = 15,
    ShuiChengTiePao = 16,
    TengWan = 17,
  };
  static constexpr int kGameTagCount = 18;

  // The tag a GameTag value names; empty (and a log line) for a number outside the enumeration.
  static std::string_view NameOf(GameTag tag);
};

}  // namespace game
