// The sixth stage: a wooden scaffold in three parts — left, top (a stone and the iron cannon sit on
// it) and right. The first lock brings the left part down; when the claw is home, the boat is pushed
// on under the scaffold to a second mark, the arm is armed again and the third lock takes taps; its
// grab brings the right part down and ends the stage.
#pragma once
#include "worlds/shuicheng/FeiQiShuiChengStage.h"

namespace engine {
class BoxCollider2D;
class HingeJoint2D;
}  // namespace engine

namespace game {

class FeiQiShuiChengLeave6 : public FeiQiShuiChengStage {
  ENGINE_COMPONENT(FeiQiShuiChengLeave6, FeiQiShuiChengStage)
 public:
  static void Reflect(engine::TypeBuilder<FeiQiShuiChengLeave6>& t);

  static constexpr float kPushForce = 150;
  static constexpr float kStoneSpinSeconds = 2;
  static constexpr float kStoneTorque = 500;
  static constexpr float kFreedCannonMass = 30;

  void StartLeave() override;
  void BreakMuJia_Left();
  void OnSystemControl();
  void BreakMuJia_Top();
  void BreakMuJia_Right();
  void BreakAll();
  void FixedUpdate() override;

  engine::Ref<engine::GameObject> Lock1, Lock2, Lock3, Obj_Pao;
  engine::Ref<engine::Rigidbody2D> PingTai1, PingTai2, ShiTou, ShangMu, ZhongMu, SanJiaoJia, Pao;
  engine::Ref<TiePaoScript> tiePaoScript;
  engine::Ref<engine::GameObject> targetPos;
  bool move = false;
  engine::Ref<engine::HingeJoint2D> hingeJoint2D;
  engine::Ref<engine::BoxCollider2D> boxCollider2D;

 protected:
  std::vector<TiePaoScript*> Cannons() const override { return {tiePaoScript.Get()}; }

 private:
  void FreeCannonBody();
  void Arrived();
  float spinLeft_ = 0;
};

}  // namespace game
