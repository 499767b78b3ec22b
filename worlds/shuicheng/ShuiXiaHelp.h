// A collider below the water line: the claw touching it is reeled in a second later.
#pragma once
#include "engine/core/Component.h"

namespace game {

class ZhuaShouScript;

class ShuiXiaHelp : public engine::Behaviour {
  ENGINE_COMPONENT(ShuiXiaHelp, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ShuiXiaHelp>& t);

  engine::Ref<ZhuaShouScript> zhuaShouScript;

  void OnCollisionEnter2D(const engine::Collision2D& c) override;
};

}  // namespace game
