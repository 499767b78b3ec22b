/*
 * Brings in platforms one at a time while counting three broken gears, and ends the stage when all
 * three are gone. StartLeave summons the first platform and binds the lock taps; later calls to
 * SummonStep bring the rest. Break1 to Break3 feed GearBroken, which sets allBreak after the
 * third. Either GearBroken or the next SummonStep then calls EndLeave, depending on isZhaoHuan.
 */
#include "worlds/shuicheng/FeiQiShuiChengLeave9.h"

#include "engine/core/GameObject.h"
#include "worlds/shuicheng/ZhaoHuanScript.h"
#include "worlds/shuicheng/ZhuaShouScript.h"
#include "worlds/towers/TiePaoScript.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FeiQiShuiChengLeave9)

void FeiQiShuiChengLeave9::Reflect(engine::TypeBuilder<FeiQiShuiChengLeave9>& t) {
  t.Field("Lock1", &FeiQiShuiChengLeave9::Lock1)
      .Field("Lock2", &FeiQiShuiChengLeave9::Lock2)
      .Field("Lock3", &FeiQiShuiChengLeave9::Lock3)
      .Field("zhaoHuanScripts", &FeiQiShuiChengLeave9::zhaoHuanScripts)
      .Field("break1", &FeiQiShuiChengLeave9::break1)
      .Field("break2", &FeiQiShuiChengLeave9::break2)
      .Field("break3", &FeiQiShuiChengLeave9::break3)
      .Field("allBreak", &FeiQiShuiChengLeave9::allBreak)
      .Field("isZhaoHuan", &FeiQiShuiChengLeave9::isZhaoHuan)
      .Field("HuoHua1", &FeiQiShuiChengLeave9::HuoHua1)
      .Field("HuoHua2", &FeiQiShuiChengLeave9::HuoHua2);
  t.Method("SummonStep", &FeiQiShuiChengLeave9::SummonStep)
      .Method("StopGears", &FeiQiShuiChengLeave9::StopGears)
      .Method("Break1", &FeiQiShuiChengLeave9::Break1)
      .Method("Break2", &FeiQiShuiChengLeave9::Break2)
      .Method("Break3", &FeiQiShuiChengLeave9::Break3)
      .Method("OnChiLunZhuan", &FeiQiShuiChengLeave9::OnChiLunZhuan)
      .Method("OnChiLunStop", &FeiQiShuiChengLeave9::OnChiLunStop);
}

void FeiQiShuiChengLeave9::StartLeave() {
  if (!Begin()) return;
  SummonStep();
  BindLockTap(Lock1);
  BindLockTap(Lock2);
  BindLockTap(Lock3);
}

void FeiQiShuiChengLeave9::SummonStep() {
  if (Ended()) return;
  // Runs until one live platform has appeared, then breaks, so a call summons one at most. With an
  // empty list it does nothing, and once allBreak is set the remaining platforms stay unsummoned.
  while (!zhaoHuanScripts.empty() && !allBreak) {
    engine::Ref<ZhaoHuanScript> next = zhaoHuanScripts.front();
    zhaoHuanScripts.erase(zhaoHuanScripts.begin());
    ZhaoHuanScript* platform = next.Get();
    if (!platform) continue;  // a platform gone from the scene: the next one comes instead
    isZhaoHuan = true;
    summoned_.push_back(next);
    platform->Appear();
    chiLunZhuan.Invoke();
    // Gear 3 counts for both sparks. With only gear 1 broken, spark1 is off, spark2 is on and the
    // spark sound plays; with gear 3 broken both are off and the plain sound plays.
    const bool spark1 = !break1 && !break3;
    const bool spark2 = !break2 && !break3;
    if (engine::GameObject* h = HuoHua1.Get()) h->SetActive(spark1);
    if (engine::GameObject* h = HuoHua2.Get()) h->SetActive(spark2);
    Play(spark1 || spark2 ? "gear_turn_spark" : "gear_turn");
    After(kGearsTurnSeconds, [this] { StopGears(); });
    break;
  }
  // Picks up the end that GearBroken put off because a platform was in play.
  if (allBreak) EndLeave();
}

void FeiQiShuiChengLeave9::StopGears() {
  chiLunStop.Invoke();
  if (engine::GameObject* h = HuoHua1.Get()) h->SetActive(false);
  if (engine::GameObject* h = HuoHua2.Get()) h->SetActive(false);
}

void FeiQiShuiChengLeave9::GearBroken(bool& flag, const char* goal) {
  // The goal name is the key that makes each gear count once, so the three callers must pass
  // different names.
  if (!Once(goal)) return;
  Play("wood_gear_break1");
  flag = true;
  if (!(break1 && break2 && break3)) return;
  allBreak = true;
  // With a platform in play the end waits for SummonStep, which sees allBreak.
  if (!isZhaoHuan) EndLeave();
}

void FeiQiShuiChengLeave9::Break1() { GearBroken(break1, "Break1"); }
void FeiQiShuiChengLeave9::Break2() { GearBroken(break2, "Break2"); }
void FeiQiShuiChengLeave9::Break3() { GearBroken(break3, "Break3"); }

void FeiQiShuiChengLeave9::EndLeave() {
  // AllEnd before the hand-back request: an arm at rest hands over at once and reads AllEnd then.
  engine::Ref<ZhuaShouScript> arm = zhuaShouScript;
  // False keeps the stage object in the scene. The arm is captured as a Ref and tested again when
  // the callback runs.
  HandOver(false, [arm] {
    if (arm) arm->AllEnd = true;
  });
}

// Covers only platforms already summoned and still present. A null cannon may be in the list;
// CannonDeath skips it.
std::vector<TiePaoScript*> FeiQiShuiChengLeave9::Cannons() const {
  std::vector<TiePaoScript*> out;
  for (const auto& p : summoned_)
    if (p) out.push_back(p->tiePaoScript.Get());
  return out;
}

void FeiQiShuiChengLeave9::OnChiLunZhuan() {
  if (chiLunZhuan.HasSubscribers()) chiLunZhuan.Invoke();
}

void FeiQiShuiChengLeave9::OnChiLunStop() {
  if (chiLunStop.HasSubscribers()) chiLunStop.Invoke();
}

}  // namespace game
