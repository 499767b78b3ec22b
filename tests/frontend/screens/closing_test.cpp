// The screen settings file written when the app quits.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "engine/core/Engine.h"
#include "engine/core/Preferences.h"
#include "frontend/ClosingScript.h"
#include "support/EngineTest.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

class ClosingTest : public engine::test::EngineTest {
 protected:
  fs::path File() { return data_->Path() / ClosingScript::kFileName; }
  std::string Read() {
    std::ifstream in(File());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void SetScreen(int width, int height, int quality) {
    auto& p = E().Preferences();
    p.SetInt(ClosingScript::kScreenKeys[0], width);
    p.SetInt(ClosingScript::kScreenKeys[1], height);
    p.SetInt(ClosingScript::kScreenKeys[4], quality);
  }
};

TEST_F(ClosingTest, EveryQuitRewritesTheSixSettingsWithZeroForThoseNeverStored) {
  // The engine hooked the script in when it was made: quitting is all it takes.
  SetScreen(1920, 1080, 3);
  E().NotifyQuit();
  EXPECT_EQ(Read(), "1920\n1080\n0\n0\n3\n0\n");

  SetScreen(1280, 720, 1);
  E().Preferences().SetInt(ClosingScript::kScreenKeys[2], 1);
  E().NotifyQuit();
  EXPECT_EQ(Read(), "1280\n720\n1\n0\n1\n0\n");
  EXPECT_FALSE(fs::exists(File().string() + ".tmp")) << "the temporary file became the file";
}

TEST_F(ClosingTest, AFileThatCannotBeReplacedIsLoggedAndLeftAlone) {
  fs::create_directories(File());  // a folder where the file belongs
  EXPECT_FALSE(ClosingScript::SaveScreenPrefs());
  EXPECT_GE(log_->Count(engine::LogType::Error), 1u);
  EXPECT_TRUE(fs::is_directory(File()));
  EXPECT_FALSE(fs::exists(File().string() + ".tmp"));
}

// The old writer opened the fixed "ScreenSelectorPrefs.txt.tmp": a planted link was written through
// (a dangling one created its target) and a FIFO there made quitting wait for ever.
TEST_F(ClosingTest, ThingsPlantedAtTheOldTemporaryNameAreNeverOpened) {
  engine::test::TempDir outside;
  const fs::path victim = outside.Path() / "victim.txt", dangling = outside.Path() / "created.txt";
  std::ofstream(victim) << "untouched";
  const fs::path tmp = File().string() + ".tmp";
  const struct { const char* name; std::function<void()> plant; } cases[] = {
      {"a link to an outside file", [&] { fs::create_symlink(victim, tmp); }},
      {"a dangling link", [&] { fs::create_symlink(dangling, tmp); }},
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(tmp.c_str(), 0600), 0); }},
  };
  SetScreen(800, 600, 2);
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ec;
    fs::remove(tmp, ec);
    fs::remove(File(), ec);
    c.plant();
    EXPECT_TRUE(ClosingScript::SaveScreenPrefs());
    EXPECT_EQ(Read(), "800\n600\n0\n0\n2\n0\n");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File())));
  }
  std::ifstream in(victim);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "untouched");
  EXPECT_FALSE(fs::exists(dangling));
}

TEST_F(ClosingTest, ASettingStoredOutOfRangeIsWrittenAsNeverStored) {
  auto file = E().Preferences().File();
  engine_.reset();
  std::ofstream(file) << R"({"quality.level": 4294967301, "screen.resolution.width": 1024})";
  Restart();
  ASSERT_TRUE(ClosingScript::SaveScreenPrefs());
  EXPECT_EQ(Read(), "1024\n0\n0\n0\n0\n0\n") << "2^32 + 5 must not turn into the valid setting 5";
}

}  // namespace
}  // namespace game::test
