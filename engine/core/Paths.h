// Where things live: the read-only asset folders and the writable data folder.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class Paths {
 public:
  Paths(std::vector<std::filesystem::path> assetRoots, std::filesystem::path dataDir);

  // Asset folders in search order (source assets first, then generated ones).
  const std::vector<std::filesystem::path>& AssetRoots() const { return assetRoots_; }
  // The first existing "<root>/<relative>", or empty.
  std::filesystem::path FindAsset(const std::filesystem::path& relative) const;
  // "<root>/StreamingAssets" of the first root that has one (archives), else of the last root.
  std::filesystem::path StreamingAssets() const;
  // Writable, created on demand.
  const std::filesystem::path& DataDir() const { return dataDir_; }

  static std::filesystem::path DefaultDataDir();
  static std::vector<std::filesystem::path> DefaultAssetRoots();

 private:
  std::vector<std::filesystem::path> assetRoots_;
  std::filesystem::path dataDir_;
};

}  // namespace engine
