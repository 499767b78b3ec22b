/*
 * Packs a small tree of scenes, prefabs and audio with the packer program, then reads the archives
 * back over file URLs through AssetArchiveRequest. The fixture writes the tree and runs the packer
 * before each of its tests, and polls its HttpClient by hand in place of a frame loop. The lookup
 * and CRC cases open zips built in memory instead, because there the entry order and the stored
 * bytes can be chosen exactly. Name escaping and lookup are plain tests that need neither the
 * fixture nor a request.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/io/AssetArchive.h"
#include "engine/io/HttpClient.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the packer or a request opens it.
  std::ofstream(p, std::ios::binary) << bytes;
}

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// 16-bit mono PCM.
std::string Wav(int rate, int frames) {
  // Both helpers put the low byte first, as RIFF requires: u32(22050) gives 22 56 00 00 in hex.
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  std::string data(size_t(frames) * 2, '\0');
  // Only the high byte of a little-endian sample is set, so sample i is (i % 64) * 256, a ramp
  // from 0 to 16128 that stays positive.
  for (int i = 0; i < frames; ++i) data[size_t(i) * 2 + 1] = char(i % 64);
  // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36, plus the
  // samples. Wav(22050, 11025) has 22050 data bytes, half a second, and stores 22086 here.
  return "RIFF" + u32(36 + uint32_t(data.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(uint32_t(rate)) +
         u32(uint32_t(rate) * 2) + u16(2) + u16(16) + "data" + u32(uint32_t(data.size())) + data;
}

// Returns the raw std::system status, so callers only compare it with 0. The two paths go into the
// command unquoted and must hold no spaces; the asset names with spaces lie inside the tree and
// never reach the shell.
int RunPacker(const fs::path& assets, const fs::path& out) {
  std::string cmd = std::string(BOAT_BIN_DIR) + "/packer " + assets.string() + " " + out.string() + " >/dev/null 2>&1";
  return std::system(cmd.c_str());
}

// A zip made in memory, entries stored uncompressed so that their bytes can be found and changed.
std::vector<uint8_t> MakeZip(const std::vector<std::pair<std::string, std::string>>& entries) {
  zip_error_t err;
  zip_error_init(&err);
  zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &err);
  // zip_close drops the archive's reference to this source. The extra one keeps the buffer alive
  // so that the finished bytes can be read from it afterwards.
  zip_source_keep(out);
  zip_t* z = zip_open_from_source(out, ZIP_TRUNCATE, &err);
  for (auto& [name, data] : entries) {
    // The final 0 leaves ownership with the caller and libzip reads the data only in zip_close, so
    // `entries` must stay alive and unchanged until then.
    zip_source_t* src = zip_source_buffer(z, data.data(), data.size(), 0);
    zip_int64_t i = zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8);
    zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_STORE, 0);
  }
  zip_close(z);
  zip_source_open(out);
  // Seeking to the end and asking for the position gives the archive size; the source must then be
  // rewound before the read.
  zip_source_seek(out, 0, SEEK_END);
  zip_int64_t size = zip_source_tell(out);
  zip_source_seek(out, 0, SEEK_SET);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  zip_source_read(out, bytes.data(), bytes.size());
  zip_source_close(out);
  zip_source_free(out);
  zip_error_fini(&err);
  return bytes;
}

// Changes the first occurrence of `from` in the bytes to `to` (same length).
void Patch(std::vector<uint8_t>& bytes, const std::string& from, const std::string& to) {
  auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
  // A fatal assertion in a helper returns from the helper only. The calling test goes on, with the
  // failure already recorded.
  ASSERT_NE(at, bytes.end());
  std::copy(to.begin(), to.end(), at);
}

// The tree holds one scene and three resources, including a nested name and one with non-ASCII
// letters and a space, so that escaping is exercised on real file names.
class ArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    assets_ = dir_.Path() / "assets";
    out_ = dir_.Path() / "StreamingAssets";
    Write(assets_ / "Scenes/level_a.json", R"({"objects": []})");
    Write(assets_ / "Resources/Prefabs/Lock/NumLockView.json", R"({"object": {"name": "NumLockView"}})");
    Write(assets_ / "Resources/Prefabs/中文 name.json", R"({"object": {"name": "x"}})");
    Write(assets_ / "Resources/BundleAudios/ding.wav", Wav(22050, 11025));
    ASSERT_EQ(RunPacker(assets_, out_), 0);
  }
  // The echo setting is static and outlives the fixture, so it is put back for the tests that
  // follow. GoogleTest runs this even when an assertion in SetUp fails.
  void TearDown() override { Log::SetEcho(true); }

  // Reads an archive through its file URL as the scene loader does, polling once a "frame".
  std::shared_ptr<AssetArchive> Read(const std::string& file, std::vector<float>* progress = nullptr) {
    auto op = AssetArchiveRequest::Send(client_, "file://" + (out_ / file).string());
    // The bound of 1000 polls makes a stuck request fail the check below instead of hanging the
    // run.
    for (int i = 0; i < 1000 && !op->IsDone(); ++i) {
      if (progress) progress->push_back(op->Progress());
      client_.Poll(5);
    }
    EXPECT_TRUE(op->IsDone());
    // The loop records progress only before a poll, so this last sample is the one that can show
    // the finished value.
    if (progress) progress->push_back(op->Progress());
    EXPECT_FALSE(op->IsNetworkError()) << op->Error();
    return op->TakeArchive();
  }

  test::TempDir dir_;
  fs::path assets_, out_;
  HttpClient client_;
};

// Names are percent-encoded as UTF-8 and the percent signs dropped: "/" becomes %2F, then 2F, and
// a literal "%" becomes %25, then 25. A space turns into "+".
TEST(ArchiveNaming, EscapedAssetNameWithoutPercentSigns) {
  struct Case { const char* asset; const char* archive; };
  const Case cases[] = {
      {"button_press", "button_press"},
      {"Lock/NumLockView", "Lock2FNumLockView"},
      {"a b", "a+b"},
      {"中", "E4B8AD"},
      {"50%off", "5025off"},
  };
  for (auto& c : cases) EXPECT_EQ(AssetArchive::ArchiveNameFor(c.asset), c.archive) << c.asset;
}

TEST_F(ArchiveTest, PackerWritesOneArchivePerSceneAndPerAsset) {
  std::vector<std::string> files;
  for (auto& e : fs::directory_iterator(out_)) files.push_back(e.path().filename().string());
  // Directory iteration has no fixed order. The expected list is in byte order, where capitals
  // sort before small letters.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"E4B8ADE69687+name.bundle", "Lock2FNumLockView.bundle", "ding.bundle",
                                             "level_a.bundle"}));
  auto scene = Read("level_a.bundle");
  ASSERT_TRUE(scene);
  EXPECT_EQ(scene->EntryNames(), std::vector<std::string>{"level_a.json"});
}

TEST_F(ArchiveTest, RoundTripReadsWithProgressAndLoadsByName) {
  std::vector<float> progress;
  auto a = Read("Lock2FNumLockView.bundle", &progress);
  ASSERT_TRUE(a);
  ASSERT_FALSE(progress.empty());
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(a->Name(), "Lock2FNumLockView");
  EXPECT_EQ(a->LoadText("Lock/NumLockView"), R"({"object": {"name": "NumLockView"}})");
  EXPECT_EQ(a->LoadText("Lock/NumLockView.json"), a->LoadText("lock/numlockview"));
  EXPECT_FALSE(a->LoadBytes("Lock/Other"));
}

TEST_F(ArchiveTest, MissingOrDamagedArchivesFailWithAReason) {
  auto missing = AssetArchiveRequest::Send(client_, "file://" + (out_ / "nothing.bundle").string());
  for (int i = 0; i < 1000 && !missing->IsDone(); ++i) client_.Poll(5);
  EXPECT_TRUE(missing->IsNetworkError());
  EXPECT_FALSE(missing->Error().empty());
  EXPECT_FALSE(missing->Archive());

  Write(out_ / "broken.bundle", "PK this is not a zip");
  auto broken = AssetArchiveRequest::Send(client_, "file://" + (out_ / "broken.bundle").string());
  for (int i = 0; i < 1000 && !broken->IsDone(); ++i) client_.Poll(5);
  // The file itself was read without trouble, so this is no network error; the failure shows only
  // in the missing archive and the error text.
  EXPECT_FALSE(broken->IsNetworkError());
  EXPECT_FALSE(broken->Archive());
  EXPECT_NE(broken->Error().find("not a valid archive"), std::string::npos) << broken->Error();
}

TEST(ArchiveLookup, ExactNameFirstThenTheFirstEntryMatchingWithoutCaseOrExtension) {
  auto a = AssetArchive::Open("x", MakeZip({{"A.json", "1"}, {"a.txt", "2"}, {"b/c.json", "3"}, {"B/C.json", "4"}, {"dir/", ""}}));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->EntryNames(), (std::vector<std::string>{"A.json", "a.txt", "b/c.json", "B/C.json"})) << "folders are not entries";
  // A null text means the lookup must fail. "a" finds A.json because it is stored before a.txt,
  // while "A.TXT" finds a.txt because an extension that is given still counts. "c" finds nothing,
  // since the folder is part of the name.
  const struct { const char* asset; const char* text; } cases[] = {
      {"A.json", "1"}, {"a.json", "1"}, {"a", "1"}, {"A", "1"}, {"a.txt", "2"}, {"A.TXT", "2"},
      {"B/C.json", "4"}, {"b/c.json", "3"}, {"B/C", "3"}, {"b/c.JSON", "3"}, {"c", nullptr}, {"", nullptr}, {"dir/", nullptr},
  };
  for (auto& c : cases) {
    auto text = a->LoadText(c.asset);
    if (c.text) EXPECT_EQ(text, std::optional<std::string>(c.text)) << c.asset;
    else EXPECT_FALSE(text) << c.asset;
  }
  a->Unload(false);
  EXPECT_FALSE(a->Contains("A.json"));
  EXPECT_TRUE(a->EntryNames().empty());
}

// Reading exactly the declared size never reached libzip's CRC check, so a changed entry came
// out as good and was registered as a scene. Now the archive read fails as a read error.
TEST_F(ArchiveTest, AnEntryWhoseBytesDoNotMatchItsCrcFailsTheArchiveRead) {
  auto good = MakeZip({{"level_b.json", R"({"objects": [], "comment": "aaaa"})"}});
  ASSERT_TRUE(AssetArchive::Open("level_b", good));
  auto bad = good;
  // The text keeps its length and the JSON stays valid, so the stored CRC is the only thing that
  // no longer agrees.
  Patch(bad, "aaaa", "aaab");
  std::string error;
  EXPECT_FALSE(AssetArchive::Open("level_b", bad, &error));
  EXPECT_NE(error.find("damaged"), std::string::npos) << error;
  EXPECT_NE(error.find("level_b.json"), std::string::npos) << error;

  Write(out_ / "level_b.bundle", std::string(bad.begin(), bad.end()));
  auto op = AssetArchiveRequest::Send(client_, "file://" + (out_ / "level_b.bundle").string());
  for (int i = 0; i < 1000 && !op->IsDone(); ++i) client_.Poll(5);
  ASSERT_TRUE(op->IsDone());
  EXPECT_FALSE(op->Archive());
  EXPECT_NE(op->Error().find("damaged"), std::string::npos) << op->Error();
}

TEST_F(ArchiveTest, PackerIsDeterministicAndRefusesNameCollisions) {
  std::string before = ReadFile(out_ / "ding.bundle");
  // A new modification time with unchanged content must not alter the archive, so file times
  // cannot leak into the output.
  fs::last_write_time(assets_ / "Resources/BundleAudios/ding.wav", fs::file_time_type::clock::now());
  ASSERT_EQ(RunPacker(assets_, dir_.Path() / "again"), 0);
  EXPECT_EQ(ReadFile(dir_.Path() / "again" / "ding.bundle"), before);

  // "x/y" and "x2Fy" both map to the archive "x2Fy".
  Write(assets_ / "Resources/Prefabs/x/y.json", "{}");
  Write(assets_ / "Resources/Prefabs/x2Fy.json", "{}");
  // The same tree was packed successfully just above, so the two added files are what makes this
  // run fail.
  EXPECT_NE(RunPacker(assets_, dir_.Path() / "clash"), 0);
}

}  // namespace
}  // namespace engine
