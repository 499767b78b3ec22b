// The seventh seabed stage: a tower stands on a stone slab that hangs from a big gear's chain, out
// of the gun's reach. The gear turns only while the gun pushes it up and to the right (its z above
// 300); while it turns the slab (rigidbody2D_Dian) is free and sinks with the tower, and it stops
// the moment the gun stops — a lift of the finger or the tower's jam. The tower's fall into the sea
// ends the stage.
#pragma once
#include <vector>

#include "worlds/haidi/HaiDiShiJieStage.h"

namespace game {

class HaiDiShiJieLeave7 : public HaiDiShiJieStage {
  ENGINE_COMPONENT(HaiDiShiJieLeave7, HaiDiShiJieStage)
 public:
  static void Reflect(engine::TypeBuilder<HaiDiShiJieLeave7>& t);

  static constexpr float kTurnScale = 0.2f;

  std::vector<engine::Ref<engine::Rigidbody2D>> MuJias;
  engine::Ref<FangYuTaScript> fangYuTaScript;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimiaton_ChiLun;
  engine::Ref<engine::Rigidbody2D> rigidbody2D_Dian;

  void StartLeave() override;
  void EndLeave() override;
  bool Turning() const { return turning_; }

 private:
  void OnGunStartFire();
  void OnGunStopFire();
  bool subscribed_ = false;
  bool turning_ = false;
};

}  // namespace game
