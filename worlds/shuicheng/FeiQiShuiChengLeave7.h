// The seventh stage: two platforms, each under an iron cannon, held by two locks that must both be
// torn out (in either order); then the boat is pushed on to a second mark and a third lock, holding a
// hinged gate, ends the stage.
#pragma once
#include <memory>

#include "worlds/shuicheng/FeiQiShuiChengStage.h"

namespace engine {
class BoxCollider2D;
class HingeJoint2D;
class PhysicsMaterial2D;
}  // namespace engine

namespace game {

class FeiQiShuiChengLeave7 : public FeiQiShuiChengStage {
  ENGINE_COMPONENT(FeiQiShuiChengLeave7, FeiQiShuiChengStage)
 public:
  static void Reflect(engine::TypeBuilder<FeiQiShuiChengLeave7>& t);

  static constexpr float kPushForce = 150;
  static constexpr float kShovePao2Seconds = 1.3f;
  static constexpr float kShoveFirst = -1000;
  static constexpr float kShoveSecond = -300;
  static constexpr float kKnockLayerAfter = 3;
  static constexpr float kEndAfter = 2;

  void StartLeave() override;
  void Zhua1Break();
  void Zhua2Break();
  void OnSystemControl();
  void Zhua3Break();
  void FixedUpdate() override;
  // The force Pao2 is pushed with each physics step now (0 when not pushed).
  float Pao2Push() const { return pushLeft_ > 0 ? pushForce_ : 0; }

  std::shared_ptr<engine::PhysicsMaterial2D> physicMaterial;
  engine::Ref<engine::BoxCollider2D> boxCollider2D_TuoBan2;
  engine::Ref<engine::GameObject> Lock1, Lock2, Lock3, obj_Pao1, obj_Pao2;
  engine::Ref<engine::Rigidbody2D> PingTai1, PingTai2, Pao2;
  engine::Ref<TiePaoScript> tiePaoScript1, tiePaoScript2;
  bool first = true;
  engine::Ref<engine::HingeJoint2D> hingeJoint2D_3;
  engine::Ref<engine::GameObject> targetPos;
  bool move = false;
  engine::Ref<engine::BoxCollider2D> boxCollider2D;

 protected:
  std::vector<TiePaoScript*> Cannons() const override { return {tiePaoScript1.Get(), tiePaoScript2.Get()}; }

 private:
  void SailOnWhenHome();
  void Arrived();
  float pushLeft_ = 0;
  float pushForce_ = 0;
};

}  // namespace game
