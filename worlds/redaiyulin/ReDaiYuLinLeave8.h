// The rainforest's last stage, framed wide (OnSetCmaera, bound to a trigger before the mark): a
// crow statue and a stone on two planks, a spider hanging beside them. Burning the first vine stops
// the statue and drops the planks (the stone turns heavy 0.3 s later, the spider lets go at 1.5 s);
// the second vine ends the stage, and 2 s later the camera slides back and the finale starts.
#pragma once
#include "worlds/redaiyulin/ReDaiYuLinStage.h"

namespace game {

class FollowPlayer;
class ReDaiYuLinLeave9;

class ReDaiYuLinLeave8 : public ReDaiYuLinStage {
  ENGINE_COMPONENT(ReDaiYuLinLeave8, ReDaiYuLinStage)
 public:
  static void Reflect(engine::TypeBuilder<ReDaiYuLinLeave8>& t);
  ReDaiYuLinLeave8();

  static constexpr engine::Vector3 kFraming{10, 0, -16};
  static constexpr float kStoneAfter = 0.3f;
  static constexpr float kStoneMass = 70;
  static constexpr float kSpiderAfter = 1.5f;

  void Awake() override;
  void ZhuInWater();
  void OnSetCmaera();
  void BreakTW1();
  void BreakTW2();
  void Death();

  engine::Ref<FangYuShiZhuScript> fangYuShiZhuScript1;
  engine::Ref<engine::Rigidbody2D> muban1;
  engine::Ref<engine::Rigidbody2D> muban2;
  engine::Ref<engine::Rigidbody2D> zhizhu;
  engine::Ref<engine::Rigidbody2D> shitou;
  engine::Ref<FollowPlayer> followPlayer;
  engine::Ref<ReDaiYuLinLeave9> reDaiYuLinLeave9;

 protected:
  std::vector<FangYuShiZhuScript*> Statues() const override;
};

}  // namespace game
