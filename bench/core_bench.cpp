// Engine core costs: a frame over many behaviours, template copies, scene document loading.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneDocument.h"

namespace bench {

// Measures three engine costs with one tiny behaviour as the load: a frame over a thousand of
// them, a thousand copies of a template, and the load of a thousand-object scene. The template and
// the scene are JSON texts put together here, and they name the behaviour by its registered type,
// so renaming it means changing those texts too. Each bench makes its own Engine and does its
// set-up outside the timed part.
class Spinner : public engine::Behaviour {
  ENGINE_COMPONENT(Spinner, engine::Behaviour)
 public:
  // Makes speed a field that documents can set by name; angle is left out, as it is only running
  // state.
  static void Reflect(engine::TypeBuilder<Spinner>& t) { t.Field("speed", &Spinner::speed); }
  void Update() override { angle += speed * static_cast<float>(engine::Time::DeltaTime()); }
  float speed = 90;
  float angle = 0;
};
ENGINE_REGISTER_COMPONENT(Spinner)

engine::EngineOptions Options() {
  engine::EngineOptions o;
  o.dataDir = (std::filesystem::temp_directory_path() / "boat-bench").string();
  o.disabledModules = {};
  return o;
}

void BM_FrameWith1000Behaviours(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine e(Options());
  for (int i = 0; i < 1000; ++i) engine::GameObject::Create("S" + std::to_string(i))->AddComponent<Spinner>();
  // One untimed step keeps the work of the objects' first frame out of the result.
  e.Step();
  for (auto _ : state) e.Step();
}
BENCHMARK(BM_FrameWith1000Behaviours)->Unit(benchmark::kMicrosecond);

// Nineteen parts and their root make the twenty objects. The parts set speed to 10, while the root
// gives none and keeps the default 90.
std::string TwentyObjectTemplate() {
  std::string children;
  for (int i = 0; i < 19; ++i) {
    if (i) children += ",";
    children += R"({"name": "Part)" + std::to_string(i) + R"(", "position": [1, 2, 0], "components": [{"type": "Spinner", "speed": 10}]})";
  }
  return R"({"object": {"name": "Boat", "components": [{"type": "Spinner"}], "children": [)" + children + "]}}";
}

void BM_Instantiate20ObjectTemplate(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine e(Options());
  // The template is built in the prototype scene, so clearing the active scene in each iteration
  // leaves it in place.
  engine::GameObject* proto =
      engine::SceneBuilder::BuildTemplate(TwentyObjectTemplate(), "bench", *e.Scenes().PrototypeScene());
  for (auto _ : state) {
    state.PauseTiming();
    // Clears away the previous iteration's copies untimed, so they do not pile up from one
    // iteration to the next.
    e.DestroyScene(e.Scenes().ActiveScene());
    state.ResumeTiming();
    for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(e.Instantiate(proto));
  }
  state.SetLabel("1000 copies per iteration");
}
BENCHMARK(BM_Instantiate20ObjectTemplate)->Unit(benchmark::kMillisecond);

std::string ThousandObjectScene() {
  std::string objs;
  for (int i = 0; i < 1000; ++i) {
    if (i) objs += ",";
    objs += R"({"id": "o)" + std::to_string(i) + R"(", "name": "Obj)" + std::to_string(i) +
            R"(", "position": [1, 2, 3], "rotation": 45, "components": [{"type": "Spinner", "speed": 3.5}]})";
  }
  return R"({"objects": [)" + objs + "]}";
}

void BM_Load1000ObjectScene(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine e(Options());
  // Registered once, ahead of the loop, so the timing covers loading alone.
  e.Scenes().RegisterDocument("big", ThousandObjectScene(), "big");
  for (auto _ : state) {
    if (!e.Scenes().LoadSceneNow("big")) state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_Load1000ObjectScene)->Unit(benchmark::kMillisecond);

}  // namespace bench
