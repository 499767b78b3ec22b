// Long worlds: the water test scene with its water made 340 m and 1,360 m long (5 edges a metre, as
// the scene has), bare and with 100 floating crates spread along the whole water. "Frame" is one
// whole frame (physics, updates, visibility and drawing prepared on the null target) once the
// scene has settled; "LoadTeardown" loads the scene and replaces it with an empty one. The sounds
// the scene names must have been generated (the "sounds" target).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/Paths.h"

namespace {

using nlohmann::json;

constexpr int kEdgesPerMetre = 5;
constexpr int kFloaters = 100;
constexpr int kSettleFrames = 300;

std::string ReadSceneFile(engine::Engine& e, const std::string& name) {
  for (const auto& root : e.GetPaths().AssetRoots()) {
    std::ifstream in(root / "Scenes" / (name + ".json"));
    if (!in) continue;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  return {};
}

// The water test scene with a water `metres` long, and `floaters` crates along it.
std::string LongWorld(engine::Engine& e, int metres, int floaters) {
  json doc = json::parse(ReadSceneFile(e, "water_test"));
  for (auto& object : doc["objects"]) {
    if (object.value("name", "") != "Water") continue;
    for (auto& component : object["components"]) {
      if (component.value("type", "") != "Water") continue;
      component["_Size"][0] = metres;
      component["_EdgeCount"] = metres * kEdgesPerMetre;
    }
  }
  for (int i = 0; i < floaters; ++i) {
    const float x = -metres / 2.0f + (static_cast<float>(i) + 0.5f) * static_cast<float>(metres) / static_cast<float>(floaters);
    doc["objects"].push_back({
        {"name", "Crate " + std::to_string(i)},
        {"position", {x, 0.6f + 0.1f * static_cast<float>(i % 3), 0}},
        {"components",
         {{{"type", "SpriteRenderer"},
           {"sprite", {{"shape", "roundedBox"}, {"size", {1, 1}}, {"radius", 0.1}, {"color", "#C98B4B"}}}},
          {{"type", "BoxCollider2D"}, {"size", {1, 1}}},
          {{"type", "Rigidbody2D"}, {"mass", 1}},
          {{"type", "FloatingObjectQ"}, {"_Size", {1, 1}}, {"_Density", 0.4 + 0.1 * (i % 4)}, {"_FixRotation", true}}}},
    });
  }
  return doc.dump();
}

std::unique_ptr<engine::Engine> MakeEngine() {
  // BENCH_ECHO=1 shows the log, for when a scene does not load.
  engine::Log::SetEcho(std::getenv("BENCH_ECHO") != nullptr);
  engine::EngineOptions o;
  o.dataDir = (std::filesystem::temp_directory_path() / "boat-longworld-bench").string();
  auto e = std::make_unique<engine::Engine>(o);
  e->Scenes().RegisterDocument("bench_empty", R"({"objects": []})", "bench");
  return e;
}

std::string Register(engine::Engine& e, int metres, int floaters) {
  const std::string name = "longworld_" + std::to_string(metres) + "_" + std::to_string(floaters);
  e.Scenes().RegisterDocument(name, LongWorld(e, metres, floaters), "bench");
  return name;
}

void BM_LongWorldFrame(benchmark::State& state) {
  auto e = MakeEngine();
  const std::string name = Register(*e, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!e->Scenes().LoadSceneNow(name)) {
    state.SkipWithError("the scene did not load");
    return;
  }
  e->RunFrames(kSettleFrames);
  for (auto _ : state) e->Step();
}
BENCHMARK(BM_LongWorldFrame)
    ->ArgNames({"metres", "floaters"})
    ->Args({34, 0})
    ->Args({340, 0})
    ->Args({1360, 0})
    ->Args({340, kFloaters})
    ->Args({1360, kFloaters})
    ->Unit(benchmark::kMicrosecond);

void BM_LongWorldLoadTeardown(benchmark::State& state) {
  auto e = MakeEngine();
  const std::string name = Register(*e, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    if (!e->Scenes().LoadSceneNow(name) || !e->Scenes().LoadSceneNow("bench_empty")) {
      state.SkipWithError("the scene did not load");
      return;
    }
  }
}
BENCHMARK(BM_LongWorldLoadTeardown)
    ->ArgNames({"metres", "floaters"})
    ->Args({34, 0})
    ->Args({340, 0})
    ->Args({1360, 0})
    ->Args({1360, kFloaters})
    ->Unit(benchmark::kMillisecond);

}  // namespace
