// Cost of the decoration that every world carries: camera-following clouds recycled through a long
// world, and the decoration fixture scene's frame (car, trail, bubbles, clouds) on the null target.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/clouds/CloudMove.h"

namespace {

engine::EngineOptions Options() {
  engine::EngineOptions o;
  o.dataDir = (std::filesystem::temp_directory_path() / "boat-decor-bench").string();
  return o;
}

// A frame with `range(0)` smart clouds while the camera travels 10 units a second through the world.
void BM_SmartCloudsFollowTheCamera(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine e(Options());
  engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->GetTransform()->SetPosition({0, 0, -14});
  camGo->AddComponent<engine::Camera>();
  engine::ShapeSpec spec;
  spec.kind = engine::ShapeKind::RoundedBox;
  spec.size = {4, 1.2f};
  auto sprite = engine::Sprite::FromShape(spec);
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject* c = engine::GameObject::Create("cloud");
    c->GetTransform()->SetPosition({static_cast<float>(i % 40) - 20, 8, 5});
    c->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite);
    c->AddComponent<game::CloudSmartMove>();
  }
  e.RunFrames(2);
  float x = 0;
  for (auto _ : state) {
    x += 10.0f / 60.0f;
    camGo->GetTransform()->SetPosition({x, 0, -14});
    e.Step();
  }
}
BENCHMARK(BM_SmartCloudsFollowTheCamera)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// The fixture scene driven right and back by held taps.
void BM_DecorSceneFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine e(Options());
  if (!e.Scenes().LoadSceneNow("decor_test")) {
    state.SkipWithError("the decor_test scene did not load");
    return;
  }
  e.RunFrames(30);
  int frame = 0;
  for (auto _ : state) {
    if (frame % 120 == 0) engine::Input::InjectTap({(frame / 120) % 4 == 3 ? 100.0f : 1150.0f, 400}, 0, 60);
    e.Step();
    ++frame;
  }
}
BENCHMARK(BM_DecorSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
