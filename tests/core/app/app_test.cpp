/*
 * Checks how the App root is built from a template and what it keeps across scene loads and
 * restarts. A case writes its template as JSON into a temp folder, selects it with
 * AppTestAccess::SetTemplate and then calls App, since the first call builds the root from the
 * template selected at that moment. The cases cover the managers and their order, the first-launch
 * flag, logging under each build model and the choice of the debug console. The template name and
 * the offered console are set on the class and not on a root, so they are put back after use.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/App.h"
#include "core/MgrActivities.h"
#include "core/MgrAudio.h"
#include "core/MgrBundle.h"
#include "core/MgrData.h"
#include "core/MgrLanguage.h"
#include "core/MgrLevel.h"
#include "core/MgrPrefab.h"
#include "core/MgrResource.h"
#include "core/MgrTool.h"
#include "engine/core/Resources.h"
#include "engine/core/Preferences.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;
using engine::test::TempDir;

// Runs against the real assets plus a folder of test templates.
class AppTest : public engine::test::EngineTest {
 protected:
  void Configure(engine::EngineOptions& o) override {
    // The folder is made once, so a further Configure call keeps the templates already written.
    if (!extra_) extra_ = std::make_unique<TempDir>();
    o.assetRoots = {extra_->Path().string(), BOAT_SOURCE_ASSETS};
  }
  void TearDown() override {
    // The next test must start from the normal root, whichever template this one selected.
    AppTestAccess::SetTemplate("App");
    EngineTest::TearDown();
  }
  void WriteTemplate(const std::string& name, const std::string& text) {
    auto p = extra_->Path() / "Resources" / (name + ".json");
    std::filesystem::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // engine reads it.
    std::ofstream(p) << text;
  }
  std::unique_ptr<TempDir> extra_;
};

TEST_F(AppTest, FirstGetterCreatesOneRootWithNineManagersInOrder) {
  // A plain getter comes first on purpose: it has to build the whole root without an earlier
  // App::Instance().
  MgrTool* tool = App::GetMgrTool();
  ASSERT_NE(tool, nullptr);
  GameObject* root = GameObject::Find("App");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(App::Instance()->GetGameObject(), root);
  std::vector<std::string> children;
  for (auto* t : root->GetTransform()->Children()) children.push_back(t->Name());
  EXPECT_EQ(children, (std::vector<std::string>{"MgrData", "MgrLanguage", "MgrTool", "MgrResource", "MgrBundle", "MgrAudio",
                                                "MgrPrefab", "MgrLevel", "MgrActivities"}));
  // The creation log names them in the same order.
  std::vector<std::string> created;
  for (auto& l : log_->Lines())
    if (l.message.rfind("App: manager ", 0) == 0) created.push_back(l.message.substr(13, l.message.find(' ', 13) - 13));
  EXPECT_EQ(created, children);
  EXPECT_EQ(App::GetMgrData(), root->GetTransform()->Find("MgrData")->GetGameObject()->GetComponent<MgrData>());
  EXPECT_NE(App::GetMgrLanguage(), nullptr);
  EXPECT_NE(App::GetMgrResource(), nullptr);
  EXPECT_NE(App::GetMgrBundle(), nullptr);
  EXPECT_NE(App::GetMgrAudio(), nullptr);
  EXPECT_NE(App::GetMgrPrefab(), nullptr);
  EXPECT_NE(App::GetMgrLevel(), nullptr);
  EXPECT_NE(App::GetMgrActivities(), nullptr);
  // The same pointer and the counts of 1 show that the later getters built nothing more.
  EXPECT_EQ(App::GetMgrTool(), tool);
  EXPECT_EQ(engine::FindObjectsOfType<App>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<MgrTool>().size(), 1u);
}

TEST_F(AppTest, RootAndManagerStateSurviveSceneLoads) {
  // This value and the tool pointer are the witnesses: after the load both must still be there,
  // not merely objects of the same types.
  App::GetMgrData()->SelectMap = MgrData::MapName::game4_redaiyulin;
  MgrTool* tool = App::GetMgrTool();
  E().Scenes().RegisterDocument("other", R"({"objects": [{"name": "Thing"}]})", "other");
  E().Scenes().LoadScene("other");
  Step(2);
  EXPECT_EQ(E().Scenes().ActiveSceneName(), "other");
  EXPECT_EQ(App::GetMgrTool(), tool);
  EXPECT_EQ(App::GetMgrData()->SelectMap, MgrData::MapName::game4_redaiyulin);
  EXPECT_EQ(engine::FindObjectsOfType<App>().size(), 1u);
}

TEST_F(AppTest, FirstRunOnlyOnTheFirstLaunch) {
  App::Instance();
  // The flag still reads true although the key is already stored by now, so it holds what was
  // found at start, not the present state of the preferences.
  EXPECT_TRUE(App::FirstRun());
  EXPECT_EQ(E().Preferences().GetString("FirstRun"), "false");
  // Preferences outlive Restart, which makes it stand for a second launch of the game.
  Restart();
  App::Instance();
  EXPECT_FALSE(App::FirstRun());
  // Only the key's presence counts, not its text.
  E().Preferences().SetString("FirstRun", "true");
  Restart();
  App::Instance();
  EXPECT_FALSE(App::FirstRun());
}

// The audio manager sits on a child named "Sounds" and is disabled. App must find it by component,
// not by object name, leave it disabled, and add no "MgrAudio" child beside it.
TEST_F(AppTest, AManagerHeldByTheTemplateIsUsedAsIs) {
  WriteTemplate("AppWithAudio", R"({"object": {"name": "App", "components": [{"type": "App", "_ExportModel": 1}],
    "children": [{"name": "MgrData", "components": [{"type": "MgrData"}]},
                 {"name": "MgrLanguage", "components": [{"type": "MgrLanguage"}]},
                 {"name": "Sounds", "components": [{"type": "MgrAudio", "enabled": false}]}]}})");
  AppTestAccess::SetTemplate("AppWithAudio");
  MgrAudio* audio = App::GetMgrAudio();
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->Name(), "Sounds");
  EXPECT_FALSE(audio->Enabled()) << "configured as the designers left it";
  EXPECT_EQ(engine::FindObjectsOfType<MgrAudio>(true).size(), 1u);
  EXPECT_EQ(App::Instance()->GetGameObject()->GetTransform()->Find("MgrAudio"), nullptr);
}

TEST_F(AppTest, ReleaseModelLogsNothingAfterItsLine) {
  WriteTemplate("AppRelease", R"({"object": {"name": "App", "components": [{"type": "App", "_ExportModel": 0}],
    "children": [{"name": "MgrData", "components": [{"type": "MgrData"}]},
                 {"name": "MgrLanguage", "components": [{"type": "MgrLanguage", "fields": {"type": 1}}]}]}})");
  AppTestAccess::SetTemplate("AppRelease");
  App::Instance();
  ASSERT_FALSE(log_->Lines().empty());
  EXPECT_EQ(log_->Lines().back().message, "<color=#DC00FFFF>Release Model !</color>");
  EXPECT_FALSE(engine::Log::Enabled());
  // With logging off this must add no line, so the model line stays the last one.
  engine::Log::Info("anything");
  EXPECT_EQ(log_->Lines().back().message, "<color=#DC00FFFF>Release Model !</color>");
  EXPECT_EQ(App::GetMgrLanguage()->type, LanguageMode::System);
}

TEST_F(AppTest, DebugModelKeepsOneConsoleAcrossScenes) {
  WriteTemplate("Console", R"({"object": {"name": "Console"}})");
  WriteTemplate("AppDebug", R"({"object": {"name": "App", "components": [{"type": "App", "_ExportModel": 1,
      "_DebugConsole": {"template": "Console"}}],
    "children": [{"name": "MgrData", "components": [{"type": "MgrData"}]},
                 {"name": "MgrLanguage", "components": [{"type": "MgrLanguage"}]}]}})");
  AppTestAccess::SetTemplate("AppDebug");
  App::Instance();
  // The model line, then the build line.
  std::vector<std::string> lines;
  for (auto& l : log_->Lines()) lines.push_back(l.message);
  auto model = std::find(lines.begin(), lines.end(), "<color=#DC00FFFF>Test Model !</color>");
  ASSERT_NE(model, lines.end());
  // The search starts at the model line, so a build line that came before it would not count.
  EXPECT_NE(std::find(model, lines.end(), "<color=#ff0000>RELEASE</color>"), lines.end());
  EXPECT_TRUE(engine::Log::Enabled());
  EXPECT_EQ(App::GetMgrLanguage()->type, LanguageMode::Player);
  E().Scenes().RegisterDocument("next", R"({"objects": []})", "next");
  E().Scenes().LoadScene("next");
  Step(2);
  // Asking for the root again after the scene change must not make a second console.
  App::Instance();
  int consoles = 0;
  // Each comparison adds 1 or 0; the name carries "(Clone)" because the console is an instance of
  // its template.
  for (auto* g : E().Scenes().PersistentScene()->Roots()) consoles += g->Name() == "Console(Clone)";
  EXPECT_EQ(consoles, 1);
  EXPECT_NE(App::Instance()->DebugConsole(), nullptr);
}

// The console is built of front-end components, so the game's root template names none and the
// front end offers its template instead; a root template's own _DebugConsole wins over the offer,
// and only the Debug model makes a console.
TEST_F(AppTest, DebugConsoleComesFromTheRootsOwnTemplateElseTheOfferedOne) {
  WriteTemplate("Offered", R"({"object": {"name": "Offered"}})");
  WriteTemplate("Own", R"({"object": {"name": "Own"}})");
  // A null console means that none is expected. The empty offer and the missing template "Gone"
  // both end there, but only the latter may log a warning.
  const struct { const char* name; int model; bool own; const char* offer; const char* console; } cases[] = {
      {"offered", 1, false, "Offered", "Offered(Clone)"},
      {"own wins", 1, true, "Offered", "Own(Clone)"},
      {"nothing offered", 1, false, "", nullptr},
      {"offered but missing", 1, false, "Gone", nullptr},
      {"Release model", 0, false, "Offered", nullptr},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // For "own wins" the App component reads "_ExportModel": 1, "_DebugConsole": {"template":
    // "Own"}; the other cases leave the second member out.
    WriteTemplate("AppCase", std::string(R"({"object": {"name": "App", "components": [{"type": "App", "_ExportModel": )") +
                                 std::to_string(c.model) + (c.own ? R"(, "_DebugConsole": {"template": "Own"})" : "") + R"(}],
      "children": [{"name": "MgrData", "components": [{"type": "MgrData"}]},
                   {"name": "MgrLanguage", "components": [{"type": "MgrLanguage"}]}]}})");
    AppTestAccess::SetTemplate("AppCase");
    App::OfferDebugConsole(c.offer);
    // The restart drops the previous case's root, so the next App::Instance() builds one from the
    // template and offer just set.
    Restart();
    // Logging has to be on and the old lines gone, or the check for the "Gone" warning could miss
    // it or match an earlier case.
    engine::Log::SetEnabled(true);
    log_->Clear();
    ASSERT_NE(App::Instance(), nullptr);
    GameObject* console = App::Instance()->DebugConsole();
    EXPECT_EQ(console ? console->Name() : "none", c.console ? c.console : "none");
    if (console) EXPECT_EQ(console->GetScene(), E().Scenes().PersistentScene()) << "kept across scenes";
    // Compared as an equality, this also demands that the warning is absent in every other case.
    EXPECT_EQ(log_->Contains("the debug console template \"Gone\" could not be loaded"), std::string(c.offer) == "Gone");
    EXPECT_NE(App::GetMgrActivities(), nullptr) << "the root is whole either way";
  }
  // The offer survives a restart, so it is cleared for the tests that follow.
  App::OfferDebugConsole("");
}

TEST_F(AppTest, ARootThatNamesNoBuildModelRunsAsTheBuildIsConfigured) {
  // No "_ExportModel" in the template: the CMake option decides whether the game logs.
  WriteTemplate("AppPlain", R"({"object": {"name": "App", "components": [{"type": "App"}],
    "children": [{"name": "MgrData", "components": [{"type": "MgrData"}]},
                 {"name": "MgrLanguage", "components": [{"type": "MgrLanguage"}]}]}})");
  AppTestAccess::SetTemplate("AppPlain");
  App::Instance();
  // The name is fixed when the test is built, so both checks turn with it and the test holds under
  // either setting. The model line is logged before logging goes off, which is why it can be found
  // in Release.
  bool release = std::string(BOAT_EXPORT_MODEL_NAME) == "Release";
  EXPECT_EQ(engine::Log::Enabled(), !release);
  EXPECT_EQ(log_->Contains("Release Model !"), release);
}

}  // namespace
}  // namespace game
