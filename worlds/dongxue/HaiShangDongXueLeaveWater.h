// The underwater passage: three one-shot triggers along a rock roof call OnStartMove (the boat drives
// on by itself), StartLeave (it dives: the captain holds his breath, the loop starts 0.5 s later) and
// EndLeave (it surfaces with a ripple and a spray, the loop stops, control is back).
//
// The boat keeps driving right from OnStartMove to EndLeave, so it cannot come to rest under the roof
// before the surfacing trigger; EndLeave gives it back coasting (Inertia). The loop's delayed start
// plays only while the boat is still under water, so a surfacing within 0.5 s of the dive stops it
// for good.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class CaptainScript;
class Ship;
class WaterSurface;

class HaiShangDongXueLeaveWater : public engine::Behaviour {
  ENGINE_COMPONENT(HaiShangDongXueLeaveWater, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<HaiShangDongXueLeaveWater>& t);

  static constexpr float kLoopAfter = 0.5f;
  static constexpr float kSprayAfter = 0.2f;
  static constexpr float kBreathAfter = 0.1f;

  engine::Ref<WaterSurface> waterSurface;
  float width = 1;
  float hight = -3;
  engine::Ref<engine::ParticleSystem> ChuiShui;
  engine::Ref<CaptainScript> captainScript;
  engine::Ref<Ship> ship;

  void OnStartMove();
  void StartLeave();
  void EndLeave();
  bool UnderWater() const { return underWater_; }

 private:
  void DriveOn();

  bool underWater_ = false;
  bool surfaced_ = false;
};

}  // namespace game
