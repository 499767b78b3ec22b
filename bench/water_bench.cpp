// Spring water costs: one physics step of a long water (only the camera's window is simulated), of
// the second water surface, and of the surface maths alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "gameplay/water/Water.h"
#include "gameplay/water/Water2D.h"
#include "gameplay/water/WaterMath.h"

namespace bench {

engine::EngineOptions WaterOptions() {
  engine::EngineOptions o;
  o.dataDir = (std::filesystem::temp_directory_path() / "boat-bench").string();
  return o;
}

template <class T>
T* Configured(const std::function<void(T&)>& setup) {
  engine::GameObject* go = engine::GameObject::Create("Water");
  go->SetActive(false);
  T* c = go->AddComponent<T>();
  setup(*c);
  go->SetActive(true);
  return c;
}

// A level-long water of `range(0)` segments; the camera keeps the usual 200-node window busy.
void BM_WaterStepLongLevel(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine e(WaterOptions());
  engine::GameObject* cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->GetTransform()->SetPosition({0, 0, -14});
  cam->AddComponent<engine::Camera>();
  const int edges = static_cast<int>(state.range(0));
  game::Water* w = Configured<game::Water>([&](game::Water& x) {
    x._EdgeCount = edges;
    x._Size = {edges * 0.2f, 8};
    x._IdleWaveNum = 4;
    x._IdleWaveForce = 0.01f;
    x._IdleWavesSpeed = 20;
  });
  for (auto _ : state) {
    w->FixedUpdate();
    benchmark::DoNotOptimize(w->_NodeYs.data());
  }
}
BENCHMARK(BM_WaterStepLongLevel)->Arg(200)->Arg(2000)->Arg(10000);

// The default second water surface: 241 nodes, all simulated.
void BM_Water2DStep(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine e(WaterOptions());
  game::Water2D* w = Configured<game::Water2D>([](game::Water2D& x) { x.waterMaterial = std::make_shared<engine::Material>(); });
  for (auto _ : state) {
    w->FixedUpdate();
    benchmark::DoNotOptimize(w->Nodes().data());
  }
}
BENCHMARK(BM_Water2DStep);

// Springs and the eight spread passes over a 200-node window, without the mesh.
void BM_SpringsAndSpread(benchmark::State& state) {
  const int n = 2001;
  std::vector<float> h(n, 1), v(n, 0), a(n, 0), tops(n, 1), push(n, 0), l, r;
  h[1000] = 0.5f;
  const game::WaterMath::NodeWindow window{900, 1100};
  for (auto _ : state) {
    game::WaterMath::SpringStep(h, v, a, tops, push, window, 0.02f, 0.04f);
    game::WaterMath::SpreadWindowed(h, v, l, r, window, 0.05f, 8);
    benchmark::DoNotOptimize(h.data());
  }
}
BENCHMARK(BM_SpringsAndSpread);

}  // namespace bench
