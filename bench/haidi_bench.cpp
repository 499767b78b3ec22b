// The seabed world's frame cost on the null render target during its busiest stage, the seventh:
// the gun pushes the big gear (its field, a pulse every 0.2 s, the gear turning), the slab and its
// tower sink, the tower's ring glows, bubbles rise, and the whole world's water, scenery and stages
// are loaded. Compare with BM_AiJiLastStageFrame.
#include <benchmark/benchmark.h>

#include <string>

#include "WorldBench.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "gameplay/emgun/DianCiPaoScript.h"
#include "worlds/haidi/HaiDiShiJieLeave7.h"

namespace {

void BM_HaiDiGearStageFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine e(bench::Options("boat-haidi-bench"));
  game::Ship* ship = bench::LoadWorld(state, e, "game5_haidishijie");
  if (!ship) return;
  auto* stage = engine::FindObjectOfType<game::HaiDiShiJieLeave7>();
  auto* gun = engine::FindObjectOfType<game::DianCiPaoScript>();
  if (!stage || !gun) {
    state.SkipWithError("no gun or gear stage");
    return;
  }
  // Put the boat just before the stage's trigger and sail in.
  const float x = bench::BeforeTrigger(stage, 200);
  bench::SailFrom(e, ship, x);
  e.RunFrames(240);  // braked at the mark, armed, framed
  if (gun->GetState() != game::DianCiPaoScript::State::Idle) {
    state.SkipWithError("the gear stage did not start");
    return;
  }
  // The slab hangs on (no gravity) so that every measured frame has the push and the turning gear.
  if (engine::Rigidbody2D* slab = stage->rigidbody2D_Dian.Get()) slab->SetGravityScale(0);
  engine::Camera* cam = engine::Camera::Main();
  engine::Transform* gear = stage->GetGameObject()->GetTransform()->Find("ChiLun");
  const engine::Vector3 g = gear ? gear->Position() : engine::Vector3{x + 12, 14, 0};
  // The finger on the gear's picture: the gun turns up and to the right.
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, engine::Vector2(cam->WorldToScreenPoint(g)));
  e.RunFrames(150);  // turned (up to 2 s) and pushing
  if (!stage->Turning()) {
    state.SkipWithError(("the gear does not turn (gun state " + std::to_string(static_cast<int>(gun->GetState())) + ", z " +
                         std::to_string(gun->GetTransform()->EulerAngles().z) + ")").c_str());
    return;
  }
  for (auto _ : state) e.Step();
}
BENCHMARK(BM_HaiDiGearStageFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
