// The fourth rainforest stage: a crow statue on a floor of three boards between two stone columns,
// three vines. The first two vines (in either order) drop the boards and free the columns' hold;
// all three burnt, in any of the six orders, the columns fall, the statue stops and the stage ends
// once, on whichever break completes the set. A column already gone is skipped with a log line.
// The boat is back 2 s after the end.
#pragma once
#include "worlds/redaiyulin/ReDaiYuLinStage.h"

namespace game {

class ReDaiYuLinLeave4 : public ReDaiYuLinStage {
  ENGINE_COMPONENT(ReDaiYuLinLeave4, ReDaiYuLinStage)
 public:
  static void Reflect(engine::TypeBuilder<ReDaiYuLinLeave4>& t);
  ReDaiYuLinLeave4();

  void ZhuInWater();
  void BreakTW1();
  void BreakTW2();
  void BreakTW3();
  void Death();

  engine::Ref<engine::Rigidbody2D> TuoBan1;
  engine::Ref<engine::Rigidbody2D> TuoBan2;
  engine::Ref<engine::Rigidbody2D> TuoBan3;
  engine::Ref<engine::Rigidbody2D> ZhuZi1;
  engine::Ref<engine::Rigidbody2D> ZhuZi2;
  engine::Ref<FangYuShiZhuScript> fangYuShiZhuScript;

  bool BoardsFreed() const { return boardsFreed_; }

 protected:
  std::vector<FangYuShiZhuScript*> Statues() const override;

 private:
  // What the breaks so far have earned: the floor once the first two are down, the end once all are.
  void Progress();
  bool first_ = false;
  bool second_ = false;
  bool third_ = false;
  bool boardsFreed_ = false;
};

}  // namespace game
