#include <gtest/gtest.h>

#include <fstream>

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

}  // namespace
}  // namespace engine::test
