// The third rainforest stage: two crow statues on the two hinged leaves of a trapdoor, latched by a
// board that two vines hold. Each vine break counts in BarekNumber; the second brings everything
// down (DownAll). The third vine ends the stage 0.2 s after it burns, whatever has fallen by then:
// the pieces hang above the boat's lane, so its way is clear either way. The boat is back 2 s after
// the end.
#pragma once
#include "worlds/redaiyulin/ReDaiYuLinStage.h"

namespace engine {
class HingeJoint2D;
}

namespace game {

class ReDaiYuLinLeave3 : public ReDaiYuLinStage {
  ENGINE_COMPONENT(ReDaiYuLinLeave3, ReDaiYuLinStage)
 public:
  static void Reflect(engine::TypeBuilder<ReDaiYuLinLeave3>& t);
  ReDaiYuLinLeave3();

  static constexpr float kEndAfter = 0.2f;
  static constexpr float kLeavesAfter = 1;
  static constexpr float kHeavyAfter = 0.2f;
  static constexpr float kLeafMass = 10;
  static constexpr float kHeavyMass = 100;
  static constexpr engine::Vector2 kLeafPush{-10, 0};

  void ZhuInWater();
  void BreakTW1();
  void BreakTW2();
  void BreakTW3();
  void DownAll();
  void Death();

  engine::Ref<engine::HingeJoint2D> hingeJoint2D1;
  engine::Ref<engine::HingeJoint2D> hingeJoint2D2;
  int BarekNumber = 0;
  engine::Ref<engine::Rigidbody2D> zhijia1;
  engine::Ref<engine::Rigidbody2D> zhjjia2;
  engine::Ref<engine::Rigidbody2D> tuoban2;
  engine::Ref<FangYuShiZhuScript> fangYuShiZhuScript1;
  engine::Ref<FangYuShiZhuScript> fangYuShiZhuScript2;

 protected:
  std::vector<FangYuShiZhuScript*> Statues() const override;

 private:
  void CountBreak();
  void DropLeaves();
  void DisableHinge(const engine::Ref<engine::HingeJoint2D>& hinge, std::string_view field) const;
};

}  // namespace game
