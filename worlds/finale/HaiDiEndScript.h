// The seabed's finale: no sail, the chest appears in front of the boat. The last stage calls
// StartAppear: the light column plays "yanshi" with its sound, 0.7 s later the chest's sound, and
// 1 s after the start the column gives way to the chest (`skeletonAnimation_BaoXiang1`, inactive
// until then), which sparkles, idles, takes taps on `boxCollider2D` and opens 1 s later.
#pragma once
#include "engine/core/Routine.h"
#include "worlds/finale/TreasureChestFinale.h"

namespace game {

class HaiDiEndScript : public TreasureChestFinale {
  ENGINE_COMPONENT(HaiDiEndScript, TreasureChestFinale)
 public:
  static void Reflect(engine::TypeBuilder<HaiDiEndScript>& t);

  static constexpr float kChestSoundAfter = 0.7f;
  static constexpr float kChestAfter = 1;
  static constexpr float kOpenAfter = 1;

  // Runs the appearance once.
  void StartAppear();

  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_BaoXiangChuXian;
  engine::Ref<engine::BoxCollider2D> boxCollider2D;

 protected:
  const Timing& GetTiming() const override;
  engine::BoxCollider2D* ChestCollider() const override { return boxCollider2D.Get(); }

 private:
  engine::Routine AppearRoutine();
  bool appearing_ = false;
};

}  // namespace game
