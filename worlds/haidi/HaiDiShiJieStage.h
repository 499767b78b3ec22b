// The seabed stages' common ground: the electromagnetic gun as the world's tool (armed with state
// Idle, disarmed with state None), the camera and the boat back a second after the end with the
// drive state Inertia, and the pieces every stage handles — its defence tower, the wooden frames
// that drop at the end, the bodies held by their constraints until the start, the gear that only
// turns while the gun pushes up and to the right.
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "worlds/frame/Stage.h"

namespace engine {
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class DianCiPaoScript;
class FangYuTaScript;

class HaiDiShiJieStage : public Stage {
  ENGINE_COMPONENT(HaiDiShiJieStage, Stage)
 public:
  static void Reflect(engine::TypeBuilder<HaiDiShiJieStage>& t);

  // The gun turns to z = -bearing with the bearing held to [40, 110], so z (read 0..360) lies in
  // 250..320; above 300 it points more than 30 degrees above the horizontal, up and to the right.
  static constexpr float kGearAngle = 300;
  static constexpr const char* kAngleShort = "角度不够";

  engine::Ref<DianCiPaoScript> dianCiPaoScript;

  // Whether the gun points where the gears want it (its z above kGearAngle).
  bool GunAimsAtGear() const;

 protected:
  HaiDiShiJieStage();
  BoatTool* Tool() const override;

  // The stage's tower starts its timer.
  void TowerOn(FangYuTaScript* tower) const;
  // The stage's tower stops for good (a no-op when it fell already), before the gun is disarmed so
  // its release cannot wake the gun again.
  void TowerOff(FangYuTaScript* tower) const;
  // Every body becomes dynamic (missing entries logged).
  void Release(const std::vector<engine::Ref<engine::Rigidbody2D>>& bodies, const char* field) const;
  // Every body loses its constraints.
  void Unhold(const std::vector<engine::Ref<engine::Rigidbody2D>>& bodies) const;
  // The gear animation plays `name` once on track 0 at `timeScale`.
  void Gear(const engine::Ref<engine::SkeletonAnimation>& gear, const char* name, float timeScale) const;
};

}  // namespace game
