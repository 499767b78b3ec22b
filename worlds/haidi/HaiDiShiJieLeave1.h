// The first seabed stage: a stone ball rests on a wooden scaffold standing in the sea. The finger
// hint shows where to hold; the gun's field pushes the ball off into the water, whose splash strip
// ends the stage, and the scaffold (MuJia) falls out of the boat's way.
#pragma once
#include "worlds/haidi/HaiDiShiJieStage.h"

namespace game {

class HaiDiShiJieLeave1 : public HaiDiShiJieStage {
  ENGINE_COMPONENT(HaiDiShiJieLeave1, HaiDiShiJieStage)
 public:
  static void Reflect(engine::TypeBuilder<HaiDiShiJieLeave1>& t);
  HaiDiShiJieLeave1();

  engine::Ref<engine::Rigidbody2D> MuJia;

  void EndLeave() override;
};

}  // namespace game
