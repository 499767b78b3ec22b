// The world scenes of the game, whatever worlds exist: every assets/Scenes/game*.json.
#pragma once
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Paths.h"

namespace game::test {

// Collects the file stems of every .json whose name begins with "game" in the Scenes folder of
// each default asset root. The error_code makes a folder that cannot be opened count as empty, and
// sorting before unique lists a scene found in two roots once.
inline std::vector<std::string> WorldSceneNames() {
  std::vector<std::string> names;
  for (const auto& root : engine::Paths::DefaultAssetRoots()) {
    const std::filesystem::path dir = root / "Scenes";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
      const std::string stem = entry.path().stem().string();
      if (entry.path().extension() == ".json" && stem.rfind("game", 0) == 0) names.push_back(stem);
    }
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace game::test
