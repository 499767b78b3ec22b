// Stages 2 and 5: a defence tower on a reef, loose stones beside it held by their constraints until
// the stage starts, and wooden frames that drop at the end. The tower's fall into the sea ends the
// stage; the end also stops the tower should it still stand.
#pragma once
#include <vector>

#include "worlds/haidi/HaiDiShiJieStage.h"

namespace game {

class HaiDiShiJieTowerStage : public HaiDiShiJieStage {
  ENGINE_COMPONENT(HaiDiShiJieTowerStage, HaiDiShiJieStage)
 public:
  static void Reflect(engine::TypeBuilder<HaiDiShiJieTowerStage>& t);

  std::vector<engine::Ref<engine::Rigidbody2D>> MuJias;
  engine::Ref<FangYuTaScript> fangYuTaScript;
  std::vector<engine::Ref<engine::Rigidbody2D>> rigidbody2Ds;

  void StartLeave() override;
  void EndLeave() override;
};

class HaiDiShiJieLeave2 : public HaiDiShiJieTowerStage {
  ENGINE_COMPONENT(HaiDiShiJieLeave2, HaiDiShiJieTowerStage)
 public:
  static void Reflect(engine::TypeBuilder<HaiDiShiJieLeave2>&) {}
  HaiDiShiJieLeave2() { timing.removeAfter = 5; }
};

class HaiDiShiJieLeave5 : public HaiDiShiJieTowerStage {
  ENGINE_COMPONENT(HaiDiShiJieLeave5, HaiDiShiJieTowerStage)
 public:
  static void Reflect(engine::TypeBuilder<HaiDiShiJieLeave5>&) {}
};

}  // namespace game
