// The seven sea-cave stages. Each is solved with the laser: its beam, carried on by gems and
// mirrors, fills a gem receiver whose scene event ends the stage (stage 7 needs three receivers, one
// per colour; stage 5 lights the prism, which teleports the boat, and ends at a trigger beyond the
// place the boat reappears). At its end a stage collects its treasures and drops its blocks.
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "worlds/dongxue/HaiShangDongXueStage.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class HaiShangDongXueLeave8;

// The first stage: the finger hint shows at once, the laser arms a second later.
class HaiShangDongXueLeave1 : public HaiShangDongXueStage {
  ENGINE_COMPONENT(HaiShangDongXueLeave1, HaiShangDongXueStage)
 public:
  static void Reflect(engine::TypeBuilder<HaiShangDongXueLeave1>& t);
  static constexpr float kArmAfter = 1;
  static constexpr float kHandBackAfter = 2;

  HaiShangDongXueLeave1();

  engine::Ref<HaiShangDongXueShouJi> haiShangDongXueShouJi;

  void CloseFinger();
  void EndLeave() override;
};

class HaiShangDongXueLeave2 : public HaiShangDongXueStage {
  ENGINE_COMPONENT(HaiShangDongXueLeave2, HaiShangDongXueStage)
 public:
  static void Reflect(engine::TypeBuilder<HaiShangDongXueLeave2>& t);

  engine::Ref<HaiShangDongXueShouJi> haiShangDongXueShouJi1;
  engine::Ref<HaiShangDongXueShouJi> haiShangDongXueShouJi2;

  void EndLeave() override;
};

// The first tower: it dies when the stage is solved.
class HaiShangDongXueLeave3 : public HaiShangDongXueTowerStage {
  ENGINE_COMPONENT(HaiShangDongXueLeave3, HaiShangDongXueTowerStage)
 public:
  static void Reflect(engine::TypeBuilder<HaiShangDongXueLeave3>& t);

  engine::Ref<HaiShangDongXueShouJi> haiShangDongXueShouJi1;
  engine::Ref<HaiShangDongXueShouJi> haiShangDongXueShouJi2;

  void EndLeave() override;
};

// Stages 4 and 6: the tower can be knocked out on its own (Death); the stage's end kills it too, so a
// tower never outlives its stage to jam the laser in the next one.
class HaiShangDongXueLeave4 : public HaiShangDongXueTowerStage {
  ENGINE_COMPONENT(HaiShangDongXueLeave4, HaiShangDongXueTowerStage)
 public:
  static void Reflect(engine::TypeBuilder<HaiShangDongXueLeave4>& t);

  engine::Ref<HaiShangDongXueShouJi> haiShangDongXueShouJi;
  engine::Ref<HaiShangDongXueDiaoLuo> haiShangDongXueDiaoLuo;

  void Death();
  void EndLeave() override;
};

// The prism stage: the prism takes the boat through its teleport and hands it back; the scene's
// trigger just beyond the place it reappears ends the stage. Stays in the scene.
class HaiShangDongXueLeave5 : public HaiShangDongXueStage {
  ENGINE_COMPONENT(HaiShangDongXueLeave5, HaiShangDongXueStage)
 public:
  static void Reflect(engine::TypeBuilder<HaiShangDongXueLeave5>&) {}

  HaiShangDongXueLeave5();
};

class HaiShangDongXueLeave6 : public HaiShangDongXueTowerStage {
  ENGINE_COMPONENT(HaiShangDongXueLeave6, HaiShangDongXueTowerStage)
 public:
  static void Reflect(engine::TypeBuilder<HaiShangDongXueLeave6>& t);

  engine::Ref<HaiShangDongXueShouJi> haiShangDongXueShouJi1;
  engine::Ref<HaiShangDongXueShouJi> haiShangDongXueShouJi2;
  engine::Ref<HaiShangDongXueShouJi> haiShangDongXueShouJi3;
  engine::Ref<HaiShangDongXueDiaoLuo> haiShangDongXueDiaoLuo1;
  engine::Ref<HaiShangDongXueDiaoLuo> haiShangDongXueDiaoLuo2;

  void Death();
  void EndLeave() override;
};

// The last stage: three receivers, red, yellow and blue, filled in any order; the third ends the
// stage, which tips its pillars over and starts the finale instead of handing the boat back.
class HaiShangDongXueLeave7 : public HaiShangDongXueTowerStage {
  ENGINE_COMPONENT(HaiShangDongXueLeave7, HaiShangDongXueTowerStage)
 public:
  static void Reflect(engine::TypeBuilder<HaiShangDongXueLeave7>& t);

  HaiShangDongXueLeave7();

  std::vector<engine::Ref<engine::Rigidbody2D>> rigidbody2Ds;
  engine::Ref<HaiShangDongXueLeave8> haiShangDongXueLeave8;
  engine::Ref<HaiShangDongXueShouJi> haiShangDongXueShouJi1;
  engine::Ref<HaiShangDongXueShouJi> haiShangDongXueShouJi2;
  engine::Ref<HaiShangDongXueShouJi> haiShangDongXueShouJi3;
  engine::Ref<HaiShangDongXueDiaoLuo> haiShangDongXueDiaoLuo1;

  void RedEnd();
  void YellowEnd();
  void BlueEnd();
  void EndLeave() override;
  bool Red() const { return red_; }
  bool Yellow() const { return yellow_; }
  bool Blue() const { return blue_; }

 private:
  void GemDone(bool& flag);
  void TipPillars();
  void StartFinale();

  bool red_ = false;
  bool yellow_ = false;
  bool blue_ = false;
};

}  // namespace game
