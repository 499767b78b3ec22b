// A flock of up to three decorative birds crossing the sky, for scenes to bind LaunchFlock to an
// event: either one bird from a random side and a second 1 s later from a random side, or one from
// the left and then two from the right, 1 s apart.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class BeiJingNiaoItemScript;

class BeiJingNiaoScript : public engine::Behaviour {
  ENGINE_COMPONENT(BeiJingNiaoScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<BeiJingNiaoScript>& t);

  static constexpr float kGap = 1;

  void LaunchFlock();

  engine::Ref<BeiJingNiaoItemScript> Niao1, Niao2, Niao3;

 private:
  void LaunchSecond();
  void LaunchPair();
  void LaunchThird();
};

}  // namespace game
