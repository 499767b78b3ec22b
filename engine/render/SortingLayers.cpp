/*
 * Keeps one process-wide list of layer names and turns a name into its index, which is its draw
 * order. Queries pass through Load, which reads the project file on first use and hands the result
 * to SetNames. SetNames and Reload bump the generation in the shared State, so a rank cached
 * elsewhere can be seen as stale. No lock guards that state.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine::SortingLayers {
namespace {
struct State {
  bool loaded = false;
  std::vector<std::string> names{"Default"};
  std::set<std::string> warned;
  int generation = 1;
};
State& S() {
  static State s;
  return s;
}

void Load() {
  State& s = S();
  if (s.loaded) return;
  // Set before the early returns, so a missing or malformed file leaves the built-in list in place
  // and is not read again on each query.
  s.loaded = true;
  Engine* e = Engine::CurrentOrNull();
  if (!e) return;
  auto file = e->Paths().FindAsset("ProjectSettings/SortingLayers.json");
  if (file.empty()) return;
  std::ifstream in(file);
  std::stringstream ss;
  ss << in.rdbuf();
  auto j = nlohmann::json::parse(ss.str(), nullptr, false);
  if (j.is_discarded() || !j.contains("layers") || !j["layers"].is_array()) {
    Log::Errorf("{}: expected {{\"layers\": [\"Default\", ...]}}", file.string());
    return;
  }
  std::vector<std::string> names;
  for (auto& n : j["layers"])
    if (n.is_string()) names.push_back(n.get<std::string>());
  SetNames(std::move(names));
  s.loaded = true;
}
}  // namespace

void SetNames(std::vector<std::string> names) {
  State& s = S();
  // A list without "Default" gets it in front: {"A", "B"} becomes Default, A, B with ranks 0, 1,
  // 2. Rank relies on the entry being there.
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  s.names = std::move(names);
  s.loaded = true;
  s.warned.clear();
  ++s.generation;
}

void Reload() {
  State& s = S();
  s.loaded = false;
  s.names = {"Default"};
  s.warned.clear();
  ++s.generation;
}

int Generation() {
  // Loading first matters: it may bump the counter, and the caller must get the number that
  // belongs to the loaded list.
  Load();
  return S().generation;
}

const std::vector<std::string>& Names() {
  Load();
  return S().names;
}

bool Exists(const std::string& name) {
  auto& n = Names();
  return std::find(n.begin(), n.end(), name) != n.end();
}

int Rank(const std::string& name) {
  auto& n = Names();
  auto it = std::find(n.begin(), n.end(), name);
  if (it != n.end()) return static_cast<int>(it - n.begin());
  if (S().warned.insert(name).second) Log::Warningf("Sorting layer '{}' is not in ProjectSettings/SortingLayers.json; drawn as Default", name);
  return static_cast<int>(std::find(n.begin(), n.end(), "Default") - n.begin());
}

}  // namespace engine::SortingLayers
