// What every water-ship stage shares. The water gun is armed (AddFingerHandlers, then Idle) when a
// stage starts and disarmed at its end; 1 s after the end the boat is the player's again with Inertia.
// No retag, no enemy, nothing removed. Every stage is the same puzzle: water pushes a float into a
// button's trigger, the button slides or turns for 0.5 s, then a door opens: a drill door that sinks
// (5 s after a 0.5 s wait) or a gear door whose skeleton rises (the stage ends 3 s later).
#pragma once
#include <functional>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Object.h"
#include "worlds/frame/Stage.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class MenChiLunZhuanDong;
class WaterControl;
class WaterSurface;

class ShuiChuanStage : public Stage {
  ENGINE_COMPONENT(ShuiChuanStage, Stage)
 public:
  static void Reflect(engine::TypeBuilder<ShuiChuanStage>& t);

  static constexpr float kButtonSeconds = 0.5f;
  static constexpr float kDoorDelay = 0.5f;
  static constexpr float kDrillDoorSeconds = 5;
  static constexpr float kDrillSpeed = 0.5f;
  static constexpr float kGearDoorSeconds = 3;
  static constexpr float kShuiBoSeconds = 3.6f;

  ShuiChuanStage();

  engine::Ref<WaterControl> waterControl;

 protected:
  BoatTool* Tool() const override;

  static void Sound(const char* name);
  // Once per `goal`: the button sound, then `tween` (made by the caller over kButtonSeconds) and,
  // at its completion, `then`. False when the goal had run already.
  bool PressButton(const char* goal, engine::Transform* button, std::function<engine::TweenHandle(engine::Transform*)> tween,
                   std::function<void()> then);
  // The drill door: `door` sinks to world y `y`, the drills speed up to kDrillSpeed, the machine
  // sounds; `opened` runs when the door is down (the door tween's completion).
  void DrillDoor(engine::Transform* door, float y, std::vector<engine::SkeletonAnimation*> drills, bool* shuiBo,
                 std::function<void()> opened);
  // The gear door: "shangsheng" once and "gear_machine_up" (in that order when animationFirst), the
  // gears turn; `opened` runs kGearDoorSeconds later.
  void GearDoor(engine::SkeletonAnimation* door, MenChiLunZhuanDong* gears, bool animationFirst, std::function<void()> opened);
  // A ripple on `surface` at `at` and a pooled splash there.
  void Wave(WaterSurface* surface, engine::Transform* at, float width, float strength);

  float drillSpeed_ = 0;
};

// Stages whose boxes fall into the water: every fall puts a new box in the pattern's place. A copy is
// skipped while another still stands there, at most kMaxBoxes live at once, and a copy that has sunk
// below the splash point goes kSunkSeconds later.
class ShuiChuanBoxStage : public ShuiChuanStage {
  ENGINE_COMPONENT(ShuiChuanBoxStage, ShuiChuanStage)
 public:
  static void Reflect(engine::TypeBuilder<ShuiChuanBoxStage>&) {}
  static constexpr int kMaxBoxes = 3;
  static constexpr float kSunkSeconds = 5;

  int LiveBoxes();
  void Update() override;

 protected:
  // A copy of `pattern` at its place, active; none when refused (see above).
  engine::GameObject* CopyBox(engine::GameObject* pattern);
  // Where a copy counts as sunk (below its world y); none: copies are never removed.
  virtual engine::GameObject* SinkMark() const { return nullptr; }

 private:
  struct Box {
    engine::Ref<engine::GameObject> go;
    bool leaving = false;
  };
  std::vector<Box> boxes_;
};

}  // namespace game
