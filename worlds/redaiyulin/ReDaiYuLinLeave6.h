// The sixth rainforest stage: two crow statues on a tree-house floor of two boards round a post,
// held up by one vine. Burning it stops both statues and, half a second later, drops the floor and
// the post (which turns heavy another half second on). The second vine ends the stage a second
// after it burns. The boat is back a second after the end.
#pragma once
#include "worlds/redaiyulin/ReDaiYuLinStage.h"

namespace game {

class ReDaiYuLinLeave6 : public ReDaiYuLinStage {
  ENGINE_COMPONENT(ReDaiYuLinLeave6, ReDaiYuLinStage)
 public:
  static void Reflect(engine::TypeBuilder<ReDaiYuLinLeave6>& t);

  static constexpr float kDropAfter = 0.5f;
  static constexpr float kHeavyAfter = 0.5f;
  static constexpr float kPostMass = 50;
  static constexpr float kEndAfter = 1;

  void ZhuInWater();
  void Death();
  void BreakTW1();
  void BreakTW2();

  engine::Ref<engine::Rigidbody2D> muzhuang1;
  engine::Ref<engine::Rigidbody2D> tuoban1;
  engine::Ref<engine::Rigidbody2D> tuoban2;
  engine::Ref<FangYuShiZhuScript> fangYuShiZhuScript1;
  engine::Ref<FangYuShiZhuScript> fangYuShiZhuScript2;

 protected:
  std::vector<FangYuShiZhuScript*> Statues() const override;
};

}  // namespace game
