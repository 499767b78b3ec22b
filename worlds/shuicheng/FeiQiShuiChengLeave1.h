// The first stage: a plank barrier across the canal, held by one lock, with an iron cannon behind it.
// The finger hint shows at once; the lock and the cannon take taps a second later. Tearing the lock
// out frees the three planks and ends the stage.
#pragma once
#include "worlds/shuicheng/FeiQiShuiChengStage.h"

namespace game {

class FeiQiShuiChengLeave1 : public FeiQiShuiChengStage {
  ENGINE_COMPONENT(FeiQiShuiChengLeave1, FeiQiShuiChengStage)
 public:
  static void Reflect(engine::TypeBuilder<FeiQiShuiChengLeave1>& t);

  static constexpr float kTapsAfter = 1;

  void StartLeave() override;
  void BreakSuo1();

  engine::Ref<engine::GameObject> Lock;
  engine::Ref<engine::GameObject> Pao;
  engine::Ref<TiePaoScript> tiePaoScript;
  engine::Ref<engine::Rigidbody2D> MuTiao1, MuTiao2, MuTiao3;

 protected:
  std::vector<TiePaoScript*> Cannons() const override { return {tiePaoScript.Get()}; }
};

}  // namespace game
