// The water city's frame cost on the null render target during its busiest stage, the seventh: two
// iron cannons lob octopus shells at the boat, the claw flies out on its 12-segment chain to a lock
// and the platforms' wreckage falls, with the whole world's water, scenery and stages loaded.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIEventListener.h"
#include "gameplay/ship/Ship.h"
#include "worlds/shuicheng/FeiQiShuiChengLeave7.h"
#include "worlds/shuicheng/ZhuaShouScript.h"

namespace {

engine::EngineOptions Options() {
  engine::EngineOptions o;
  o.dataDir = (std::filesystem::temp_directory_path() / "boat-shuicheng-bench").string();
  return o;
}

void BM_ShuiChengBusiestStageFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine e(Options());
  if (!e.Scenes().LoadSceneNow("game1_feiqishuicheng")) {
    state.SkipWithError("the game1_feiqishuicheng scene did not load");
    return;
  }
  e.RunFrames(240);  // the boat has driven in and been handed over
  game::Ship* ship = engine::FindObjectOfType<game::Ship>();
  auto* stage = engine::FindObjectOfType<game::FeiQiShuiChengLeave7>();
  auto* arm = engine::FindObjectOfType<game::ZhuaShouScript>();
  if (!ship || !stage || !arm) {
    state.SkipWithError("no boat, arm or seventh stage");
    return;
  }
  engine::Transform* trigger = stage->GetGameObject()->GetTransform()->Find("Trigger");
  const float x = trigger ? trigger->Position().x - 4 : 270;
  ship->ShipBody->SetPosition({x, ship->GetTransform()->Position().y});
  ship->GetTransform()->SetPosition({x, ship->GetTransform()->Position().y, 0});
  for (int i = 0; i < 40 && ship->IsUserControl(); ++i) {
    float sx = engine::Camera::Main()->WorldToScreenPoint(ship->GetTransform()->Position()).x;
    engine::Input::InjectTap({sx + 300, 300}, 0, 30);
    e.RunFrames(30);
  }
  e.RunFrames(420);  // braked at the mark, both cannons started and firing
  if (!stage->Started()) {
    state.SkipWithError("the seventh stage did not start");
    return;
  }
  // The claw goes out to the first platform's lock.
  if (auto* l = stage->Lock1 ? stage->Lock1->GetComponent<engine::UIEventListener>() : nullptr) l->onClick.Invoke(stage->Lock1.Get());
  e.RunFrames(60);
  for (auto _ : state) e.Step();
}
BENCHMARK(BM_ShuiChengBusiestStageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
