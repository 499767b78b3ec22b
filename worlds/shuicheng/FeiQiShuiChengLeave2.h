// The second stage: a barrier of four planks held by two locks, one of them also by a hinge, and an
// iron cannon. Tapping the second lock lets its hinge go at once, even while the arm is busy; tearing
// it out silences the cannon.
#pragma once
#include "worlds/shuicheng/FeiQiShuiChengStage.h"

namespace engine {
class HingeJoint2D;
}

namespace game {

class FeiQiShuiChengLeave2 : public FeiQiShuiChengStage {
  ENGINE_COMPONENT(FeiQiShuiChengLeave2, FeiQiShuiChengStage)
 public:
  static void Reflect(engine::TypeBuilder<FeiQiShuiChengLeave2>& t);

  void StartLeave() override;
  void BreakAll();

  engine::Ref<engine::GameObject> Lock1, Lock2, Pao;
  engine::Ref<TiePaoScript> tiePaoScript;
  engine::Ref<engine::Rigidbody2D> MuTiao1, MuTiao2, MuTiao3, MuTiao4;
  engine::Ref<engine::HingeJoint2D> hingeJoint2D;

 protected:
  std::vector<TiePaoScript*> Cannons() const override { return {tiePaoScript.Get()}; }
};

}  // namespace game
