// The sea-cave world's frame cost on the null render target during its busiest stage, the last one:
// framed wide with the whole long cave loaded, the tower bobbing and attacking, and the laser's beam
// held through a gem into its receiver (one ray per piece every frame). Compare with BM_BoatSceneFrame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "WorldBench.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "gameplay/laser/JiGuangPaoScript.h"
#include "worlds/dongxue/HaiShangDongXueLeaves.h"

namespace {

// The screen point whose world point `depth` in front of the camera lies 6 along the ray from the
// gun toward `target`.
engine::Vector2 Finger(engine::Vector3 gun, engine::Vector3 target, float depth) {
  engine::Camera* cam = engine::Camera::Main();
  engine::Vector3 d = target - gun;
  d.z = 0;
  d = d.Normalized();
  const engine::Vector3 p = gun + d * 6;
  return engine::Vector2(cam->WorldToScreenPoint({p.x, p.y, cam->GetTransform()->Position().z + depth}));
}

void BM_DongXueLastStageFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine e(bench::Options("boat-dongxue-bench"));
  game::Ship* ship = bench::LoadWorld(state, e, "game6_haishangdongxue", 300);
  if (!ship) return;
  auto* stage = engine::FindObjectOfType<game::HaiShangDongXueLeave7>();
  auto* laser = engine::FindObjectOfType<game::JiGuangPaoScript>();
  if (!stage || !laser) {
    state.SkipWithError("no laser or last stage");
    return;
  }
  bench::SailFrom(e, ship, bench::BeforeTrigger(stage, 300), [stage] { return stage->Started(); });
  // Braked at the mark, armed, framed wide, the tower bobbing.
  for (int i = 0; i < 900 && laser->GetState() != game::JiGuangPaoScript::State::Idle; ++i) e.Step();
  if (laser->GetState() != game::JiGuangPaoScript::State::Idle) {
    state.SkipWithError("the last stage did not arm the laser");
    return;
  }
  engine::Transform* gem = stage->GetGameObject()->GetTransform()->Find("BaoShiRed");
  const engine::Vector3 gun = laser->GetTransform()->Position();
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, Finger(gun, gem->Position(), 10));
  e.RunFrames(90);
  engine::Input::InjectTouch(0, engine::TouchPhase::Moved, Finger(gun, gem->Position(), 14));
  e.RunFrames(30);
  for (auto _ : state) e.Step();
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, Finger(gun, gem->Position(), 14));
  e.Step();
}
BENCHMARK(BM_DongXueLastStageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
