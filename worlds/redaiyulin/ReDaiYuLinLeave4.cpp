/*
 * Gathers three vine breaks that may come in any order. Each BreakTW method sets its own flag and
 * calls Progress, which alone decides what is due, so a new break condition belongs there.
 * ZhuInWater stands apart: it stops the statue and splashes without touching the flags.
 */
#include "worlds/redaiyulin/ReDaiYuLinLeave4.h"

#include "engine/physics/Rigidbody2D.h"
#include "worlds/towers/FangYuShiZhuScript.h"

namespace game {

void ReDaiYuLinLeave4::Reflect(engine::TypeBuilder<ReDaiYuLinLeave4>& t) {
  t.Field("TuoBan1", &ReDaiYuLinLeave4::TuoBan1)
      .Field("TuoBan2", &ReDaiYuLinLeave4::TuoBan2)
      .Field("TuoBan3", &ReDaiYuLinLeave4::TuoBan3)
      .Field("ZhuZi1", &ReDaiYuLinLeave4::ZhuZi1)
      .Field("ZhuZi2", &ReDaiYuLinLeave4::ZhuZi2)
      .Field("fangYuShiZhuScript", &ReDaiYuLinLeave4::fangYuShiZhuScript);
  t.Method("ZhuInWater", &ReDaiYuLinLeave4::ZhuInWater)
      .Method("BreakTW1", &ReDaiYuLinLeave4::BreakTW1)
      .Method("BreakTW2", &ReDaiYuLinLeave4::BreakTW2)
      .Method("BreakTW3", &ReDaiYuLinLeave4::BreakTW3)
      .Method("Death", &ReDaiYuLinLeave4::Death);
}

ReDaiYuLinLeave4::ReDaiYuLinLeave4() {
  timing.cameraAfter = 2;
  timing.handBackAfter = 2;
}

std::vector<FangYuShiZhuScript*> ReDaiYuLinLeave4::Statues() const { return Present({&fangYuShiZhuScript}); }

void ReDaiYuLinLeave4::ZhuInWater() {
  if (!Once("ZhuInWater")) return;
  // Goes to Kill directly and leaves Death's guard unspent, so Kill can be reached again for the
  // same statue when the set is complete.
  Kill(fangYuShiZhuScript.Get());
  PlaySplash();
}

void ReDaiYuLinLeave4::BreakTW1() {
  if (!Once("BreakTW1")) return;
  first_ = true;
  Progress();
}

void ReDaiYuLinLeave4::BreakTW2() {
  if (!Once("BreakTW2")) return;
  second_ = true;
  Progress();
}

void ReDaiYuLinLeave4::BreakTW3() {
  if (!Once("BreakTW3")) return;
  third_ = true;
  Progress();
}

void ReDaiYuLinLeave4::Progress() {
  if (!first_ || !second_) return;
  // Order 1, 2, 3 frees the boards on the second break and ends on the third, where this flag
  // prevents a second release. Order 3, 1, 2 does both on the last break, falling through to the
  // end below.
  if (!boardsFreed_) {
    boardsFreed_ = true;
    for (auto [board, field] : {std::pair{&TuoBan1, "TuoBan1"}, {&TuoBan2, "TuoBan2"}, {&TuoBan3, "TuoBan3"}}) {
      MakeDynamic(*board, field);
      Release(*board, field);
    }
    // The columns are only released at this point; they are made dynamic when the third vine has
    // burnt too.
    Release(ZhuZi1, "ZhuZi1");
    Release(ZhuZi2, "ZhuZi2");
  }
  // The set can be completed by any of the three: the end must not depend on which came last.
  if (!third_) return;
  MakeDynamic(ZhuZi1, "ZhuZi1");
  MakeDynamic(ZhuZi2, "ZhuZi2");
  Death();
  // Reached once: all three flags are set only during the last of the three guarded breaks.
  EndLeave();
}

void ReDaiYuLinLeave4::Death() {
  if (!Once("Death")) return;
  Kill(fangYuShiZhuScript.Get());
}

ENGINE_REGISTER_COMPONENT(ReDaiYuLinLeave4)

}  // namespace game
