// Manager on the root template's child "MgrData": the chosen world, the promotion caches and the
// mirrored JSON loader.
#pragma once
#include "engine/core/Component.h"

namespace game {

class MgrData : public engine::Behaviour {
  ENGINE_COMPONENT(MgrData, engine::Behaviour)
 public:
  // The six worlds; each value's name is also the world's scene name.
  enum class MapName {
    game1_feiqishuicheng = 0,
    game2_aiji = 1,
    game3_yezihai = 2,
    game4_redaiyulin = 3,
    game5_haidishijie = 4,
    game6_haishangdongxue = 5,
  };
  static const char* MapSceneName(MapName m);

  static void Reflect(engine::TypeBuilder<MgrData>& t);

  // The world chosen on the select screen.
  MapName SelectMap = MapName::game1_feiqishuicheng;
};

}  // namespace game
