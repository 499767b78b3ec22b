#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "engine/core/Preferences.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

class PrefsTest : public EngineTest {};

TEST_F(PrefsTest, ValuesPersistAcrossRestartsAndKeepTheirKind) {
  auto& p = E().Preferences();
  EXPECT_FALSE(p.HasKey("FirstRun"));
  p.SetString("FirstRun", "false");
  p.SetInt("n", 3);
  p.SetFloat("f", 0.5f);
  Restart();
  auto& q = E().Preferences();
  EXPECT_EQ(q.GetString("FirstRun"), "false");
  EXPECT_EQ(q.GetInt("n"), 3);
  EXPECT_FLOAT_EQ(q.GetFloat("f"), 0.5f);
  EXPECT_EQ(q.GetInt("FirstRun", -1), -1) << "a string is not an int";
  EXPECT_EQ(q.GetString("n", "d"), "d");
  q.DeleteKey("n");
  EXPECT_FALSE(q.HasKey("n"));
  EXPECT_FALSE(std::filesystem::exists(q.File().string() + ".tmp"));
}

TEST_F(PrefsTest, ACorruptFileIsKeptAsideAndTheGameStartsEmpty) {
  auto file = E().Preferences().File();
  engine_.reset();
  std::ofstream(file) << "{\"FirstRun\": \"false\", broken";
  Restart();
  auto& p = E().Preferences();
  EXPECT_FALSE(p.HasKey("FirstRun"));
  ASSERT_FALSE(p.KeptAside().empty());
  std::ifstream kept(p.KeptAside());
  std::string text((std::istreambuf_iterator<char>(kept)), {});
  EXPECT_EQ(text, "{\"FirstRun\": \"false\", broken");
  EXPECT_TRUE(log_->Contains("corrupt"));
  p.SetInt("x", 1);  // writing again replaces the corrupt file, the copy stays
  EXPECT_TRUE(std::filesystem::exists(p.KeptAside()));
}

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// What sits where prefs.json should be. None of these may hang the start, be read without limit,
// or crash the save that follows; the game starts empty and the next save leaves a plain file.
TEST_F(PrefsTest, HostileFilesInPlaceOfThePreferencesStartEmpty) {
  const fs::path file = E().Preferences().File();
  const struct {
    const char* name;
    std::function<void(const fs::path&)> make;
    bool keptAside;
  } cases[] = {
      {"nested 100000 deep",
       [](const fs::path& f) { std::ofstream(f) << "{\"a\": " << std::string(100000, '[') << std::string(100000, ']') << "}"; },
       true},
      {"larger than 4 MiB",
       [](const fs::path& f) { std::ofstream(f) << "{\"a\": \"" << std::string(5u << 20, 'x') << "\"}"; }, true},
      {"a FIFO", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }, false},
      {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, false},
      {"a folder", [](const fs::path& f) { fs::create_directory(f); }, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine_.reset();
    std::error_code ec;
    fs::remove_all(file, ec);
    for (auto& e : fs::directory_iterator(file.parent_path()))
      if (e.path().filename().string().starts_with("prefs.json.corrupt")) fs::remove(e.path());
    c.make(file);
    log_->Clear();
    Restart();
    auto& p = E().Preferences();
    EXPECT_FALSE(p.HasKey("a"));
    EXPECT_EQ(p.KeptAside().empty(), !c.keptAside);
    EXPECT_EQ(log_->Count(LogType::Error), 1u);
    if (fs::is_directory(file)) continue;  // nothing can be saved over a folder; it only must not throw
    p.SetInt("n", 1);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << "the save put a plain file in its place";
    Restart();
    EXPECT_EQ(E().Preferences().GetInt("n"), 1);
  }
  // Moderately nested values are still fine.
  engine_.reset();
  fs::remove_all(file);
  std::ofstream(file) << R"({"FirstRun": "false", "x": {"y": [[1]]}})";
  Restart();
  EXPECT_EQ(E().Preferences().GetString("FirstRun"), "false");
}

// A planted "prefs.json.tmp" link made the save write through it, outside the data folder.
TEST_F(PrefsTest, SavingNeverWritesThroughALinkBesideTheFile) {
  const fs::path file = E().Preferences().File();
  TempDir outside;
  const fs::path victim = outside.Path() / "victim.txt";
  std::ofstream(victim) << "untouched";
  fs::create_symlink(victim, file.string() + ".tmp");
  // Links on the next names a save would try, too: it takes another name or gives up.
  for (int k = 0; k < 512; ++k) fs::create_symlink(victim, file.string() + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(k));
  E().Preferences().SetString("FirstRun", "false");
  EXPECT_EQ(ReadAll(victim), "untouched");
  EXPECT_FALSE(fs::is_symlink(file));
  if (fs::exists(file)) {
    Restart();
    EXPECT_EQ(E().Preferences().GetString("FirstRun"), "false");
  }
}

// Bytes that are not UTF-8 threw out of SetString (the JSON writer refuses them).
TEST_F(PrefsTest, TextThatIsNotUtf8IsStoredWithReplacementCharacters) {
  auto& p = E().Preferences();
  const struct { std::string in, stored; } cases[] = {
      {"\xff\xfe", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"ok\xc3", "ok\xEF\xBF\xBD"},
      {"\xed\xa0\x80", ""},  // a UTF-16 surrogate: replaced, however many marks it takes
      {"中文", "中文"},
  };
  int i = 0;
  for (auto& c : cases) {
    std::string key = "k" + std::to_string(i++);
    EXPECT_NO_THROW(p.SetString(key, c.in));
    if (!c.stored.empty()) EXPECT_EQ(p.GetString(key), c.stored);
    else EXPECT_NE(p.GetString(key).find("\xEF\xBF\xBD"), std::string::npos);
  }
  EXPECT_NO_THROW(p.SetInt("bad\xff key", 2));
  EXPECT_TRUE(log_->Contains("not valid UTF-8"));
  Restart();
  EXPECT_EQ(E().Preferences().GetString("k0"), cases[0].stored);
  EXPECT_EQ(E().Preferences().GetString("k3"), "中文");
  EXPECT_EQ(E().Preferences().GetInt("bad\xEF\xBF\xBD key"), 2);
}

// Numbers an int cannot hold wrapped: 2^32 + 5 read as 5 and passed every range check on it.
TEST_F(PrefsTest, StoredNumbersAnIntCannotHoldReadAsTheDefaultWithAWarning) {
  const struct { const char* stored; int read; } cases[] = {
      {"4294967301", -7},           // 2^32 + 5
      {"9223372036854775807", -7},  // INT64_MAX read as -1
      {"18446744073709551615", -7}, // UINT64_MAX
      {"-2147483649", -7},
      {"2147483648", -7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"5", 5},
  };
  const fs::path file = E().Preferences().File();
  std::string text = "{";
  for (size_t i = 0; i < std::size(cases); ++i) text += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": " + cases[i].stored;
  engine_.reset();
  std::ofstream(file) << text << "}";
  Restart();
  auto& p = E().Preferences();
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(p.GetInt("k" + std::to_string(i), -7), cases[i].read) << cases[i].stored;
  EXPECT_EQ(log_->Count(LogType::Warning), 5u);
  EXPECT_TRUE(log_->Contains("the stored number 4294967301 of \"k0\" does not fit an int; read as -7"));
  p.GetInt("k0", -7);
  EXPECT_EQ(log_->Count(LogType::Warning), 5u) << "one warning a key, not one a read";
}

// One 5 MiB value made the file too large to be read at the next start: every preference was lost.
TEST_F(PrefsTest, AValueThatWouldPushTheFileOverItsLimitIsRefusedAndTheRestSurvives) {
  auto& p = E().Preferences();
  p.SetString("consent", "true");
  p.SetString("big", "small");
  p.SetString("big", std::string(5u << 20, 'x'));
  p.SetString("other", std::string(Preferences::kMaxFileBytes, 'y'));
  EXPECT_EQ(p.GetString("big"), "small") << "the old value stays";
  EXPECT_FALSE(p.HasKey("other"));
  EXPECT_EQ(log_->Count(LogType::Error), 2u);
  EXPECT_LE(fs::file_size(p.File()), Preferences::kMaxFileBytes);
  // A value that fits is still taken.
  p.SetString("mid", std::string(1u << 20, 'z'));
  EXPECT_EQ(p.GetString("mid").size(), 1u << 20);
  Restart();
  EXPECT_EQ(E().Preferences().GetString("consent"), "true");
  EXPECT_EQ(E().Preferences().GetString("big"), "small");
}

}  // namespace
}  // namespace engine::test
