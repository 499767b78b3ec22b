/*
 * Drives views, the back key and the confirmation view through frames, and checks which language
 * objects a view turns on, how QuitApp works down its stack of registered views, and how the
 * confirmation stops the clock and gives it back. Most checks depend on where Step() falls: a view
 * starts during a step, and a destroyed object is gone only after one, when its Ref turns false.
 * loads_ holds the names of the levels that were asked for, so an empty list means that nothing
 * was loaded.
 */
#include <gtest/gtest.h>

#include "core/ConfirmView.h"
#include "core/ViewBase.h"
#include "engine/core/Resources.h"
#include "engine/ui/UITools.h"
#include "ViewsTest.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Ref;
using L = LanguageType;

// ---- Language objects ----

class ViewLanguageTest : public ViewsTest {
 protected:
  // A view with one inactive object in every language's list.
  ViewBase* MakeView() {
    // The object is inactive while its lists are filled, so the view cannot start on half-filled
    // lists. It is switched on once every language has its object.
    auto* go = GameObject::Create("View");
    go->SetActive(false);
    auto* v = go->AddComponent<ViewBase>();
    objects_.clear();
    for (int i = 0; i < kLanguageCount; ++i) {
      auto* o = GameObject::Create(LanguageValueName(i), go->GetTransform());
      o->SetActive(false);
      objects_.push_back(o);
      v->LanguageObjects(i).push_back(o);
    }
    go->SetActive(true);
    return v;
  }
  // objects_[i] is the same object as the one in the view's list i, so a test can check a list by
  // its index. MakeView() starts it afresh.
  std::vector<Ref<GameObject>> objects_;
};

// Each case gives the language in use, the code the view must end up with, and the index of the
// one list whose object must be shown. The value 30 has to give the same result as English: code
// EN and list 9.
TEST_F(ViewLanguageTest, ShowsTheCurrentLanguageObjectsAndItsCode) {
  const struct {
    int language;
    const char* code;
    int shownList;
  } cases[] = {
      {static_cast<int>(L::Chinese), "CN", 0},
      {static_cast<int>(L::ChineseTraditional), "HK", 1},
      {static_cast<int>(L::Korean), "KO", 3},
      {static_cast<int>(L::English), "EN", 9},
      {static_cast<int>(L::Itanlian), "IT", 17},
      {static_cast<int>(L::Arabic), "SA", 21},
      {static_cast<int>(L::Persian), "FA", 23},
      {static_cast<int>(L::Malay), "MY", 25},
      {30, "EN", 9},  // out of range
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.code + std::string(" from ") + std::to_string(c.language));
    UseLanguage(c.language);
    ViewBase* v = MakeView();
    EXPECT_EQ(v->language, "CN");  // set when the view starts, not before
    Step();
    EXPECT_EQ(v->language, c.code);
    // Checks the objects that must stay off as well as the one that comes on: for Korean, i == 3
    // holds once and all the other objects must still be inactive.
    for (int i = 0; i < kLanguageCount; ++i) EXPECT_EQ(objects_[static_cast<size_t>(i)]->ActiveSelf(), i == c.shownList) << i;
    engine::Destroy(v->GetGameObject());
    Step();
  }
}

// The view only switches objects on. It does not switch off those of other languages, so object 0
// stays visible next to the English one, and a null entry is logged without keeping the real
// object of that list from being shown.
TEST_F(ViewLanguageTest, LeavesOtherLanguagesAsTheyAreAndSkipsMissingEntries) {
  UseLanguage(static_cast<int>(L::English));
  ViewBase* v = MakeView();
  objects_[0]->SetActive(true);        // a Chinese object the designers left on
  v->_English.push_back(nullptr);      // an empty slot in the list
  Step();
  EXPECT_TRUE(objects_[0]->ActiveSelf());
  EXPECT_TRUE(objects_[9]->ActiveSelf());
  EXPECT_TRUE(log_->Contains("EN object of the view"));
}

TEST_F(ViewLanguageTest, KoreanDeviceShowsTheKoreanObjects) {
  engine::EngineOptions o;
  o.settings["lang"] = "ko_KR.UTF-8";
  Restart(o);
  StartApp();
  MgrLanguage* m = App::GetMgrLanguage();
  // In System mode the language comes from the device setting given to Restart(). This has to be
  // set before the step, because the view takes its language when it starts.
  m->type = LanguageMode::System;
  // selectLanguage is a bit mask with one bit for each language value. The OR adds Korean and
  // keeps the languages that are already selected.
  m->selectLanguage |= 1 << static_cast<int>(L::Korean);
  ViewBase* v = MakeView();
  Step();
  EXPECT_EQ(v->language, "KO");
  EXPECT_TRUE(objects_[3]->ActiveSelf());
  EXPECT_FALSE(objects_[9]->ActiveSelf());
}

// ---- The back-key stack ----

class BackKeyTest : public ViewsTest {
 protected:
  GameObject* View(const std::string& name) { return GameObject::Create(name); }
};

// Entries without an action are destroyed by the key, the latest registered first, one for each
// press. Only the third press finds the stack empty and falls through to the back type, which
// loads the level.
TEST_F(BackKeyTest, ClosesThePanelThenTheAreaThenDoesTheBackType) {
  QuitApp* quit = MakeQuitApp(QuitApp::BackType::Title);
  Ref<GameObject> area = View("Parent Area"), panel = View("Panel");
  quit->Register(area.Get(), nullptr);
  quit->Register(panel.Get(), nullptr);
  // Drops what was logged during the set-up, so that the "back" found below comes from the key
  // press.
  log_->Clear();

  PressBack();
  Step();
  EXPECT_FALSE(panel);
  EXPECT_TRUE(area);
  EXPECT_TRUE(loads_.empty());
  EXPECT_TRUE(log_->Contains("back"));

  PressBack();
  Step();
  EXPECT_FALSE(area);
  EXPECT_TRUE(loads_.empty());

  PressBack();
  EXPECT_EQ(loads_, std::vector<std::string>{"title"});
}

// The action replaces the destruction: the view is still alive after the step, although its entry
// has left the stack. Closing the view is then up to the action.
TEST_F(BackKeyTest, AnEntryWithAnActionRunsItInsteadOfDestroying) {
  QuitApp* quit = MakeQuitApp();
  Ref<GameObject> view = View("Popup");
  int closed = 0;
  quit->Register(view.Get(), [&closed] { ++closed; });
  PressBack();
  Step();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(view);
  EXPECT_TRUE(quit->_QuitEventLists.empty());
}

// Two dead entries lie above the live one: the first was destroyed a step earlier, the second is
// only marked for destruction when the handler runs. One key press must drop both without running
// their actions and still close the view below them.
TEST_F(BackKeyTest, ViewsDestroyedByOtherMeansArePrunedAndTheKeyActsBelowThem) {
  QuitApp* quit = MakeQuitApp();
  Ref<GameObject> below = View("Below"), closedByItsButton = View("Top"), pendingNow = View("Pending");
  int topActions = 0;
  quit->Register(below.Get(), nullptr);
  quit->Register(closedByItsButton.Get(), [&topActions] { ++topActions; });
  quit->Register(pendingNow.Get(), [&topActions] { ++topActions; });
  engine::Destroy(closedByItsButton.Get());
  Step();
  // Destroyed in the same frame as the key, before the handler reads it.
  engine::Destroy(pendingNow.Get());
  quit->OnBackKey();
  Step();
  EXPECT_EQ(topActions, 0);
  EXPECT_FALSE(below);
  EXPECT_TRUE(quit->_QuitEventLists.empty());
}

TEST_F(BackKeyTest, EmptyStackFollowsTheBackType) {
  using B = QuitApp::BackType;
  // Of the types tried here only Quit ends the app. The others load the level, even a value
  // outside the enum such as 7, unless an event is bound, which then runs once in place of the
  // load.
  const struct {
    const char* name;
    B type;
    bool withEvent;
    bool quits;
    std::vector<std::string> loads;
  } cases[] = {
      {"Quit ends the app", B::Quit, false, true, {}},
      {"Title loads the level", B::Title, false, false, {"title"}},
      {"Defult loads the level", B::Defult, false, false, {"title"}},
      {"an unknown value loads the level", static_cast<B>(7), false, false, {"title"}},
      {"a bound event replaces the load", B::Title, true, false, {}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new app, since a quit request or a recorded load would otherwise carry
    // over into the next case.
    Restart();
    StartApp();
    QuitApp* quit = MakeQuitApp(c.type);
    int events = 0;
    if (c.withEvent) quit->_Event.AddListener([&events] { ++events; });
    PressBack();
    EXPECT_EQ(E().QuitRequested(), c.quits);
    EXPECT_EQ(loads_, c.loads);
    EXPECT_EQ(events, c.withEvent ? 1 : 0);
  }
}

TEST_F(BackKeyTest, TheLoadUsesTheDesignersLoadType) {
  std::vector<std::string> trace;
  MgrLevel::StepTrace() = [&trace](const std::string& s) { trace.push_back(s); };
  QuitApp* quit = MakeQuitApp(QuitApp::BackType::Title);
  quit->_LoadType = LevelLoadType::Default;
  quit->LevelName = "demo_ui";  // loaded at once: a scene of the core's own, since nothing above it is linked here
  PressBack();
  Step(5);
  // The hook is static and its callback refers to the local trace, so it must be cleared before
  // the test returns. It is done ahead of the checks because a failing ASSERT leaves the function
  // at once.
  MgrLevel::StepTrace() = nullptr;
  EXPECT_EQ(loads_, std::vector<std::string>{"demo_ui"});
  ASSERT_GE(trace.size(), 2u);
  EXPECT_EQ(trace[1], "cleanup");  // the direct load: no fade before the clean-up
}

TEST_F(BackKeyTest, NoHandlerInTheSceneMeansTheKeyDoesNothing) {
  PressBack();
  Step();
  EXPECT_TRUE(loads_.empty());
  EXPECT_FALSE(E().QuitRequested());
}

// ---- The confirmation view ----

class ConfirmTest : public ViewsTest {
 protected:
  void SetUp() override {
    ViewsTest::SetUp();
    Prepare();
  }
  // Kept apart from SetUp() so that a test that restarts the app can build the same scene again,
  // with quit_ pointing to the new handler. The UI root is needed because the confirmation is
  // placed under it.
  void Prepare() {
    UseLanguage(static_cast<int>(L::English));
    MakeUiRoot();
    quit_ = MakeQuitApp(QuitApp::BackType::EXP);
  }
  // Returns null when the press opened no confirmation, so callers assert the result before they
  // use it.
  ConfirmView* OpenByBack() {
    PressBack();
    Step();  // the view starts
    return engine::FindObjectOfType<ConfirmView>();
  }
  QuitApp* quit_ = nullptr;
};

TEST_F(ConfirmTest, ExpOpensTheConfirmationOnceAndStopsTheClock) {
  ConfirmView* v = OpenByBack();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->GetGameObject()->GetTransform()->Parent()->GetGameObject()->Name(), "UI Root");
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_EQ(v->_BackLevelName, "title");
  EXPECT_EQ(v->LoadType(), LevelLoadType::LoadingCacheStreamFadeAsync);
  // The opened view has put itself on the stack as an entry. That is why the next press closes it
  // instead of reaching EXP again and opening a second one.
  EXPECT_EQ(quit_->_QuitEventLists.size(), 1u);
  EXPECT_EQ(v->language, "EN");

  // The second press closes it (it is the top of the stack) and the clock runs again.
  Ref<ConfirmView> ref(v);
  PressBack();
  // The clock is already running when the press returns, while the view itself is gone only after
  // the step.
  EXPECT_EQ(TimeScale(), 1);
  Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(engine::FindObjectsOfType<ConfirmView>().size(), 0u);
  EXPECT_TRUE(loads_.empty());
}

// This view was added from the template and not by the key, so it has no entry on the stack. The
// press therefore reaches EXP, which must neither add a second view nor register the one that is
// there.
TEST_F(ConfirmTest, AViewAlreadyInTheSceneIsNotOpenedAgain) {
  GameObject* tpl = engine::Engine::Current().Resources().LoadTemplate("Confirm/ConfirmView");
  ASSERT_NE(tpl, nullptr);
  engine::UITools::AddChild(engine::GameObject::Find("UI Root"), tpl);
  Step();
  PressBack();
  Step();
  EXPECT_EQ(engine::FindObjectsOfType<ConfirmView>().size(), 1u);
  EXPECT_TRUE(quit_->_QuitEventLists.empty());
}

// The first tap decides the outcome: "title" is loaded once if it was confirm and not at all if it
// was close, whatever the second tap hits.
TEST_F(ConfirmTest, OnlyTheFirstOfTwoQuickTapsCountsAndTheClockComesBack) {
  const struct {
    const char* name;
    bool firstIsConfirm;
    bool secondIsConfirm;
  } cases[] = {{"confirm twice", true, true}, {"confirm then close", true, false}, {"close then confirm", false, true}, {"close twice", false, false}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    StartApp();
    Prepare();
    ConfirmView* v = OpenByBack();
    ASSERT_NE(v, nullptr);
    StepSeconds(0.15);  // past the guard on its buttons
    Ref<ConfirmView> ref(v);
    Click((c.firstIsConfirm ? v->trueButton : v->closeButton).Get());
    StepSeconds(0.2);
    // The second tap comes 0.2 s after the first. At 0.3 s the view must still be there and at 0.5
    // s it must be gone, with the delay of 0.4 s in between. Had this tap restarted the delay,
    // only 0.3 s of it would have passed at the last check and the view would still be open.
    Click((c.secondIsConfirm ? v->trueButton : v->closeButton).Get());
    StepSeconds(0.1);
    EXPECT_TRUE(ref);  // 0.4 s of real time have not passed yet
    EXPECT_EQ(TimeScale(), 0);
    StepSeconds(0.2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(loads_, c.firstIsConfirm ? std::vector<std::string>{"title"} : std::vector<std::string>{});
  }
}

// The listener is bound to the QuitApp, not to the view, and before the view is opened. Confirming
// must run it once, after the closing delay, in place of the level load.
TEST_F(ConfirmTest, ConfirmRunsTheBoundEventInsteadOfLoading) {
  int events = 0;
  quit_->_Event.AddListener([&events] { ++events; });
  ConfirmView* v = OpenByBack();
  ASSERT_NE(v, nullptr);
  StepSeconds(0.15);
  Click(v->trueButton.Get());
  StepSeconds(0.5);
  EXPECT_EQ(events, 1);
  EXPECT_TRUE(loads_.empty());
}

TEST_F(ConfirmTest, BackKeyWhileClosingDoesNothingMore) {
  ConfirmView* v = OpenByBack();
  ASSERT_NE(v, nullptr);
  StepSeconds(0.15);
  Click(v->trueButton.Get());
  PressBack();  // its entry goes; the closing view ignores it
  // Still 0, unlike the press on an open confirmation, which starts the clock at once. The closing
  // that the tap began goes on undisturbed and ends with a single load.
  EXPECT_EQ(TimeScale(), 0);
  StepSeconds(0.5);
  EXPECT_EQ(loads_, std::vector<std::string>{"title"});
  EXPECT_EQ(TimeScale(), 1);
}

}  // namespace
}  // namespace game::test
