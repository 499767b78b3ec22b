/*
 * Runs the stage from two separate events, the vine break and the column's splash. BreakTW1 frees
 * the bodies and stops the statue through Death; Zhu1InWater loosens the braces and leads to
 * EndLeave. Neither checks that the other has run, and each step is guarded by Once under its own
 * name.
 */
#include "worlds/redaiyulin/ReDaiYuLinLeave1.h"

#include "engine/physics/Rigidbody2D.h"
#include "worlds/towers/FangYuShiZhuScript.h"

namespace game {

void ReDaiYuLinLeave1::Reflect(engine::TypeBuilder<ReDaiYuLinLeave1>& t) {
  t.Field("shizhu", &ReDaiYuLinLeave1::shizhu)
      .Field("muban1", &ReDaiYuLinLeave1::muban1)
      .Field("muban2", &ReDaiYuLinLeave1::muban2)
      .Field("zhijia1", &ReDaiYuLinLeave1::zhijia1)
      .Field("zhjjia2", &ReDaiYuLinLeave1::zhjjia2)
      .Field("fangYuShiZhuScript", &ReDaiYuLinLeave1::fangYuShiZhuScript);
  t.Method("Zhu1InWater", &ReDaiYuLinLeave1::Zhu1InWater)
      .Method("BreakTW1", &ReDaiYuLinLeave1::BreakTW1)
      .Method("Death", &ReDaiYuLinLeave1::Death);
}

ReDaiYuLinLeave1::ReDaiYuLinLeave1() {
  timing.armAfter = kArmAfter;
  timing.cameraAfter = 1;
  // Both delays count from the end of the stage: camera at 1 s and boat at 2 s, not at 3 s.
  timing.handBackAfter = 2;
  timing.cheerAtEnd = false;  // the splash has cheered already
}

std::vector<FangYuShiZhuScript*> ReDaiYuLinLeave1::Statues() const { return Present({&fangYuShiZhuScript}); }

void ReDaiYuLinLeave1::BreakTW1() {
  if (!Once("BreakTW1")) return;
  Release(shizhu, "shizhu");
  Release(muban1, "muban1");
  Release(muban2, "muban2");
  HideHint();
  Death();
}

// Has its own guard because it is registered as a method as well as called by BreakTW1; whichever
// comes first stops the statue.
void ReDaiYuLinLeave1::Death() {
  if (!Once("Death")) return;
  Kill(fangYuShiZhuScript.Get());
}

void ReDaiYuLinLeave1::Zhu1InWater() {
  if (!Once("Zhu1InWater")) return;
  PlaySplash();
  DisarmTool();
  Cheer();
  Release(zhijia1, "zhijia1");
  Push(zhijia1, "zhijia1", kBracePush);
  Release(zhjjia2, "zhjjia2");
  Push(zhjjia2, "zhjjia2", kBracePush);
  // The mass goes up only after the push has had 0.2 s to act, so the braces swing away before
  // they turn heavy.
  After(kHeavyAfter, [this] {
    SetMass(zhijia1, "zhijia1", kBraceMass);
    SetMass(zhjjia2, "zhjjia2", kBraceMass);
    EndLeave();
  });
}

ENGINE_REGISTER_COMPONENT(ReDaiYuLinLeave1)

}  // namespace game
