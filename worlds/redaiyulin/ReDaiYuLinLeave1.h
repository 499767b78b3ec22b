// The first rainforest stage: a crow statue on a stone column on two planks, the planks tied up by a
// vine. Burning the vine frees the column and planks and stops the statue; the column's splash
// stops the cannon, knocks the two braces loose and ends the stage. The finger hint shows at the
// start and the cannon arms half a second later; the camera returns a second after the end, the
// boat a second after that.
#pragma once
#include "worlds/redaiyulin/ReDaiYuLinStage.h"

namespace game {

class ReDaiYuLinLeave1 : public ReDaiYuLinStage {
  ENGINE_COMPONENT(ReDaiYuLinLeave1, ReDaiYuLinStage)
 public:
  static void Reflect(engine::TypeBuilder<ReDaiYuLinLeave1>& t);
  ReDaiYuLinLeave1();

  static constexpr float kArmAfter = 0.5f;
  static constexpr float kHeavyAfter = 0.2f;
  static constexpr float kBraceMass = 100;
  static constexpr engine::Vector2 kBracePush{-10, 0};

  void Zhu1InWater();
  void BreakTW1();
  void Death();

  engine::Ref<engine::Rigidbody2D> shizhu;
  engine::Ref<engine::Rigidbody2D> muban1;
  engine::Ref<engine::Rigidbody2D> muban2;
  engine::Ref<engine::Rigidbody2D> zhijia1;
  engine::Ref<engine::Rigidbody2D> zhjjia2;
  engine::Ref<FangYuShiZhuScript> fangYuShiZhuScript;

 protected:
  std::vector<FangYuShiZhuScript*> Statues() const override;
};

}  // namespace game
