/*
 * Handles three independent vines, with no shared count or required order. BreakTW1 and BreakTW2
 * each stop one statue and bring down its support, while BreakTW3 only starts the timer for the
 * end. Each splash method stops its own statue too, so a statue that falls without its vine
 * burning is still dealt with.
 */
#include "worlds/redaiyulin/ReDaiYuLinLeave5.h"

#include "engine/physics/Rigidbody2D.h"
#include "worlds/towers/FangYuShiZhuScript.h"

namespace game {

void ReDaiYuLinLeave5::Reflect(engine::TypeBuilder<ReDaiYuLinLeave5>& t) {
  t.Field("tuoban1", &ReDaiYuLinLeave5::tuoban1)
      .Field("tuoban2", &ReDaiYuLinLeave5::tuoban2)
      .Field("muzhuang1", &ReDaiYuLinLeave5::muzhuang1)
      .Field("muzhuang2", &ReDaiYuLinLeave5::muzhuang2)
      .Field("fangYuShiZhuScript1", &ReDaiYuLinLeave5::fangYuShiZhuScript1)
      .Field("fangYuShiZhuScript2", &ReDaiYuLinLeave5::fangYuShiZhuScript2);
  t.Method("ZhuInWater1", &ReDaiYuLinLeave5::ZhuInWater1)
      .Method("ZhuInWater2", &ReDaiYuLinLeave5::ZhuInWater2)
      .Method("BreakTW1", &ReDaiYuLinLeave5::BreakTW1)
      .Method("BreakTW2", &ReDaiYuLinLeave5::BreakTW2)
      .Method("BreakTW3", &ReDaiYuLinLeave5::BreakTW3)
      .Method("Death1", &ReDaiYuLinLeave5::Death1)
      .Method("Death2", &ReDaiYuLinLeave5::Death2);
}

std::vector<FangYuShiZhuScript*> ReDaiYuLinLeave5::Statues() const {
  return Present({&fangYuShiZhuScript1, &fangYuShiZhuScript2});
}

void ReDaiYuLinLeave5::ZhuInWater1() {
  if (!Once("ZhuInWater1")) return;
  // Bypasses Death1 and its guard, so Kill may be called for this statue both here and from
  // BreakTW1, in either order.
  Kill(fangYuShiZhuScript1.Get());
  PlaySplash();
}

void ReDaiYuLinLeave5::ZhuInWater2() {
  if (!Once("ZhuInWater2")) return;
  Kill(fangYuShiZhuScript2.Get());
  PlaySplash();
}

void ReDaiYuLinLeave5::BreakTW1() {
  if (!Once("BreakTW1")) return;
  Death1();
  // The board is freed at once and its post 0.5 s later, so the statue's footing goes before the
  // post does.
  MakeDynamic(tuoban1, "tuoban1");
  After(kPost1After, [this] { Release(muzhuang1, "muzhuang1"); });
}

void ReDaiYuLinLeave5::BreakTW2() {
  if (!Once("BreakTW2")) return;
  Death2();
  // The statue is stopped right away, a full second before the post under it is let go.
  After(kPost2After, [this] { Release(muzhuang2, "muzhuang2"); });
}

void ReDaiYuLinLeave5::BreakTW3() {
  if (!Once("BreakTW3")) return;
  // Looks at neither of the other vines. If BreakTW2 comes 0.5 s after this one, its post is due
  // at 1.5 s, after the end at 1 s.
  After(kEndAfter, [this] { EndLeave(); });
}

void ReDaiYuLinLeave5::Death1() {
  if (Once("Death1")) Kill(fangYuShiZhuScript1.Get());
}

void ReDaiYuLinLeave5::Death2() {
  if (Once("Death2")) Kill(fangYuShiZhuScript2.Get());
}

ENGINE_REGISTER_COMPONENT(ReDaiYuLinLeave5)

}  // namespace game
