// Render cost: 2,000 sprites and 20 particle systems of 200 particles each, seen by one perspective
// camera 14 units in front of the play plane. "Prepare" is what every frame runs on the null target:
// the visibility pass, then culling, sorting and vertex building; "Offscreen" one frame rasterised at
// 1280x720 by the software target.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace engine;

std::unique_ptr<Engine> MakeScene(bool offscreen) {
  Log::SetEcho(false);
  EngineOptions o;
  o.dataDir = "/tmp/boat-render-bench";
  o.screenWidth = 1280;
  o.screenHeight = 720;
  if (offscreen) o.settings["render-target"] = "offscreen";
  auto e = std::make_unique<Engine>(o);
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->GetTransform()->SetPosition({0, 0, -14});
  cam->AddComponent<Camera>();
  ShapeSpec box, circle;
  box.kind = ShapeKind::RoundedBox;
  box.size = {0.6f, 0.4f};
  circle.kind = ShapeKind::Circle;
  circle.size = {0.5f, 0.5f};
  auto sprites = {Sprite::FromShape(box), Sprite::FromShape(circle)};
  int i = 0;
  for (int n = 0; n < 2000; ++n) {
    GameObject* go = GameObject::Create("sprite");
    // A grid wider than the view, so culling has work to do, at a few depths.
    float x = -20 + (n % 50) * 0.8f, y = -10 + (n / 50) * 0.5f, z = static_cast<float>(n % 3);
    go->GetTransform()->SetPosition({x, y, z});
    go->GetTransform()->SetLocalEulerAngles({0, 0, static_cast<float>(n * 7 % 360)});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(*(sprites.begin() + (i++ % 2)));
    r->SetSortingOrder(n % 5);
    r->SetColor({1, 0.5f + (n % 7) * 0.07f, 0.3f, 1});
  }
  for (int n = 0; n < 20; ++n) {
    GameObject* go = GameObject::Create("fx");
    go->GetTransform()->SetPosition({-12 + n * 1.2f, -4 + (n % 4) * 2.0f, 0});
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->SetRateOverTime(0);
    ps->SetStartLifetime(1000);
    ps->SetStartSize(RandomRange(0.1f, 0.4f));
    ps->SetMaxParticles(200);
    ps->Emit(200);
    ps->SetSortingOrder(3);
  }
  e->Step();  // first frame: uploads, caches
  return e;
}

void BM_RenderPrepareNullTarget(benchmark::State& state) {
  auto e = MakeScene(false);
  RenderModule* rm = e->GetModule<RenderModule>();
  for (auto _ : state) {
    rm->Visibility(*e);
    rm->Render(*e);
    benchmark::DoNotOptimize(rm->LastStats().triangles);
  }
  state.counters["drawn"] = static_cast<double>(rm->LastDrawOrder().size());
  state.counters["triangles"] = rm->LastStats().triangles;
}
BENCHMARK(BM_RenderPrepareNullTarget)->Unit(benchmark::kMicrosecond);

void BM_RenderOffscreenFrame1280x720(benchmark::State& state) {
  auto e = MakeScene(true);
  RenderModule* rm = e->GetModule<RenderModule>();
  for (auto _ : state) {
    rm->Render(*e);
    benchmark::DoNotOptimize(rm->LastStats().triangles);
  }
  state.counters["drawCalls"] = rm->LastStats().drawCalls;
  state.counters["triangles"] = rm->LastStats().triangles;
}
BENCHMARK(BM_RenderOffscreenFrame1280x720)->Unit(benchmark::kMillisecond);

}  // namespace
