// The screen settings file written when the app quits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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

}  // namespace
}  // namespace game::test
