// What every sea-cave stage shares. The laser is armed (AddFingerHandlers, then Idle) when a stage
// starts and disarmed at its end; 1 s after the end the camera slides back and the boat is the
// player's again with Inertia; most stages remove themselves 6 s after the end, which leaves every
// treasure (5 s at most in flight) time to arrive.
//
// The stages with a magic tower (3, 4, 6, 7) switch it on once the laser is armed; those stages name
// the boat `jiGuangShipScript`, the same boat as `ship`, which they fall back on when `ship` is unset.
#pragma once
#include "engine/core/Object.h"
#include "worlds/frame/Stage.h"

namespace game {

class HaiShangDongXueDiaoLuo;
class HaiShangDongXueShouJi;
class JiGuangPaoScript;
class JiGuangShipScript;
class MoFaTaScript;

class HaiShangDongXueStage : public Stage {
  ENGINE_COMPONENT(HaiShangDongXueStage, Stage)
 public:
  static void Reflect(engine::TypeBuilder<HaiShangDongXueStage>& t);

  static constexpr float kRemoveAfter = 6;

  HaiShangDongXueStage();

  engine::Ref<JiGuangPaoScript> jiGuangPaoScript;

 protected:
  BoatTool* Tool() const override;
  // Collects a treasure now, or `seconds` later (the step dies with the stage); none set is skipped.
  void Collect(const engine::Ref<HaiShangDongXueShouJi>& treasure, float seconds = 0);
  // Lets a block fall; none set is skipped.
  static void Drop(const engine::Ref<HaiShangDongXueDiaoLuo>& block);
};

class HaiShangDongXueTowerStage : public HaiShangDongXueStage {
  ENGINE_COMPONENT(HaiShangDongXueTowerStage, HaiShangDongXueStage)
 public:
  static void Reflect(engine::TypeBuilder<HaiShangDongXueTowerStage>& t);

  engine::Ref<MoFaTaScript> moFaTaScript;
  engine::Ref<JiGuangShipScript> jiGuangShipScript;

  void Awake() override;

 protected:
  // The tower starts its firing timer once the laser is armed.
  void OnArmed() override;
  // The tower stops for good (nothing when it is dead already).
  void TowerDeath();
  // Ends the tower's hit on the boat (its grey tint, the dizzy captain).
  void HitEnd();
};

}  // namespace game
