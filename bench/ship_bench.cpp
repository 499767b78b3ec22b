// The boat test scene's frame cost on the null render target: fixed steps, the spring water with
// its buoyancy, the boat, its captain and parts, the follow camera, and render preparation.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "gameplay/ship/Ship.h"

namespace {

engine::EngineOptions Options() {
  engine::EngineOptions o;
  o.dataDir = (std::filesystem::temp_directory_path() / "boat-ship-bench").string();
  return o;
}

// A frame of the boat sailing back and forth under the player's taps.
void BM_BoatSceneFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine e(Options());
  if (!e.Scenes().LoadSceneNow("boat_test")) {
    state.SkipWithError("the boat_test scene did not load");
    return;
  }
  e.RunFrames(120);  // settled on the water, control handed over
  game::Ship* ship = engine::FindObjectOfType<game::Ship>();
  int frame = 0;
  for (auto _ : state) {
    // A held tap every two seconds, alternating sides, keeps the drive, waves and camera busy.
    if (ship && frame % 120 == 0) {
      float x = engine::Camera::Main()->WorldToScreenPoint(ship->GetTransform()->Position()).x;
      engine::Input::InjectTap({x + ((frame / 120) % 2 ? -250.0f : 250.0f), 300}, 0, 40);
    }
    e.Step();
    ++frame;
  }
}
BENCHMARK(BM_BoatSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
