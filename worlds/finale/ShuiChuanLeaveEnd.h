// The water ship world's finale: StartLeave sails the boat to `targetPos` on the push alone and
// starts the sparkle; on arrival the chest idles, takes taps and opens 1 s later.
#pragma once
#include "worlds/finale/SailingChestFinale.h"

namespace game {

class ShuiChuanLeaveEnd : public SailingChestFinale {
  ENGINE_COMPONENT(ShuiChuanLeaveEnd, SailingChestFinale)
 public:
  static void Reflect(engine::TypeBuilder<ShuiChuanLeaveEnd>& t);

  static constexpr float kOpenAfter = 1;

 protected:
  const Timing& GetTiming() const override;
  bool SailWithoutDrive() const override { return true; }
  void OnStartLeave() override { StartSparkle(); }
  void Arrive() override { OnArrive(); }

 private:
  void OnArrive();
};

}  // namespace game
