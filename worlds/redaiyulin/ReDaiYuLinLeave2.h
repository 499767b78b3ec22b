// The second rainforest stage: a crow statue on a tree-house board with a stone hanging above it.
// Burning the vine stops the statue and drops the stone, and the board gives way half a second
// later; the statue's splash knocks the board's brace loose and ends the stage. The boat is back a
// second after the end.
#pragma once
#include "worlds/redaiyulin/ReDaiYuLinStage.h"

namespace game {

class ReDaiYuLinLeave2 : public ReDaiYuLinStage {
  ENGINE_COMPONENT(ReDaiYuLinLeave2, ReDaiYuLinStage)
 public:
  static void Reflect(engine::TypeBuilder<ReDaiYuLinLeave2>& t);
  ReDaiYuLinLeave2();

  static constexpr float kBoardAfter = 0.5f;
  static constexpr float kHeavyAfter = 0.2f;
  static constexpr float kBraceMass = 10;
  static constexpr float kHeavyMass = 100;
  static constexpr engine::Vector2 kBracePush{-10, 0};

  void BreakTW2();
  void Death();
  void Zhu1InWater();

  engine::Ref<engine::Rigidbody2D> zhijia1;
  engine::Ref<engine::Rigidbody2D> tuoban;
  engine::Ref<engine::Rigidbody2D> stone;
  engine::Ref<FangYuShiZhuScript> fangYuShiZhuScript;

 protected:
  std::vector<FangYuShiZhuScript*> Statues() const override;
};

}  // namespace game
