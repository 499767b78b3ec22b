// The coconut sea's frame cost on the null render target during its busiest stage, the last: the
// gun sprays a full stream of drops (the whole pool in the air) onto the water wheel, which turns
// the scrubbed conveyor, with both floats, both gates, the gears and the whole world's water,
// scenery and stages loaded. Compare with BM_AiJiLastStageFrame and BM_HaiDiGearStageFrame.
#include <benchmark/benchmark.h>

#include <string>

#include "WorldBench.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "gameplay/ship/Ship.h"
#include "gameplay/watergun/Water2D_Spawner.h"
#include "gameplay/watergun/WaterControl.h"
#include "worlds/yezihai/ShuiChuanLeaves.h"

namespace {

void BM_YeZiHaiLastStageSprayFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine e(bench::Options("boat-yezihai-bench"));
  game::Ship* ship = bench::LoadWorld(state, e, "game3_yezihai");
  if (!ship) return;
  auto* stage = engine::FindObjectOfType<game::ShuiChuanLeave6>();
  auto* gun = engine::FindObjectOfType<game::WaterControl>();
  auto* spawner = engine::FindObjectOfType<game::Water2D_Spawner>();
  if (!stage || !gun || !spawner) {
    state.SkipWithError("no gun or last stage");
    return;
  }
  bench::SailFrom(e, ship, bench::BeforeTrigger(stage, 260));
  e.RunFrames(240);  // braked at the mark, armed, framed
  if (!stage->ToolArmed() || gun->GetGunState() != game::WaterGunState::Idel) {
    state.SkipWithError("the last stage did not start");
    return;
  }
  engine::Transform* wheel = stage->GetGameObject()->GetTransform()->Find("ShuiLun");
  if (!wheel) {
    state.SkipWithError("the last stage has no water wheel");
    return;
  }
  // The finger on the wheel: the stream reaches it and keeps it turning.
  engine::Camera* cam = engine::Camera::Main();
  const engine::Vector2 finger(cam->WorldToScreenPoint(wheel->Position() + engine::Vector3{0.6f, 1.0f, 0}));
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, finger);
  e.RunFrames(1);
  for (int i = 0; i < 240; ++i) {
    engine::Input::InjectTouch(0, engine::TouchPhase::Stationary, finger);
    e.RunFrames(1);
  }
  if (spawner->ActiveDropCount() < 30) {
    state.SkipWithError(("the stream is thin: " + std::to_string(spawner->ActiveDropCount()) + " drops").c_str());
    return;
  }
  for (auto _ : state) {
    engine::Input::InjectTouch(0, engine::TouchPhase::Stationary, finger);
    e.Step();
  }
  state.counters["drops"] = spawner->ActiveDropCount();
  state.counters["wheel_deg"] = wheel->EulerAngles().z;
}
BENCHMARK(BM_YeZiHaiLastStageSprayFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
