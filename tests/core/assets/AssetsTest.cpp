/*
 * Implements the fixture that gives each test a temp asset folder and a fresh root. Files written
 * there come before the game's own assets, so they have to be in place before the code under test
 * loads them. SetUp and TearDown clear the shared object pool, and TearDown also restores the
 * template name that StartApp changes.
 */
#include "AssetsTest.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "core/App.h"
#include "core/SceneObjectPool.h"

namespace game::test {

void AssetsTest::Configure(engine::EngineOptions& o) {
  if (!extra_) extra_ = std::make_unique<engine::test::TempDir>();
  o.assetRoots = {extra_->Path().string(), BOAT_SOURCE_ASSETS, BOAT_BUILD_ASSETS};
}

void AssetsTest::SetUp() {
  EngineTest::SetUp();
  // The pool is reached through the class, so one left by an earlier test would otherwise be
  // reused here.
  SceneObjectPool::ClearInstance();
}

void AssetsTest::TearDown() {
  AppTestAccess::SetTemplate("App");
  SceneObjectPool::ClearInstance();
  EngineTest::TearDown();
}

void AssetsTest::WriteFile(const std::string& relative, const std::string& text) {
  auto p = Root() / relative;
  std::filesystem::create_directories(p.parent_path());
  // Binary mode keeps the bytes of a WAV as they are, with no line-end conversion.
  std::ofstream(p, std::ios::binary) << text;
}

void AssetsTest::WriteWav(const std::string& resourcePath, double seconds) {
  const uint32_t rate = 8000;
  // Adding 0.5 rounds to the nearest frame: 0.5 s gives 4000.5, cut to 4000.
  const uint32_t frames = static_cast<uint32_t>(seconds * rate + 0.5);
  std::vector<int16_t> samples(frames);
  // A square wave with a period of 40 samples, 200 Hz at this rate.
  for (uint32_t i = 0; i < frames; ++i) samples[i] = static_cast<int16_t>((i % 40 < 20) ? 3000 : -3000);
  std::string out;
  auto u32 = [&out](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF)); };
  auto u16 = [&out](uint16_t v) { out.push_back(static_cast<char>(v & 0xFF)); out.push_back(static_cast<char>(v >> 8)); };
  const uint32_t dataBytes = frames * 2;
  out += "RIFF";
  // The RIFF size counts what follows this field: 0.5 s is 4000 frames or 8000 data bytes, so 8036
  // is written.
  u32(36 + dataBytes);
  out += "WAVEfmt ";
  // The format block is 16 bytes: PCM, one channel, the rate, bytes per second, 2 bytes per frame,
  // 16 bits.
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out += "data";
  u32(dataBytes);
  out.append(reinterpret_cast<const char*>(samples.data()), dataBytes);
  WriteFile("Resources/" + resourcePath + ".wav", out);
}

void AssetsTest::StartApp(const std::string& fields) {
  // The comma is added only with fields present, since a trailing one would break the JSON.
  std::string extra = fields.empty() ? "" : ", " + fields;
  WriteFile("Resources/AppUnderTest.json", R"({"object": {"name": "App", "components": [{"type": "App", "_ExportModel": 1)" + extra +
                                               R"(}], "children": [{"name": "MgrData", "components": [{"type": "MgrData"}]},
      {"name": "MgrLanguage", "components": [{"type": "MgrLanguage"}]}]}})");
  AppTestAccess::SetTemplate("AppUnderTest");
  // A failure here leaves StartApp alone; the calling test runs on.
  ASSERT_NE(App::Instance(), nullptr);
  engine::Log::SetEnabled(true);
  log_->Clear();
}

bool AssetsTest::Pack() {
  std::string cmd = std::string(BOAT_BIN_DIR) + "/packer '" + Root().string() + "' '" + (Root() / "StreamingAssets").string() +
                    "' > /dev/null";
  return std::system(cmd.c_str()) == 0;
}

void AssetsTest::ChangeScene(const std::string& name) {
  E().Scenes().RegisterDocument(name, R"({"objects": []})", name);
  E().Scenes().LoadScene(name);
  Step(1);
}

}  // namespace game::test
