// The sea cave's finale: StartLeave starts both sparkles and sails the boat to `targetPos` on the
// push alone; on arrival (EndLeave) the chest idles (it never jumps), takes taps and opens 1 s later.
// Its chest states have no jump: None 0, Idle 1, Open 2, End 3.
#pragma once
#include "worlds/finale/SailingChestFinale.h"

namespace game {

class HaiShangDongXueLeave8 : public SailingChestFinale {
  ENGINE_COMPONENT(HaiShangDongXueLeave8, SailingChestFinale)
 public:
  static void Reflect(engine::TypeBuilder<HaiShangDongXueLeave8>& t);

  enum class BaoXiangState { None = 0, Idle = 1, Open = 2, End = 3 };

  static constexpr float kOpenAfter = 1;
  static constexpr float kSecondSparkleRate = 1;

  void SetChestState(BaoXiangState s);
  BaoXiangState GetChestState() const;
  void EndLeave();
  void StartSparkle() override;
  void FadeOutSparkle() override;
  float SecondSparkleRate() const { return secondRate_; }

  engine::Ref<engine::ParticleSystem> particleSystem2;

 protected:
  const Timing& GetTiming() const override;
  bool SailWithoutDrive() const override { return true; }
  void OnStartLeave() override { StartSparkle(); }
  void Arrive() override { EndLeave(); }

 private:
  float secondRate_ = 0;
  engine::TweenHandle secondTween_;
};

}  // namespace game
