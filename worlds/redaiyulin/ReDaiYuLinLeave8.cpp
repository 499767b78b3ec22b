/*
 * Plays out the stage through one-shot callbacks registered by name in Reflect, each spent on its
 * first call through its own Once key. BreakTW1 starts the collapse: it stops the statue, frees
 * the planks and schedules the stone and spider steps with After. BreakTW2 goes to the base
 * EndLeave, which also stops what Statues returns, so the statue is silenced even if the first
 * vine never burned. The closing step is the finale callback installed in Awake.
 */
#include "worlds/redaiyulin/ReDaiYuLinLeave8.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/camera/FollowPlayer.h"
#include "worlds/finale/ReDaiYuLinLeave9.h"
#include "worlds/towers/FangYuShiZhuScript.h"

namespace game {

void ReDaiYuLinLeave8::Reflect(engine::TypeBuilder<ReDaiYuLinLeave8>& t) {
  t.Field("fangYuShiZhuScript1", &ReDaiYuLinLeave8::fangYuShiZhuScript1)
      .Field("muban1", &ReDaiYuLinLeave8::muban1)
      .Field("muban2", &ReDaiYuLinLeave8::muban2)
      .Field("zhizhu", &ReDaiYuLinLeave8::zhizhu)
      .Field("shitou", &ReDaiYuLinLeave8::shitou)
      .Field("followPlayer", &ReDaiYuLinLeave8::followPlayer)
      .Field("reDaiYuLinLeave9", &ReDaiYuLinLeave8::reDaiYuLinLeave9);
  t.Method("ZhuInWater", &ReDaiYuLinLeave8::ZhuInWater)
      .Method("OnSetCmaera", &ReDaiYuLinLeave8::OnSetCmaera)
      .Method("BreakTW1", &ReDaiYuLinLeave8::BreakTW1)
      .Method("BreakTW2", &ReDaiYuLinLeave8::BreakTW2)
      .Method("Death", &ReDaiYuLinLeave8::Death);
}

ReDaiYuLinLeave8::ReDaiYuLinLeave8() {
  timing.cameraAfter = 2;
  timing.handBackAfter = 2;
}

void ReDaiYuLinLeave8::Awake() {
  // The last stage hands the boat to the finale instead of back to the player.
  finale = [this] {
    // Resolved when the callback runs, not in Awake, so a finale object that is gone by then gives
    // a log line instead of a call through null.
    if (ReDaiYuLinLeave9* f = reDaiYuLinLeave9.Get()) f->StartLeave();
    else engine::Log::Errorf("{}: reDaiYuLinLeave9 is not set; the world has no finale", Name());
  };
}

std::vector<FangYuShiZhuScript*> ReDaiYuLinLeave8::Statues() const { return Present({&fangYuShiZhuScript1}); }

void ReDaiYuLinLeave8::OnSetCmaera() {
  // The key is spent before the reference is checked, so a missing camera is logged once and not
  // tried again.
  if (!Once("OnSetCmaera")) return;
  FollowPlayer* f = followPlayer.Get();
  if (!f) {
    engine::Log::Errorf("{}: followPlayer is not set; the stage keeps the sailing framing", Name());
    return;
  }
  f->AddPos = kFraming;
  f->AddPosBool = true;
}

void ReDaiYuLinLeave8::ZhuInWater() {
  if (Once("ZhuInWater")) PlaySplash(false);
}

void ReDaiYuLinLeave8::BreakTW1() {
  if (!Once("BreakTW1")) return;
  // Death has its own key: if it was already called directly, this does nothing and the planks
  // still drop.
  Death();
  MakeDynamic(muban1, "muban1");
  MakeDynamic(muban2, "muban2");
  // Both waits count from this call, so the spider lets go 1.2 s after the stone turns heavy.
  After(kStoneAfter, [this] { SetMass(shitou, "shitou", kStoneMass); });
  After(kSpiderAfter, [this] { Release(zhizhu, "zhizhu"); });
}

void ReDaiYuLinLeave8::BreakTW2() {
  if (Once("BreakTW2")) EndLeave();
}

void ReDaiYuLinLeave8::Death() {
  if (Once("Death")) Kill(fangYuShiZhuScript1.Get());
}

ENGINE_REGISTER_COMPONENT(ReDaiYuLinLeave8)

}  // namespace game
