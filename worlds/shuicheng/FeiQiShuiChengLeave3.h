// The third stage: two locks hold a plank barrier, with an iron cannon on top; either lock's grab
// silences the cannon. SetPaoLayer lets the top plank turn and drops the cannon onto the claw's layer.
#pragma once
#include "worlds/shuicheng/FeiQiShuiChengStage.h"

namespace game {

class FeiQiShuiChengLeave3 : public FeiQiShuiChengStage {
  ENGINE_COMPONENT(FeiQiShuiChengLeave3, FeiQiShuiChengStage)
 public:
  static void Reflect(engine::TypeBuilder<FeiQiShuiChengLeave3>& t);

  static constexpr int kTargetedCannonLayer = 17;

  void StartLeave() override;
  void BreakAll();
  void SetPaoLayer();

  engine::Ref<engine::GameObject> Lock1, Lock2, Pao;
  engine::Ref<TiePaoScript> tiePaoScript;
  engine::Ref<engine::Rigidbody2D> MuTiao1, MuTiao2, MuTiao3, MuTiao4;

 protected:
  std::vector<TiePaoScript*> Cannons() const override { return {tiePaoScript.Get()}; }
};

}  // namespace game
