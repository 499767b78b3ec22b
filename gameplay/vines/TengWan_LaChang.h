// A design-time tool that lengthens a vine: clones its last segment CreatCount times, each hinged to
// the one before, and redraws the line through the holder's children. Nothing calls it during play.
#pragma once
#include "engine/core/Component.h"

namespace game {

class TengWanHelp;
class TengWanScript;

class TengWan_LaChang : public engine::Behaviour {
  ENGINE_COMPONENT(TengWan_LaChang, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<TengWan_LaChang>& t);

  engine::Ref<engine::GameObject> LastSegment;
  engine::Ref<TengWanScript> tengWanScript;
  engine::Ref<TengWanHelp> tengWanHelp;
  int CreatCount = 0;

  void ExtendVine();
};

}  // namespace game
