// The fifth stage: one lock holds a sluice plank; no cannon. Its grab drops the plank with a clank of
// chain. The stage stays in the scene.
#pragma once
#include "worlds/shuicheng/FeiQiShuiChengStage.h"

namespace game {

class FeiQiShuiChengLeave5 : public FeiQiShuiChengStage {
  ENGINE_COMPONENT(FeiQiShuiChengLeave5, FeiQiShuiChengStage)
 public:
  static void Reflect(engine::TypeBuilder<FeiQiShuiChengLeave5>& t);

  void StartLeave() override;
  void BreakAll();

  engine::Ref<engine::GameObject> Lock1;
  engine::Ref<engine::Rigidbody2D> MuTiao1;
};

}  // namespace game
