/*
 * Splits the stage between two vines that don't wait for each other: BreakTW1 stops the statues
 * and brings the floor down, BreakTW2 ends the stage. ZhuInWater adds only the splash sound, once
 * for the stage, whichever statue falls in first.
 */
#include "worlds/redaiyulin/ReDaiYuLinLeave6.h"

#include "engine/physics/Rigidbody2D.h"
#include "worlds/towers/FangYuShiZhuScript.h"

namespace game {

void ReDaiYuLinLeave6::Reflect(engine::TypeBuilder<ReDaiYuLinLeave6>& t) {
  t.Field("muzhuang1", &ReDaiYuLinLeave6::muzhuang1)
      .Field("tuoban1", &ReDaiYuLinLeave6::tuoban1)
      .Field("tuoban2", &ReDaiYuLinLeave6::tuoban2)
      .Field("fangYuShiZhuScript1", &ReDaiYuLinLeave6::fangYuShiZhuScript1)
      .Field("fangYuShiZhuScript2", &ReDaiYuLinLeave6::fangYuShiZhuScript2);
  t.Method("ZhuInWater", &ReDaiYuLinLeave6::ZhuInWater)
      .Method("Death", &ReDaiYuLinLeave6::Death)
      .Method("BreakTW1", &ReDaiYuLinLeave6::BreakTW1)
      .Method("BreakTW2", &ReDaiYuLinLeave6::BreakTW2);
}

std::vector<FangYuShiZhuScript*> ReDaiYuLinLeave6::Statues() const {
  return Present({&fangYuShiZhuScript1, &fangYuShiZhuScript2});
}

void ReDaiYuLinLeave6::ZhuInWater() {
  if (Once("ZhuInWater")) PlaySplash();
}

// Shares one guard between BreakTW1 and a direct call, and stops both statues together.
void ReDaiYuLinLeave6::Death() {
  if (Once("Death")) KillAll();
}

void ReDaiYuLinLeave6::BreakTW1() {
  if (!Once("BreakTW1")) return;
  Death();
  After(kDropAfter, [this] {
    Release(muzhuang1, "muzhuang1");
    Release(tuoban1, "tuoban1");
    Release(tuoban2, "tuoban2");
    // Nested, so this wait counts from the drop: the post falls at 0.5 s and gets mass 50 at 1 s
    // after the vine burns.
    After(kHeavyAfter, [this] { SetMass(muzhuang1, "muzhuang1", kPostMass); });
  });
}

void ReDaiYuLinLeave6::BreakTW2() {
  if (!Once("BreakTW2")) return;
  // Ends the stage even if the first vine is still whole and the floor still stands.
  After(kEndAfter, [this] { EndLeave(); });
}

ENGINE_REGISTER_COMPONENT(ReDaiYuLinLeave6)

}  // namespace game
