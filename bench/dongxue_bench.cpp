// The sea-cave world's frame cost on the null render target during its busiest stage, the last one:
// framed wide with the whole long cave loaded, the tower bobbing and attacking, and the laser's beam
// held through a gem into its receiver (one ray per piece every frame). Compare with BM_BoatSceneFrame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "gameplay/laser/JiGuangPaoScript.h"
#include "gameplay/ship/Ship.h"
#include "worlds/dongxue/HaiShangDongXueLeaves.h"

namespace {

engine::EngineOptions Options() {
  engine::EngineOptions o;
  o.dataDir = (std::filesystem::temp_directory_path() / "boat-dongxue-bench").string();
  return o;
}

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
  engine::Engine e(Options());
  if (!e.Scenes().LoadSceneNow("game6_haishangdongxue")) {
    state.SkipWithError("the game6_haishangdongxue scene did not load");
    return;
  }
  e.RunFrames(300);  // the boat has driven in and been handed over
  game::Ship* ship = engine::FindObjectOfType<game::Ship>();
  auto* stage = engine::FindObjectOfType<game::HaiShangDongXueLeave7>();
  auto* laser = engine::FindObjectOfType<game::JiGuangPaoScript>();
  if (!ship || !stage || !laser) {
    state.SkipWithError("no boat, laser or last stage");
    return;
  }
  engine::Transform* trigger = stage->GetGameObject()->GetTransform()->Find("Trigger");
  const float x = trigger ? trigger->Position().x - 4 : 300;
  ship->ShipBody->SetPosition({x, ship->GetTransform()->Position().y});
  ship->GetTransform()->SetPosition({x, ship->GetTransform()->Position().y, 0});
  for (int i = 0; i < 40 && !stage->Started(); ++i) {
    float sx = engine::Camera::Main()->WorldToScreenPoint(ship->GetTransform()->Position()).x;
    engine::Input::InjectTap({sx + 300, 300}, 0, 30);
    e.RunFrames(30);
  }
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
