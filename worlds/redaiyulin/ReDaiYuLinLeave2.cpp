/*
 * Plays the stage in two steps, each guarded by Once: BreakTW2 starts the collapse, and
 * Zhu1InWater finishes it. The end hangs on the splash alone, so burning the vine doesn't by
 * itself reach EndLeave.
 */
#include "worlds/redaiyulin/ReDaiYuLinLeave2.h"

#include "engine/physics/Rigidbody2D.h"
#include "worlds/towers/FangYuShiZhuScript.h"

namespace game {

void ReDaiYuLinLeave2::Reflect(engine::TypeBuilder<ReDaiYuLinLeave2>& t) {
  t.Field("zhijia1", &ReDaiYuLinLeave2::zhijia1)
      .Field("tuoban", &ReDaiYuLinLeave2::tuoban)
      .Field("stone", &ReDaiYuLinLeave2::stone)
      .Field("fangYuShiZhuScript", &ReDaiYuLinLeave2::fangYuShiZhuScript);
  t.Method("BreakTW2", &ReDaiYuLinLeave2::BreakTW2)
      .Method("Death", &ReDaiYuLinLeave2::Death)
      .Method("Zhu1InWater", &ReDaiYuLinLeave2::Zhu1InWater);
}

ReDaiYuLinLeave2::ReDaiYuLinLeave2() { timing.cheerAtEnd = false; }  // the splash has cheered already

std::vector<FangYuShiZhuScript*> ReDaiYuLinLeave2::Statues() const { return Present({&fangYuShiZhuScript}); }

void ReDaiYuLinLeave2::BreakTW2() {
  if (!Once("BreakTW2")) return;
  Death();
  // Only scheduled here: the stone on the next line is released first, and the board follows 0.5 s
  // later.
  After(kBoardAfter, [this] { Release(tuoban, "tuoban"); });
  Release(stone, "stone");
}

void ReDaiYuLinLeave2::Death() {
  if (!Once("Death")) return;
  Kill(fangYuShiZhuScript.Get());
}

void ReDaiYuLinLeave2::Zhu1InWater() {
  if (!Once("Zhu1InWater")) return;
  PlaySplash();
  Cheer();
  // Mass and body type are set before the push, so it works on a dynamic body of mass 10 and not
  // 100. The heavy mass comes 0.2 s later, together with the end.
  SetMass(zhijia1, "zhijia1", kBraceMass);
  MakeDynamic(zhijia1, "zhijia1");
  Push(zhijia1, "zhijia1", kBracePush);
  After(kHeavyAfter, [this] {
    SetMass(zhijia1, "zhijia1", kHeavyMass);
    EndLeave();
  });
}

ENGINE_REGISTER_COMPONENT(ReDaiYuLinLeave2)

}  // namespace game
