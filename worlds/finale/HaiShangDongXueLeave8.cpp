/*
 * Runs the base chest sequence with a reduced set of states and a second particle system.
 * SetChestState and GetChestState translate between this class's enum and the base's, while
 * StartSparkle and FadeOutSparkle extend the base versions with a second rate tween.
 */
#include "worlds/finale/HaiShangDongXueLeave8.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace game {

using Full = TreasureChestFinale::BaoXiangState;

void HaiShangDongXueLeave8::Reflect(engine::TypeBuilder<HaiShangDongXueLeave8>& t) {
  t.Field("particleSystem2", &HaiShangDongXueLeave8::particleSystem2)
      .Method("StartLeave", &HaiShangDongXueLeave8::StartLeave)
      .Method("EndLeave", &HaiShangDongXueLeave8::EndLeave);
}

// No idle timer and no jump: only the auto-open moves the chest on.
const TreasureChestFinale::Timing& HaiShangDongXueLeave8::GetTiming() const {
  static constexpr Timing t{0, 0, "treasure_click_lv4", 0.733f, 0.933f, 0.5f, "3_jieshu"};
  return t;
}

void HaiShangDongXueLeave8::SetChestState(BaoXiangState s) {
  // The table is indexed by the enum's value, so Open, which is 2, picks Full::Open. Its order
  // must follow the enum, and a value outside 0 to 3 would read past its end.
  constexpr Full full[] = {Full::None, Full::Idle, Full::Open, Full::End};
  TreasureChestFinale::SetChestState(full[static_cast<int>(s)]);
}

HaiShangDongXueLeave8::BaoXiangState HaiShangDongXueLeave8::GetChestState() const {
  switch (TreasureChestFinale::GetChestState()) {
    case Full::Idle: return BaoXiangState::Idle;
    case Full::Open: return BaoXiangState::Open;
    case Full::End: return BaoXiangState::End;
    // A base state with no counterpart here is reported as None.
    default: return BaoXiangState::None;
  }
}

void HaiShangDongXueLeave8::EndLeave() {
  if (FirstArrival()) StartChest(kOpenAfter);
}

void HaiShangDongXueLeave8::StartSparkle() {
  TreasureChestFinale::StartSparkle();
  if (engine::ParticleSystem* ps = particleSystem2.Get()) ps->GetGameObject()->SetActive(true);
  // Rise and fade both drive secondRate_, so the earlier tween is ended before a new one takes
  // over.
  secondTween_.Kill();
  secondTween_ = TweenRate(secondRate_, particleSystem2, kSecondSparkleRate, kSparkleRise);
}

void HaiShangDongXueLeave8::FadeOutSparkle() {
  TreasureChestFinale::FadeOutSparkle();
  secondTween_.Kill();
  secondTween_ = TweenRate(secondRate_, particleSystem2, 0, kSparkleFall);
}

ENGINE_REGISTER_COMPONENT(HaiShangDongXueLeave8)

}  // namespace game
