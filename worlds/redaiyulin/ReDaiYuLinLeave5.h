// The fifth rainforest stage: two crow statues on a tree-house walkway, one on a board over a gap
// (its post follows it down half a second later), one on top of a post that a second vine holds.
// The third vine ends the stage a second after it burns, whatever else has happened. Each statue's
// own splash stops it. The boat is back a second after the end.
#pragma once
#include "worlds/redaiyulin/ReDaiYuLinStage.h"

namespace game {

class ReDaiYuLinLeave5 : public ReDaiYuLinStage {
  ENGINE_COMPONENT(ReDaiYuLinLeave5, ReDaiYuLinStage)
 public:
  static void Reflect(engine::TypeBuilder<ReDaiYuLinLeave5>& t);

  static constexpr float kPost1After = 0.5f;
  static constexpr float kPost2After = 1;
  static constexpr float kEndAfter = 1;

  void ZhuInWater1();
  void ZhuInWater2();
  void BreakTW1();
  void BreakTW2();
  void BreakTW3();
  void Death1();
  void Death2();

  engine::Ref<engine::Rigidbody2D> tuoban1;
  engine::Ref<engine::Rigidbody2D> tuoban2;
  engine::Ref<engine::Rigidbody2D> muzhuang1;
  engine::Ref<engine::Rigidbody2D> muzhuang2;
  engine::Ref<FangYuShiZhuScript> fangYuShiZhuScript1;
  engine::Ref<FangYuShiZhuScript> fangYuShiZhuScript2;

 protected:
  std::vector<FangYuShiZhuScript*> Statues() const override;
};

}  // namespace game
