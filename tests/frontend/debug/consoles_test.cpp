// The debug consoles: which lines they record and how, the scale clamp and the panel's places, the
// language step, the frame counters, the scene shortcut and the screenshot key; all only in the
// Debug build model.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/App.h"
#include "core/MgrLanguage.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/core/Transform.h"
#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "frontend/debug/DebugConsoles.h"
#include "frontend/debug/InAppButtonView.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;
using engine::test::TempDir;

// Runs each test against a game root whose build model it can choose. The model lives in a
// template that the root is built from at start-up, so switching it means a restart. The consoles
// keep their lists and panel state in statics, which outlive that restart and have to be reset by
// hand.
class ConsolesTest : public engine::test::EngineTest {
 protected:
  void Configure(engine::EngineOptions& o) override {
    // The folder and its two templates are made on the first call and kept in the fixture, so the
    // paths stay valid if the engine is configured again.
    if (!extra_) {
      extra_ = std::make_unique<TempDir>();
      for (int model : {0, 1}) {
        auto p = extra_->Path() / "Resources" / ("AppModel" + std::to_string(model) + ".json");
        std::filesystem::create_directories(p.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the engine reads it. Model 0 stands for Release and 1 for Debug.
        std::ofstream(p) << R"({"object": {"name": "App", "components": [{"type": "App", "_ExportModel": )" << model << R"(}],
          "children": [{"name": "MgrData", "components": [{"type": "MgrData"}]},
                       {"name": "MgrLanguage", "components": [{"type": "MgrLanguage", "selectLanguage": 513}]}]}})";
      }
    }
    // Both roots are needed: the first holds the two generated templates, the second the game's
    // own, such as App and the console prefab.
    o.assetRoots = {extra_->Path().string(), BOAT_SOURCE_ASSETS};
  }
  void SetUp() override {
    EngineTest::SetUp();
    // These tests place their own consoles; the one the root would make from the front end's offer
    // would hear their log and draw its buttons over theirs.
    offer_ = App::OfferedDebugConsole();
    App::OfferDebugConsole("");
    // The restart comes after the offer is withdrawn, or the new root would still make its
    // console. The lists are cleared after the restart, so that lines logged during start-up are
    // gone too.
    UseModel(1);
    TestConsole::MyDebug::Clear();
    TestConsole::MyDebug::Show = false;
    TestConsole::MyDebug::btnstr = "Show";
    MyTestConsole::MyDebug::names.clear();
    MyTestConsole::MyDebug::messages.clear();
  }
  // Template and offer are static and would leak into later tests in the same process, so both go
  // back to their usual values before the engine is taken down.
  void TearDown() override {
    AppTestAccess::SetTemplate("App");
    App::OfferDebugConsole(offer_);
    EngineTest::TearDown();
  }
  void UseModel(int model) {
    // The name must be set before Restart, which builds the new root from it. Pointers to objects
    // from before the restart are no longer valid.
    AppTestAccess::SetTemplate("AppModel" + std::to_string(model));
    Restart();
    // A failed ASSERT leaves this function but not the test that called it.
    ASSERT_NE(App::Instance(), nullptr);
    // Switched on after the restart, so the log is on in both models, whatever the start-up set.
    engine::Log::SetEnabled(true);
  }
  std::unique_ptr<TempDir> extra_;
  std::string offer_;
};

// The game's root template names no console (its components are ours, not the core's): the front end
// offers its template, and in the Debug model the root makes one copy of it, with the log console,
// the frame-time label and the frame counter, kept across scenes and hearing the log; the Release
// model makes none.
TEST_F(ConsolesTest, TheRootMakesTheOfferedConsoleInTheDebugModelOnly) {
  EXPECT_EQ(offer_, "Prefabs/DebugConsole");
  GameObject* root = E().Resources().LoadTemplate("App");
  ASSERT_NE(root, nullptr);
  // The template has no console of its own, so the one found below can only come from the offer.
  EXPECT_FALSE(root->GetComponent<App>()->_DebugConsole);
  // SetUp withdrew the offer, so it has to be back in place before the restart that builds the
  // root.
  App::OfferDebugConsole(offer_);
  UseModel(1);
  GameObject* console = App::Instance()->DebugConsole();
  ASSERT_NE(console, nullptr);
  EXPECT_NE(console->GetComponent<TestConsole>(), nullptr);
  EXPECT_NE(console->GetComponent<ShowFPS>(), nullptr);
  EXPECT_NE(console->GetComponent<FPSCounter>(), nullptr);
  E().Scenes().RegisterDocument("next", R"({"objects": []})", "next");
  E().Scenes().LoadScene("next");
  Step(2);
  int consoles = 0;
  // Each root object that carries a console adds one. A total of 1 shows that the console outlived
  // the scene change and that no second one was made.
  for (auto* g : E().Scenes().PersistentScene()->Roots()) consoles += g->GetComponent<TestConsole>() != nullptr;
  EXPECT_EQ(consoles, 1);
  EXPECT_EQ(App::Instance()->DebugConsole(), console);
  engine::Log::Error("heard after the scene change");
  EXPECT_EQ(TestConsole::MyDebug::names.back(), "<color=#A90404FF>heard after the scene change</color>");
  // The offer still stands here, so the missing console is due to the model alone.
  UseModel(0);
  EXPECT_EQ(App::Instance()->DebugConsole(), nullptr);
}

TEST_F(ConsolesTest, BigConsoleRecordsByKindAndOpensOnErrors) {
  auto* c = GameObject::Create("Console")->AddComponent<TestConsole>();
  // The start-up line is written while the component is being added, before any frame, and is
  // therefore entry 0.
  ASSERT_EQ(TestConsole::MyDebug::names.size(), 1u);
  EXPECT_EQ(TestConsole::MyDebug::names[0], "调试测试程序");
  EXPECT_EQ(TestConsole::MyDebug::messages[0], "已启动！isLog : True; isWarning : True; isError : True; isException : True");
  c->isWarning = false;
  struct Case { ConsoleLogKind kind; const char* text; bool recorded; const char* tag; bool opens; };
  // Warnings are dropped because their flag was just turned off, while asserts are dropped with no
  // flag touched. Errors and exceptions share one colour, and they are the two kinds that open the
  // panel.
  const Case cases[] = {
      {ConsoleLogKind::Log, "plain", true, "<color=#000000FF>", false},
      {ConsoleLogKind::Warning, "ignored warning", false, "", false},
      {ConsoleLogKind::Assert, "assert", false, "", false},
      {ConsoleLogKind::Error, "broken", true, "<color=#A90404FF>", true},
      {ConsoleLogKind::Exception, "thrown", true, "<color=#A90404FF>", true},
  };
  for (const Case& k : cases) {
    // Closed again for each case, because the panel opened by the error would otherwise still be
    // open for the exception and hide a failure to open.
    TestConsole::MyDebug::Show = false;
    TestConsole::MyDebug::btnstr = "Show";
    const size_t before = TestConsole::MyDebug::names.size();
    c->OnLog(k.text, "at here", k.kind);
    ASSERT_EQ(TestConsole::MyDebug::names.size(), before + (k.recorded ? 1 : 0)) << k.text;
    if (k.recorded) {
      // Name and message are wrapped in the colour tag separately, since the two lists are shown
      // apart and must stay the same length.
      EXPECT_EQ(TestConsole::MyDebug::names.back(), std::string(k.tag) + k.text + "</color>");
      EXPECT_EQ(TestConsole::MyDebug::messages.back(), std::string(k.tag) + "at here</color>");
    }
    EXPECT_EQ(TestConsole::MyDebug::Show, k.opens) << k.text;
    EXPECT_EQ(TestConsole::MyDebug::btnstr, k.opens ? "Hide" : "Show") << k.text;
  }
  // Through the engine's log: an error lands in the list too.
  engine::Log::Error("engine error");
  EXPECT_EQ(TestConsole::MyDebug::names.back(), "<color=#A90404FF>engine error</color>");
}

TEST_F(ConsolesTest, SmallConsoleUsesItsOwnColoursAndNeverOpensItself) {
  auto* c = GameObject::Create("Console")->AddComponent<MyTestConsole>();
  Step();
  c->OnLog("w", "", ConsoleLogKind::Warning);
  c->OnLog("l", "", ConsoleLogKind::Log);
  c->OnLog("e", "", ConsoleLogKind::Error);
  const auto& n = MyTestConsole::MyDebug::names;
  // Three lines logged here plus the console's own start-up line at index 0.
  ASSERT_EQ(n.size(), 4u);
  EXPECT_EQ(n[1], "<color=#FFD800FF>w</color>");
  EXPECT_EQ(n[2], "<color=#FFFFFFFF>l</color>");
  EXPECT_EQ(n[3], "<color=#A90404FF>e</color>");
  // The panel component was not added by the test: the console puts it on its own object. Its open
  // flag belongs to that one component, unlike the big console's static Show.
  EXPECT_FALSE(c->GetComponent<MyTestConsole::MyDebug>()->open);
  EXPECT_TRUE(TestConsole::MyDebug::names.empty());  // the two consoles keep separate lists
}

TEST_F(ConsolesTest, ConsoleThatGoesStopsHearingTheLog) {
  GameObject* go = GameObject::Create("Console");
  auto* c = go->AddComponent<TestConsole>();
  go->AddComponent<ShowFPS>();
  Step();
  ASSERT_TRUE(c->Subscribed());
  engine::Destroy(go);
  Step();
  // Counted after the object is gone, because lines logged on the way out may still be recorded.
  // From here on the list must not grow, and c must not be used any more.
  const size_t after = TestConsole::MyDebug::names.size();
  EXPECT_TRUE(log_->Contains("Destroy test"));
  engine::Log::Error("nobody listens");
  EXPECT_EQ(TestConsole::MyDebug::names.size(), after);
}

TEST_F(ConsolesTest, ScaleIsWholeWidthOverSevenTwentyNeverBelowOne) {
  struct Case { int width; int scale; };
  // The division drops the remainder: 1000 / 720 gives 1 and 2200 / 720 gives 3. At 719 it gives
  // 0, which is raised to 1.
  for (Case k : {Case{480, 1}, Case{719, 1}, Case{720, 1}, Case{1000, 1}, Case{1440, 2}, Case{2200, 3}})
    EXPECT_EQ(DebugTools::ConsoleScale(k.width), k.scale) << k.width;
  // 1440 wide: the Clear button is 100 x 100 at (W - 280, H - 140).
  engine::Rect r = TestConsole::MyDebug::ClearRect(1440, 900, 2);
  EXPECT_EQ(r, (engine::Rect{1160, 760, 100, 100}));
  // On a narrow screen the panel still has buttons to press.
  E().SetScreenSize(480, 320);
  auto* c = GameObject::Create("Console")->AddComponent<TestConsole>();
  Step();
  EXPECT_FLOAT_EQ(c->GetComponent<TestConsole::MyDebug>()->scale, 1);
}

TEST_F(ConsolesTest, ToggleAndClearRespondToTapsOnlyInTheDebugModel) {
  E().SetScreenSize(640, 360);
  GameObject::Create("Console")->AddComponent<TestConsole>();
  Step(2);
  // Rectangles count y from the top and input counts it from the bottom, so the centre is flipped:
  // on a screen 360 high, a rectangle at y 10 with height 50 is tapped at 360 - 35 = 325. The
  // extra frames let the whole tap play out.
  auto tapAt = [&](engine::Rect r) {
    engine::Input::InjectTap({r.x + r.width / 2, E().ScreenHeight() - (r.y + r.height / 2)}, 0, 3);
    Step(5);
  };
  tapAt(TestConsole::MyDebug::ToggleRect(640, 360, 1));
  EXPECT_TRUE(TestConsole::MyDebug::Show);
  EXPECT_EQ(TestConsole::MyDebug::btnstr, "Hide");
  // Tapped second, because the tap before it has opened the panel.
  tapAt(TestConsole::MyDebug::ClearRect(640, 360, 1));
  EXPECT_TRUE(TestConsole::MyDebug::names.empty());

  UseModel(0);
  // Set again after the restart, so the rectangle computed below for 640 x 360 is where the panel
  // would draw its button. Show is static and still true from the first half, so it is reset as
  // well.
  E().SetScreenSize(640, 360);
  TestConsole::MyDebug::Show = false;
  GameObject::Create("Console")->AddComponent<TestConsole>();
  Step(2);
  tapAt(TestConsole::MyDebug::ToggleRect(640, 360, 1));
  EXPECT_FALSE(TestConsole::MyDebug::Show);
}

TEST_F(ConsolesTest, NextLanguageWalksTheSupportedListAndSkipsAnEmptyOne) {
  MgrLanguage* lang = App::GetMgrLanguage();
  ASSERT_NE(lang, nullptr);
  lang->type = LanguageMode::Player;
  lang->_CurrentSupportLanguageList = {"Chinese", "English"};
  lang->languageType = LanguageType::English;
  ASSERT_TRUE(DebugTools::NextLanguage(lang));
  // English is the last entry, so the step wraps round to the first.
  EXPECT_EQ(lang->languageType, LanguageType::Chinese);
  EXPECT_TRUE(log_->Contains("Chinese"));
  ASSERT_TRUE(DebugTools::NextLanguage(lang));
  EXPECT_EQ(lang->languageType, LanguageType::English);
  // A list entry that names no language falls back to the first language value.
  lang->_CurrentSupportLanguageList = {"English", "Klingon"};
  DebugTools::NextLanguage(lang);
  EXPECT_EQ(lang->languageType, LanguageType::Chinese);
  lang->_CurrentSupportLanguageList.clear();
  lang->languageType = LanguageType::French;
  // With an empty list there is nothing to step to: the call reports false and leaves the language
  // alone. A null manager gives false as well.
  EXPECT_FALSE(DebugTools::NextLanguage(lang));
  EXPECT_EQ(lang->languageType, LanguageType::French);
  EXPECT_FALSE(DebugTools::NextLanguage(nullptr));
}

TEST_F(ConsolesTest, FrameCounterAveragesItsWindowAndSkipsFramesOfNoTime) {
  auto* f = GameObject::Create("fps")->AddComponent<FPSCounter>();
  f->frameRange = 4;
  // The buffer is sized from frameRange, so it is made again after the range changes.
  f->InitBuffer();
  // Five times go into a window of four. The zero is skipped; if it took a place, it would push
  // out the first 60.
  for (double dt : {1.0 / 60, 1.0 / 30, 0.0, 1.0 / 60, 1.0 / 20}) f->UpdateBuffer(dt);
  f->CalculateFPS();
  // Whole-number division: 170 / 4 gives 42.
  EXPECT_EQ(f->AverageFPS(), (60 + 30 + 60 + 20) / 4);
  EXPECT_EQ(f->HighestFPS(), 60);
  EXPECT_EQ(f->LowestFPS(), 20);
  f->frameRange = 0;
  // The frame raises a range of 0 to 1 before it averages, which avoids a division by zero. The
  // window then holds just the latest frame.
  Step();
  EXPECT_EQ(f->frameRange, 1);
  EXPECT_EQ(f->AverageFPS(), 60);  // the virtual clock's 1/60 s frames

  EXPECT_EQ(ShowFPS::Text(1.0f / 60), "16.7 ms (60 fps)");
  // A frame of no time has no rate, so a dash stands in for the number.
  EXPECT_EQ(ShowFPS::Text(0), "0.0 ms (- fps)");
  auto* label = GameObject::Create("label")->AddComponent<ShowFPS>();
  StepSeconds(2);
  EXPECT_NEAR(label->smoothed, 1.0f / 60, 1e-4f);
}

TEST_F(ConsolesTest, QuickTestSkipsToItsSceneOnlyInTheDebugModel) {
  E().Scenes().RegisterDocument("skip_target", R"({"objects": []})", "skip_target");
  auto* q = GameObject::Create("quick")->AddComponent<QuickTest>();
  q->NextLevel = "skip_target";
  q->loadType = LevelLoadType::Default;
  q->Run();
  EXPECT_TRUE(log_->Contains("quick test:  next level : skip_target   loadType: Default"));
  // Loading takes an unknown number of frames. The limit of 300 makes a scene that does not arrive
  // fail at the check below instead of hanging the test.
  for (int i = 0; i < 300 && E().Scenes().ActiveSceneName() != "skip_target"; ++i) Step();
  EXPECT_EQ(E().Scenes().ActiveSceneName(), "skip_target");

  int calls = 0;
  auto* e = GameObject::Create("quick")->AddComponent<QuickTest>();
  e->Event = [&] { ++calls; };
  // With an event set, Run calls it at once, with no frame in between.
  e->Run();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(log_->Contains("quick test : event"));

  UseModel(0);
  engine::Log::SetEnabled(true);
  auto* r = GameObject::Create("quick")->AddComponent<QuickTest>();
  r->Event = [&] { ++calls; };
  r->Run();
  // The counter is shared with the part before, so a count still at 1 means that Run did nothing
  // in the Release model.
  EXPECT_EQ(calls, 1);
}

TEST_F(ConsolesTest, HoldingSpaceWritesOneShotAFrame) {
  GameObject::Create("shots")->AddComponent<screenshot>();
  Step();
  engine::Input::InjectKey(engine::KeyCode::Space, true);
  // Three frames with the key held and three after its release: a count of 3 shows one shot per
  // held frame, none afterwards, and a different file name each time, since equal names would
  // overwrite each other.
  Step(3);
  engine::Input::InjectKey(engine::KeyCode::Space, false);
  Step(3);
  int shots = 0;
  for (auto& e : std::filesystem::recursive_directory_iterator(data_->Path()))
    if (e.path().filename().string().rfind("shot_", 0) == 0) ++shots;
  EXPECT_EQ(shots, 3);
}

TEST_F(ConsolesTest, ButtonPanelFollowsTheStoredLanguageModeAndRebuildsOnEnable) {
  // The stored mode starts out absent; a leftover key would turn all the expectations below round.
  ASSERT_FALSE(engine::Engine::Current().Preferences().HasKey("LanguageSystem"));
  GameObject* prefab = GameObject::Create("Button");
  prefab->AddComponent<engine::UIButton>();
  GameObject* label = GameObject::Create("Label");
  label->AddComponent<engine::UILabel>();
  label->GetTransform()->SetParent(prefab->GetTransform());
  // Switched off so that the button serves as a pattern to copy and does not act in the scene
  // itself.
  prefab->SetActive(false);
  GameObject* panelGo = GameObject::Create("Panel");
  // The panel builds its buttons when it is enabled, so it stays inactive until the prefab has
  // been assigned.
  panelGo->SetActive(false);
  auto* panel = panelGo->AddComponent<InAppButtonView>();
  panel->_ButtonPrefabs = prefab;
  MgrLanguage* lang = App::GetMgrLanguage();
  lang->type = LanguageMode::System;
  panelGo->SetActive(true);
  // Enabling the panel overrides the System mode set just before: without a stored key the mode is
  // Player.
  EXPECT_EQ(lang->type, LanguageMode::Player);
  ASSERT_EQ(panel->Buttons().size(), 3u);
  EXPECT_EQ(panel->Buttons()[0].text->Text(), "语言跟随\n<color=green>Player</color>");
  EXPECT_EQ(panel->Buttons()[2].text->Text(), "快速测试\n<color=green>跳过</color>");
  EXPECT_EQ(panelGo->GetTransform()->ChildCount(), 3);

  // The first button flips the mode. Going to System stores the key and going back to Player
  // deletes it, so it is the key's presence that is checked. The caption changes with each click.
  panel->Click(0);
  EXPECT_TRUE(engine::Engine::Current().Preferences().HasKey("LanguageSystem"));
  EXPECT_EQ(lang->type, LanguageMode::System);
  EXPECT_EQ(panel->Buttons()[0].text->Text(), "语言跟随\n<color=green>System</color>");
  panel->Click(0);
  EXPECT_FALSE(engine::Engine::Current().Preferences().HasKey("LanguageSystem"));
  EXPECT_EQ(lang->type, LanguageMode::Player);

  // The scene holds no quick test object, so the click leaves a log line and does nothing else.
  panel->Click(2);
  EXPECT_TRUE(log_->Contains("该场景没有快速测试脚本"));

  panelGo->SetActive(false);
  // Destroyed children leave the hierarchy during the frame, so the child count is read after a
  // step.
  Step();
  EXPECT_TRUE(panel->Buttons().empty());
  EXPECT_EQ(panelGo->GetTransform()->ChildCount(), 0);
}

}  // namespace
}  // namespace game
