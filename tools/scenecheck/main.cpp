// Loads every scene and template under the asset folders, resolving every reference and designer-event
// target, and fails when any document is broken. The tests run it so broken content fails CI.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneDocument.h"
#include "engine/core/Paths.h"

namespace fs = std::filesystem;

namespace {
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A template document is a JSON object whose only keys are "object" and "comment".
bool LooksLikeTemplate(const std::string& text) {
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("object")) return false;
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "object" && it.key() != "comment") return false;
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  engine::EngineOptions o;
  o.headless = true;
  o.dataDir = (fs::temp_directory_path() / "boat-scenecheck").string();
  for (int i = 1; i < argc; ++i) o.assetRoots.push_back(argv[i]);
  engine::Engine e(o);
  int failures = 0, scenes = 0, templates = 0;
  std::set<std::string> seen;
  for (auto& root : e.Paths().AssetRoots()) {
    std::error_code ec;
    fs::path res = root / "Resources";
    if (fs::is_directory(res, ec))
      for (auto& f : fs::recursive_directory_iterator(res, ec)) {
        if (!f.is_regular_file() || f.path().extension() != ".json") continue;
        std::string rel = fs::relative(f.path(), res).replace_extension("").generic_string();
        if (!seen.insert("t:" + rel).second) continue;
        if (!LooksLikeTemplate(ReadAll(f.path()))) continue;
        ++templates;
        if (!engine::Engine::Current().Resources().LoadTemplate(rel)) {
          std::fprintf(stderr, "scenecheck: template %s is broken\n", rel.c_str());
          ++failures;
        }
      }
    fs::path sc = root / "Scenes";
    if (fs::is_directory(sc, ec))
      for (auto& f : fs::directory_iterator(sc, ec)) {
        if (!f.is_regular_file() || f.path().extension() != ".json") continue;
        std::string name = f.path().stem().string();
        if (!seen.insert("s:" + name).second) continue;
        ++scenes;
        engine::Scene scratch;
        std::string err;
        if (!engine::SceneBuilder::BuildScene(ReadAll(f.path()), "Scenes/" + name + ".json", scratch, &err)) {
          ++failures;
        } else {
          e.DestroyScene(&scratch);
        }
      }
  }
  engine::Log::SetEnabled(true);
  std::fprintf(stderr, "scenecheck: %d scenes, %d templates, %d broken\n", scenes, templates, failures);
  return failures == 0 ? 0 : 1;
}
