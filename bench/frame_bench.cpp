// Frame costs that must follow what is on screen, not what the scene holds. Each benchmark reports
// its figure against its goal as "ratio" in one run (interleaved where two runs are compared):
//   BM_WaterGunSprayFrame/0  the water-gun fixture's median frame while it sprays, headless on the
//                            null target, against the 0.5 ms budget;
//   BM_WaterGunSprayFrame/1  the same rasterised by the offscreen target (what a window pays), against
//                            the same frame with the metaball water's blur switched off;
//   BM_AiJiFarSprites        the Egypt world's median frame with 2,000 static sprites far out of view
//                            against the world's own, in alternating blocks (goal 1.2);
//   BM_ScreenshotRun         1,500 headless Egypt frames with one screenshot at the end against the
//                            same run without (goal 1.5).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "WorldBench.h"
#include "core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/watergun/MetaballWaterView.h"
#include "gameplay/watergun/Water2D_Spawner.h"
#include "gameplay/watergun/WaterControl.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

std::filesystem::path DataDir(const char* name) { return std::filesystem::temp_directory_path() / name; }

// One frame, timed.
double TimedStep(engine::Engine& e) {
  auto t0 = Clock::now();
  e.Step();
  return Seconds(Clock::now() - t0);
}

void BM_WaterGunSprayFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  const bool raster = state.range(0) != 0;
  engine::EngineOptions o;
  o.dataDir = DataDir("boat-bench-watergun").string();
  if (raster) o.settings["render-target"] = "offscreen";
  engine::Engine e(o);
  if (!game::App::EnsureInstance() || !e.Scenes().LoadSceneNow("watergun_test")) {
    state.SkipWithError("the watergun_test scene did not load");
    return;
  }
  e.RunFrames(60);
  auto* gun = engine::FindObjectOfType<game::WaterControl>();
  auto* spawner = engine::FindObjectOfType<game::Water2D_Spawner>();
  engine::GameObject* wheel = engine::GameObject::Find("WaterWheel");
  auto* view = engine::FindObjectOfType<game::MetaballWaterView>();
  if (!gun || !spawner || !wheel || !view || !view->DropCamera()) {
    state.SkipWithError("no water gun, spawner, wheel or metaball view");
    return;
  }
  auto screen = [](engine::Vector3 w) { return engine::Vector2(engine::Camera::Main()->WorldToScreenPoint(w)); };
  gun->AddFingerHandlers();
  gun->SetGunState(game::WaterGunState::Idel);
  const engine::Vector2 aim = screen(wheel->GetTransform()->Position() + engine::Vector3{0.9f, 1.4f, 0});
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, aim);
  e.Step();
  for (int f = 0; f < 90; ++f) {  // the stream reaches the wheel
    engine::Input::InjectTouch(0, engine::TouchPhase::Stationary, aim);
    e.Step();
  }
  auto* blur = view->DropCamera()->GetComponent<engine::BlurEffect>();
  std::vector<double> with, without;
  for (auto _ : state) {
    for (int k = 0; k < 2; ++k) {
      // The offscreen run alternates the blur on and off, so the effect's own share shows.
      const bool effect = !raster || k == 0;
      if (blur) blur->SetEnabled(effect);
      engine::Input::InjectTouch(0, engine::TouchPhase::Stationary, aim);
      (effect ? with : without).push_back(TimedStep(e));
    }
  }
  if (blur) blur->SetEnabled(true);
  if (spawner->ActiveDropCount() == 0) state.SkipWithError("the gun stopped spraying");
  const double frame = Median(with);
  state.counters["frame_us"] = frame * 1e6;
  state.counters["drops"] = spawner->ActiveDropCount();
  if (raster) {
    state.counters["no_blur_us"] = Median(without) * 1e6;
    state.counters["ratio"] = frame / std::max(Median(without), 1e-9);
  } else {
    state.counters["ratio"] = frame / 0.5e-3;
  }
}
BENCHMARK(BM_WaterGunSprayFrame)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMicrosecond);

// Static sprites in a band far to the left of the world and far above it: never in view.
std::vector<engine::GameObject*> AddFarSprites(int n) {
  engine::ShapeSpec box;
  box.kind = engine::ShapeKind::RoundedBox;
  box.size = {0.8f, 0.6f};
  static const std::shared_ptr<engine::Sprite> sprite = engine::Sprite::FromShape(box);
  std::vector<engine::GameObject*> out;
  for (int i = 0; i < n; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Far Sprite");
    const float x = i % 2 ? -2000.0f - static_cast<float>(i % 40) * 3.0f : static_cast<float>(i % 97) * 6.0f;
    const float y = i % 2 ? static_cast<float>(i / 40) * 2.0f : 900.0f + static_cast<float>(i / 97) * 2.0f;
    go->GetTransform()->SetPosition({x, y, 0});
    go->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite);
    out.push_back(go);
  }
  return out;
}

void BM_AiJiFarSprites(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::EngineOptions o;
  o.dataDir = DataDir("boat-bench-aiji-far").string();
  engine::Engine e(o);
  if (!bench::LoadWorld(state, e, "game2_aiji")) return;  // the boat has driven in
  std::vector<double> own, far;
  constexpr int kBlock = 30;
  for (auto _ : state) {
    for (int f = 0; f < kBlock; ++f) own.push_back(TimedStep(e));
    auto sprites = AddFarSprites(2000);
    e.RunFrames(20);  // their first frames: registration, first bounds, settling as still scenery
    for (int f = 0; f < kBlock; ++f) far.push_back(TimedStep(e));
    for (engine::GameObject* go : sprites) engine::DestroyImmediate(go);
    e.RunFrames(2);
  }
  state.counters["own_us"] = Median(own) * 1e6;
  state.counters["far_us"] = Median(far) * 1e6;
  state.counters["ratio"] = Median(far) / std::max(Median(own), 1e-9);
}
BENCHMARK(BM_AiJiFarSprites)->Iterations(20)->Unit(benchmark::kMillisecond);

double EgyptRun(int frames, bool screenshot) {
  const std::filesystem::path shots = DataDir("boat-bench-shots");
  std::filesystem::remove_all(shots);
  engine::EngineOptions o;
  o.dataDir = DataDir("boat-bench-shot-run").string();
  o.headless = true;
  o.randomSeed = 12345;
  if (screenshot) {
    o.settings["screenshot-every"] = std::to_string(frames);
    o.settings["screenshot-dir"] = shots.string();
  }
  engine::Engine e(o);
  if (!e.Scenes().LoadSceneNow("game2_aiji")) return -1;
  auto t0 = Clock::now();
  e.RunFrames(frames);
  const double s = Seconds(Clock::now() - t0);
  if (screenshot && !std::filesystem::exists(shots / "frame_01500.png")) return -1;
  return s;
}

void BM_ScreenshotRun(benchmark::State& state) {
  engine::Log::SetEcho(false);
  double plain = 0, shot = 0;
  for (auto _ : state) {
    const double a = EgyptRun(1500, false), b = EgyptRun(1500, true);
    if (a < 0 || b < 0) {
      state.SkipWithError("the run did not load or took no screenshot");
      return;
    }
    plain += a;
    shot += b;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["plain_s"] = plain / n;
  state.counters["screenshot_s"] = shot / n;
  state.counters["ratio"] = shot / std::max(plain, 1e-9);
}
BENCHMARK(BM_ScreenshotRun)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
