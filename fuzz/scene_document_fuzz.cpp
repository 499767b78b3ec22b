// Arbitrary text into the scene and template document loader: a bad document must fail with a
// message, never crash, and leave nothing behind.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneDocument.h"

namespace {
engine::Engine& TheEngine() {
  static engine::Engine* e = [] {
    engine::Log::SetEcho(false);
    engine::EngineOptions o;
    o.headless = true;
    o.dataDir = (std::filesystem::temp_directory_path() / "boat-fuzz-data").string();
    return new engine::Engine(o);
  }();
  return *e;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Engine& e = TheEngine();
  std::string text(reinterpret_cast<const char*>(data), size);
  {
    auto scene = std::make_unique<engine::Scene>();
    std::string error;
    engine::SceneBuilder::BuildScene(text, "fuzz.json", *scene, &error);
    e.DestroyScene(scene.get());
  }
  std::string error;
  if (engine::GameObject* t = engine::SceneBuilder::BuildTemplate(text, "fuzz-template.json", *e.Scenes().PrototypeScene(), &error))
    e.DestroyImmediate(t);
  return 0;
}
