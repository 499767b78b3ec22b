// The seven water-ship stages (the scene plays them 1, 2, 3, 4, 5, 7, 6: stage 6 leads to the chest).
// Each button handler runs once and each stage ends once, whatever fires the button's trigger again.
#pragma once
#include "engine/core/Object.h"
#include "worlds/yezihai/ShuiChuanStage.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SkeletonAnimation;
}

namespace game {

class ShuiChuanLeaveEnd;

// Stage 1: a drill door; the water ripples at the drill while it breaks through.
class ShuiChuanLeave1 : public ShuiChuanStage {
  ENGINE_COMPONENT(ShuiChuanLeave1, ShuiChuanStage)
 public:
  static void Reflect(engine::TypeBuilder<ShuiChuanLeave1>& t);
  static constexpr float kButtonX = -1.058f;

  engine::Ref<engine::GameObject> Door;
  engine::Ref<engine::GameObject> obj_AnNiu;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_DianZuan;
  engine::Ref<engine::GameObject> obj_ShuiBoDian;
  bool bool_ShuiBo = false;
  engine::Ref<WaterSurface> waterSurface;
  float width = 0;
  float hight = 0;

  void OpenAnNiu();
  void Update() override;
};

// Stages 2 and 3: a turning button and a gear door.
class ShuiChuanGearStage : public ShuiChuanStage {
  ENGINE_COMPONENT(ShuiChuanGearStage, ShuiChuanStage)
 public:
  static void Reflect(engine::TypeBuilder<ShuiChuanGearStage>& t);

  engine::Ref<MenChiLunZhuanDong> menChiLunZhuanDong;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_door;
  engine::Ref<engine::GameObject> obj_AnNiu;
};

class ShuiChuanLeave2 : public ShuiChuanGearStage {
  ENGINE_COMPONENT(ShuiChuanLeave2, ShuiChuanGearStage)
 public:
  static void Reflect(engine::TypeBuilder<ShuiChuanLeave2>& t);
  static constexpr float kButtonZ = 60;
  void OpenAnNiu();
};

class ShuiChuanLeave3 : public ShuiChuanGearStage {
  ENGINE_COMPONENT(ShuiChuanLeave3, ShuiChuanGearStage)
 public:
  static void Reflect(engine::TypeBuilder<ShuiChuanLeave3>& t);
  static constexpr float kButtonZ = 55;
  void OpenAnNiu();
};

// Stage 4: a drill door with two drills; stones fall into the water and knock on metal and the switch.
class ShuiChuanLeave4 : public ShuiChuanStage {
  ENGINE_COMPONENT(ShuiChuanLeave4, ShuiChuanStage)
 public:
  static void Reflect(engine::TypeBuilder<ShuiChuanLeave4>& t);
  static constexpr float kButtonX = -2.47f;
  static constexpr float kDoorY = -6;

  engine::Ref<engine::GameObject> obj_AnNiu;
  engine::Ref<engine::GameObject> Door;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_DianZuan1;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_DianZuan2;
  engine::Ref<WaterSurface> waterSurface;
  engine::Ref<engine::GameObject> obj_wavaPos;
  float hight = 0;
  float width = 0;

  void OpenAnNiu();
  void AddLang();
  void ZhuangTie();
  void ZhuangMen();
};

// Stage 5: the button turns in world space; a falling pole bounces on what it meets; boxes.
class ShuiChuanLeave5 : public ShuiChuanBoxStage {
  ENGINE_COMPONENT(ShuiChuanLeave5, ShuiChuanBoxStage)
 public:
  static void Reflect(engine::TypeBuilder<ShuiChuanLeave5>& t);
  static constexpr float kButtonZ = -6.6f;

  ShuiChuanLeave5();

  engine::Ref<MenChiLunZhuanDong> menChiLunZhuanDong;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_door;
  engine::Ref<engine::GameObject> obj_AnNiu;
  engine::Ref<WaterSurface> waterSurface;
  engine::Ref<engine::GameObject> obj_wavaPos;
  float hight = 0;
  float width = 0;
  engine::Ref<engine::Rigidbody2D> xialuoGanZi;
  float force1 = 0;
  engine::Ref<engine::GameObject> objmuXiang;

  void Awake() override;
  void OpenAnNiu();
  void AddLang();

 protected:
  engine::GameObject* SinkMark() const override { return obj_wavaPos.Get(); }

 private:
  void OnPoleTrigger(engine::GameObject* owner, engine::Collider2D* other);
};

// Stage 6, the last: two buttons, a drill door and a gear door. It ends once both doors have opened,
// whichever button came first; then the finale takes the boat.
class ShuiChuanLeave6 : public ShuiChuanStage {
  ENGINE_COMPONENT(ShuiChuanLeave6, ShuiChuanStage)
 public:
  static void Reflect(engine::TypeBuilder<ShuiChuanLeave6>& t);
  // Local x the buttons slide to; the scene parents each button to a holder so that this is a short slide.
  static constexpr float kButton1X = 394.261f;
  static constexpr float kButton2X = 400.057f;

  ShuiChuanLeave6();

  engine::Ref<MenChiLunZhuanDong> menChiLunZhuanDong;
  engine::Ref<ShuiChuanLeaveEnd> shuiChuanLeaveEnd;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_door;
  engine::Ref<engine::GameObject> obj_AnNiu1;
  engine::Ref<engine::GameObject> obj_AnNiu2;
  engine::Ref<WaterSurface> waterSurface;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_DianZuan;
  bool bool_ShuiBo = false;
  engine::Ref<engine::GameObject> Door;
  float hight = 0;
  float width = 0;

  void OpenAnNiu1();
  void OpenAnNiu2();
  bool DrillDoorOpen() const { return drillOpen_; }
  bool GearDoorOpen() const { return gearOpen_; }

 private:
  void EndWhenBothOpen();
  bool drillOpen_ = false;
  bool gearOpen_ = false;
};

// Stage 7: a sliding button and a gear door; boxes.
class ShuiChuanLeave7 : public ShuiChuanBoxStage {
  ENGINE_COMPONENT(ShuiChuanLeave7, ShuiChuanBoxStage)
 public:
  static void Reflect(engine::TypeBuilder<ShuiChuanLeave7>& t);
  static constexpr float kButtonX = 1.45f;

  ShuiChuanLeave7();

  engine::Ref<MenChiLunZhuanDong> menChiLunZhuanDong;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_door;
  engine::Ref<engine::GameObject> obj_AnNiu1;
  engine::Ref<WaterSurface> waterSurface;
  float hight = 0;
  float width = 0;
  engine::Ref<engine::GameObject> obj_wavaPos;
  engine::Ref<engine::GameObject> objmuXiang;

  void OpenAnNiu1();
  void OpenDoor1();
  void AddLang();

 protected:
  engine::GameObject* SinkMark() const override { return obj_wavaPos.Get(); }
};

}  // namespace game
