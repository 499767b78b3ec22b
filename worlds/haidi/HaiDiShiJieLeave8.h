// The last seabed stage, framed wide: one push up and to the right turns the big gear to its end,
// which winds the treasure cave's gate open; 7.75 s after that push the stage ends and the chest
// appears in a light column (HaiDiEndScript). The boat is not handed back.
#pragma once
#include <vector>

#include "worlds/haidi/HaiDiShiJieStage.h"

namespace game {

class FollowPlayer;
class HaiDiEndScript;

class HaiDiShiJieLeave8 : public HaiDiShiJieStage {
  ENGINE_COMPONENT(HaiDiShiJieLeave8, HaiDiShiJieStage)
 public:
  static void Reflect(engine::TypeBuilder<HaiDiShiJieLeave8>& t);
  HaiDiShiJieLeave8();

  static constexpr float kTurnScale = 0.4f;
  static constexpr float kHandlersOffFor = 0.85f;
  static constexpr float kEndAfter = 7.75f;

  std::vector<engine::Ref<engine::Rigidbody2D>> MuJias;
  engine::Ref<FollowPlayer> followPlayer;
  engine::Ref<HaiDiEndScript> haiDiEndScript;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimiaton_ChiLun;

  void StartLeave() override;
  void EndLeave() override;
  // Scene-bound: the wide framing of the last stage.
  void OnSetCmaera();
  bool GearStarted() const { return gearStarted_; }

 private:
  void OnGunStartFire();
  void Unsubscribe();
  bool subscribed_ = false;
  bool gearStarted_ = false;
};

}  // namespace game
