// The fourth stage: a long plank propped by two locks under an iron cannon. Targeting either lock
// silences the cannon and makes the plank slippery; the first SetPaoLayer lets it tip with a crack,
// the second brings it down and ends the stage.
#pragma once
#include <memory>

#include "worlds/shuicheng/FeiQiShuiChengStage.h"

namespace engine {
class PhysicsMaterial2D;
}

namespace game {

class FeiQiShuiChengLeave4 : public FeiQiShuiChengStage {
  ENGINE_COMPONENT(FeiQiShuiChengLeave4, FeiQiShuiChengStage)
 public:
  static void Reflect(engine::TypeBuilder<FeiQiShuiChengLeave4>& t);

  static constexpr float kCrackAfter = 0.3f;

  void StartLeave() override;
  void BreakAll();
  void SetPaoLayer();

  std::shared_ptr<engine::PhysicsMaterial2D> physicMaterial;
  engine::Ref<engine::GameObject> Lock1, Lock2, Pao;
  engine::Ref<TiePaoScript> tiePaoScript;
  engine::Ref<engine::Rigidbody2D> MuTiao1;
  bool first = true;

 protected:
  std::vector<TiePaoScript*> Cannons() const override { return {tiePaoScript.Get()}; }

 private:
  void LockTargeted();
};

}  // namespace game
