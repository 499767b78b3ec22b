/*
 * Counts vine breaks and runs the collapse as a chain of timers: CountBreak calls DownAll, which
 * schedules DropLeaves, which schedules the final masses. The end of the stage runs on a separate
 * timer started by BreakTW3, so the two chains can overlap. ZhuInWater only plays the splash and
 * moves neither chain on.
 */
#include "worlds/redaiyulin/ReDaiYuLinLeave3.h"

#include "engine/core/Log.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "worlds/towers/FangYuShiZhuScript.h"

namespace game {

void ReDaiYuLinLeave3::Reflect(engine::TypeBuilder<ReDaiYuLinLeave3>& t) {
  t.Field("hingeJoint2D1", &ReDaiYuLinLeave3::hingeJoint2D1)
      .Field("hingeJoint2D2", &ReDaiYuLinLeave3::hingeJoint2D2)
      .Field("BarekNumber", &ReDaiYuLinLeave3::BarekNumber)
      .Field("zhijia1", &ReDaiYuLinLeave3::zhijia1)
      .Field("zhjjia2", &ReDaiYuLinLeave3::zhjjia2)
      .Field("tuoban2", &ReDaiYuLinLeave3::tuoban2)
      .Field("fangYuShiZhuScript1", &ReDaiYuLinLeave3::fangYuShiZhuScript1)
      .Field("fangYuShiZhuScript2", &ReDaiYuLinLeave3::fangYuShiZhuScript2);
  t.Method("ZhuInWater", &ReDaiYuLinLeave3::ZhuInWater)
      .Method("BreakTW1", &ReDaiYuLinLeave3::BreakTW1)
      .Method("BreakTW2", &ReDaiYuLinLeave3::BreakTW2)
      .Method("BreakTW3", &ReDaiYuLinLeave3::BreakTW3)
      .Method("DownAll", &ReDaiYuLinLeave3::DownAll)
      .Method("Death", &ReDaiYuLinLeave3::Death);
}

ReDaiYuLinLeave3::ReDaiYuLinLeave3() {
  timing.cameraAfter = 2;
  timing.handBackAfter = 2;
}

std::vector<FangYuShiZhuScript*> ReDaiYuLinLeave3::Statues() const {
  return Present({&fangYuShiZhuScript1, &fangYuShiZhuScript2});
}

void ReDaiYuLinLeave3::ZhuInWater() {
  if (!Once("ZhuInWater")) return;
  PlaySplash();
}

void ReDaiYuLinLeave3::CountBreak() {
  // Tests for exactly 2, so the third break raises the count to 3 without another call. Counting
  // from 0, any two different vines will do, as each break method counts once.
  if (++BarekNumber == 2) DownAll();
}

void ReDaiYuLinLeave3::BreakTW1() {
  if (Once("BreakTW1")) CountBreak();
}

void ReDaiYuLinLeave3::BreakTW2() {
  if (Once("BreakTW2")) CountBreak();
}

void ReDaiYuLinLeave3::BreakTW3() {
  if (!Once("BreakTW3")) return;
  CountBreak();
  // Starts whatever the count is. If this is the second break, DownAll has just run: the end comes
  // at 0.2 s, the leaves drop at 1 s and turn heavy at 1.2 s.
  After(kEndAfter, [this] { EndLeave(); });
}

void ReDaiYuLinLeave3::DownAll() {
  // Guarded although CountBreak reaches it once, because DownAll is also registered as a method of
  // its own.
  if (!Once("DownAll")) return;
  Cheer();
  Death();
  Release(tuoban2, "tuoban2");
  After(kLeavesAfter, [this] { DropLeaves(); });
}

// The hinges go first, so that the leaves are no longer held when they are pushed. The light mass
// is also set before the push, and the heavy one waits 0.2 s so that it doesn't damp the swing.
void ReDaiYuLinLeave3::DropLeaves() {
  DisableHinge(hingeJoint2D1, "hingeJoint2D1");
  DisableHinge(hingeJoint2D2, "hingeJoint2D2");
  SetMass(zhijia1, "zhijia1", kLeafMass);
  SetMass(zhjjia2, "zhjjia2", kLeafMass);
  MakeDynamic(zhijia1, "zhijia1");
  Push(zhijia1, "zhijia1", kLeafPush);
  MakeDynamic(zhjjia2, "zhjjia2");
  Push(zhjjia2, "zhjjia2", kLeafPush);
  After(kHeavyAfter, [this] {
    SetMass(zhijia1, "zhijia1", kHeavyMass);
    SetMass(zhjjia2, "zhjjia2", kHeavyMass);
  });
}

// A missing hinge is logged under its field name and skipped, so the other hinge and the leaves
// are still handled.
void ReDaiYuLinLeave3::DisableHinge(const engine::Ref<engine::HingeJoint2D>& hinge, std::string_view field) const {
  if (engine::HingeJoint2D* h = hinge.Get()) h->SetEnabled(false);
  else engine::Log::Warningf("{}: {} is not set or gone; skipped", Name(), field);
}

void ReDaiYuLinLeave3::Death() {
  if (!Once("Death")) return;
  KillAll();
}

ENGINE_REGISTER_COMPONENT(ReDaiYuLinLeave3)

}  // namespace game
