// Clips read out of asset archives: loaded by name, and released only by an unload that asks for it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/io/AssetArchive.h"
#include "engine/io/HttpClient.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The directories are made first because an ofstream does not create them, and binary mode keeps
// the bytes free of newline translation.
void Write(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

// 0.5 s of 16-bit mono PCM at 22.05 kHz.
std::string HalfSecondWav() {
  // WAV numbers are little-endian, so the lowest byte goes first.
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  const uint32_t rate = 22050, frames = 11025;
  // 11025 frames of 2 bytes are 22050 bytes. The RIFF size adds 36 for what follows its own field:
  // 4 for WAVE, 24 for the format chunk and 8 for the data header.
  std::string data(size_t(frames) * 2, '\0');
  return "RIFF" + u32(36 + uint32_t(data.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(rate) + u32(rate * 2) +
         u16(2) + u16(16) + "data" + u32(uint32_t(data.size())) + data;
}

// Builds a small asset tree and runs the packer on it for each test, then reads the resulting
// bundles through file requests.
class ArchiveClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    fs::path assets = dir_.Path() / "assets";
    out_ = dir_.Path() / "StreamingAssets";
    Write(assets / "Resources/Prefabs/Lock/NumLockView.json", R"({"object": {"name": "NumLockView"}})");
    Write(assets / "Resources/BundleAudios/ding.wav", HalfSecondWav());
    std::string cmd = std::string(BOAT_BIN_DIR) + "/packer " + assets.string() + " " + out_.string() + " >/dev/null 2>&1";
    // A fatal failure in SetUp keeps the test body from running, so no test goes looking for
    // bundles that were not made.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
  void TearDown() override { Log::SetEcho(true); }

  std::shared_ptr<AssetArchive> Read(const std::string& file) {
    auto op = AssetArchiveRequest::Send(client_, "file://" + (out_ / file).string());
    // The request moves on only while the client is polled. The bound turns a request that hangs
    // into a failed check.
    for (int i = 0; i < 1000 && !op->IsDone(); ++i) client_.Poll(5);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->IsNetworkError()) << op->Error();
    return op->TakeArchive();
  }

  test::TempDir dir_;
  fs::path out_;
  HttpClient client_;
};

TEST_F(ArchiveClipTest, UnloadKeepsOrReleasesTheLoadedClips) {
  auto first = Read("ding.bundle");
  ASSERT_TRUE(first);
  auto view = Read("Lock2FNumLockView.bundle");
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->LoadAsset<AudioClip>("Lock/NumLockView")) << "a template is not a clip";
  auto kept = first->LoadAsset<AudioClip>("ding");
  ASSERT_TRUE(kept);
  EXPECT_DOUBLE_EQ(kept->Length(), 0.5);
  // Unload(false) closes the archive for further loads but leaves the clips already handed out
  // usable.
  first->Unload(false);
  EXPECT_FALSE(first->IsLoaded());
  EXPECT_FALSE(first->LoadBytes("ding"));
  EXPECT_FALSE(kept->IsReleased());
  EXPECT_DOUBLE_EQ(kept->Length(), 0.5);

  // Reading the file again gives a separate archive with a clip of its own, so releasing that one
  // cannot touch the clip kept from the first.
  auto second = Read("ding.bundle");
  ASSERT_TRUE(second);
  auto released = second->LoadAsset<AudioClip>("ding");
  ASSERT_TRUE(released);
  EXPECT_EQ(second->TrackedCount(), 1u);
  second->Unload(true);
  EXPECT_TRUE(released->IsReleased());
  EXPECT_EQ(released->Length(), 0.0);
  EXPECT_FALSE(kept->IsReleased()) << "only what came out of the unloaded archive is released";
  second->Unload(true);  // twice is harmless
}

}  // namespace
}  // namespace engine
