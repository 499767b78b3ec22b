/*
 * Searches an ordered list of asset roots, where an earlier root hides a later one, and holds the
 * data folder. The static defaults read the environment and supply values the constructor can
 * take.
 */
#include "engine/core/Paths.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

Paths::Paths(std::vector<std::filesystem::path> roots, std::filesystem::path dataDir)
    : assetRoots_(std::move(roots)), dataDir_(std::move(dataDir)) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);
  // A failure is only logged, so construction still succeeds and later writes may fail.
  if (ec) Log::Warningf("Cannot create the data folder {}: {}", dataDir_.string(), ec.message());
}

std::filesystem::path Paths::FindAsset(const std::filesystem::path& rel) const {
  std::error_code ec;
  for (auto& r : assetRoots_) {
    auto p = r / rel;
    if (std::filesystem::exists(p, ec)) return p;
  }
  return {};
}

std::filesystem::path Paths::StreamingAssets() const {
  std::error_code ec;
  for (auto& r : assetRoots_)
    if (std::filesystem::is_directory(r / "StreamingAssets", ec)) return r / "StreamingAssets";
  // This fallback is not checked for existence, so callers can get a folder that isn't there.
  return assetRoots_.empty() ? std::filesystem::path("StreamingAssets") : assetRoots_.back() / "StreamingAssets";
}

std::filesystem::path Paths::DefaultDataDir() {
  // A variable that is set but empty counts as unset.
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "boat";
  if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".local" / "share" / "boat";
  return std::filesystem::temp_directory_path() / "boat-data";
}

std::vector<std::filesystem::path> Paths::DefaultAssetRoots() {
  if (const char* a = std::getenv("BOAT_ASSETS"); a && *a) return {a, BOAT_BUILD_ASSETS};
  return {BOAT_SOURCE_ASSETS, BOAT_BUILD_ASSETS};
}

}  // namespace engine
