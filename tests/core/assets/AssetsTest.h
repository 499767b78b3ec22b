// Fixture for the asset, sound, pool and press-effect tests: an engine over a temp asset folder
// (searched first) plus the game's own assets, with the root object started from the template
// "App" or a test variant of it.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "support/EngineTest.h"

namespace game::test {

class AssetsTest : public engine::test::EngineTest {
 protected:
  void Configure(engine::EngineOptions& o) override;
  void SetUp() override;
  void TearDown() override;

  const std::filesystem::path& Root() const { return extra_->Path(); }
  // Writes text to Root()/relative (folders made as needed).
  void WriteFile(const std::string& relative, const std::string& text);
  // A mono 16-bit WAV of exactly `seconds` (at 8000 Hz) as Resources/<resourcePath>.wav.
  void WriteWav(const std::string& resourcePath, double seconds);
  // Starts the root from a copy of "App" whose App component gets `fields` (JSON members, e.g.
  // "\"_AssetType\": 1"); logging stays on.
  void StartApp(const std::string& fields = "");
  // Packs Root() into Root()/StreamingAssets with the game's archive packer. False on failure.
  bool Pack();
  // Replaces the active scene with an empty one named `name` and steps past the change.
  void ChangeScene(const std::string& name);

  std::unique_ptr<engine::test::TempDir> extra_;
};

}  // namespace game::test
