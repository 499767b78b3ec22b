/*
 * Covers the number gate from its questions to its single outcome, then the prefab manager that
 * opens it, counts wins for the review request, loads templates and destroys objects after a
 * delay. GateTest sets up a UI root and a back-key handler, because the gate attaches itself to
 * the one and registers with the other. Its Open helper steps past the short guard on the buttons,
 * and taps then go in as press and release events. Outcomes are read from two counters and from a
 * reference that turns false once the gate is destroyed.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <set>

#include "core/MgrPrefab.h"
#include "core/NumLockView.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Preferences.h"
#include "engine/platform/PlatformModule.h"
#include "engine/ui/UILabel.h"
#include "ViewsTest.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Ref;

// passed_ and cancelled_ count the callbacks. The tests check both, so an outcome reported twice
// or of the wrong kind is noticed.
class GateTest : public ViewsTest {
 protected:
  void SetUp() override {
    ViewsTest::SetUp();
    MakeUiRoot();
    quit_ = MakeQuitApp();
  }
  // Opens the gate (three-argument form unless `oneArgument`) and lets it start.
  NumLockView* Open(bool oneArgument = false) {
    MgrPrefab* p = App::GetMgrPrefab();
    auto passed = [this] { ++passed_; };
    // The one-argument form takes no cancel callback, so cancelled_ cannot rise for a gate opened
    // that way.
    gate_ = oneArgument ? p->OpenNumLockView(passed) : p->OpenNumLockView(passed, [this] { ++cancelled_; }, false);
    if (!gate_) return nullptr;
    Step();
    StepSeconds(0.15);  // past the guard on its buttons
    return gate_->GetComponent<NumLockView>();
  }
  static GameObject* Right(NumLockView* v) { return v->_Anses[static_cast<size_t>(v->RightSlot())].Get(); }
  // One slot further round than the right answer, wrapping from 2 to 0, so it is a different
  // button for each right slot.
  static GameObject* Wrong(NumLockView* v) { return v->_Anses[static_cast<size_t>((v->RightSlot() + 1) % 3)].Get(); }
  // A full tap is a press followed by a release, both within one frame.
  static void Tap(GameObject* button) {
    Press(button, true);
    Press(button, false);
  }

  QuitApp* quit_ = nullptr;
  // Turns false when the gate object is destroyed, which is how the tests see that it has closed.
  Ref<GameObject> gate_;
  int passed_ = 0;
  int cancelled_ = 0;
};

// Draws the question again on one open gate and reads back the labels, so both the numbers and
// what the player sees are checked.
TEST_F(GateTest, QuestionsOverManyDrawsStayInRangeAndHoldTheSumOnce) {
  NumLockView* v = Open();
  ASSERT_NE(v, nullptr);
  std::array<int, 3> rightPerSlot{};
  std::set<int> as, bs;
  const int draws = 3000;
  for (int i = 0; i < draws; ++i) {
    v->GenerateQuestion();
    const int a = std::stoi(v->_AddNum1->Text()), b = std::stoi(v->_AddNum2->Text());
    ASSERT_EQ(a, v->SummandA());
    // The summands run from 1 to 5 and from 1 to 4, so the sum lies between 2 and 9 and fits the
    // range the answers are drawn from.
    ASSERT_GE(a, 1);
    ASSERT_LE(a, 5);
    ASSERT_GE(b, 1);
    ASSERT_LE(b, 4);
    as.insert(a);
    bs.insert(b);
    std::set<int> shown;
    for (auto& l : v->_AnsNums) shown.insert(std::stoi(l->Text()));
    // A set drops duplicates, so three entries mean three different answers and the sum can be on
    // one button only.
    ASSERT_EQ(shown.size(), 3u) << "answers must be distinct";
    for (int s : shown) ASSERT_TRUE(s >= 1 && s <= 9);
    ASSERT_EQ(std::stoi(v->_AnsNums[static_cast<size_t>(v->RightSlot())]->Text()), a + b);
    ++rightPerSlot[static_cast<size_t>(v->RightSlot())];
  }
  // Each allowed summand has to turn up at least once, which catches a range that is cut short at
  // either end.
  EXPECT_EQ(as.size(), 5u);
  EXPECT_EQ(bs.size(), 4u);
  // Each slot should hold the right answer about 1000 times out of 3000, give or take 150.
  for (int n : rightPerSlot) EXPECT_NEAR(n, draws / 3, draws / 20);
}

TEST_F(GateTest, RandomExceptNeverGivesTheExcludedValues) {
  for (int i = 0; i < 500; ++i) {
    // The upper bound is exclusive: 1 to 4 means 1, 2 or 3, and without 2 and 3 only 1 is left.
    int v = NumLockView::RandomExcept(1, 4, 2, 3);
    ASSERT_EQ(v, 1);
    int w = NumLockView::RandomExcept(0, 3, 1);
    ASSERT_TRUE(w == 0 || w == 2);
  }
  // A range with nothing else to give does not hang.
  EXPECT_EQ(NumLockView::RandomExcept(5, 6, 5), 5);
  // From 5 up to but not including 6 there is only 5, which is also excluded. The call gives 5
  // back and logs that the range is empty.
  EXPECT_TRUE(log_->Contains("holds no value"));
}

TEST_F(GateTest, WrongAnswerShakesThenTheRightOnePassesOnAStoppedClock) {
  // Stopped before the gate opens, so its whole life, from guard to callback, has to run on real
  // time.
  engine::Time::SetTimeScale(0);
  NumLockView* v = Open();
  ASSERT_NE(v, nullptr);
  auto* anim = v->GetComponent<engine::Animator>();
  ASSERT_NE(anim, nullptr);
  GameObject* wrong = Wrong(v);
  // Taken before the tap, as the size the button must return to after the punch.
  const engine::Vector3 rest = wrong->GetTransform()->LocalScale();
  Tap(wrong);
  EXPECT_TRUE(anim->IsInState("Shake"));
  EXPECT_EQ(v->RestScale(), rest);
  StepSeconds(0.05);
  EXPECT_GT(wrong->GetTransform()->LocalScale().x, rest.x);  // the punch runs on real time
  StepSeconds(0.4);
  EXPECT_NEAR(wrong->GetTransform()->LocalScale().x, rest.x, 1e-4);
  EXPECT_EQ(v->GetState(), NumLockView::State::Open);
  // A wrong answer resolves nothing, and the gate stays open for another try.
  EXPECT_EQ(passed_ + cancelled_, 0);

  GameObject* right = Right(v);
  Ref<GameObject> rightRef(right);
  Tap(right);
  // At 0.45 s the answer has reached the question mark but the callback is still to come. By 0.55
  // s it has been called, and by 0.65 s the gate is gone.
  StepSeconds(0.45);
  EXPECT_EQ(passed_, 0);
  // Local positions can be compared because the answers and the question mark share a parent.
  const engine::Vector3 target = v->_QuePos->GetTransform()->LocalPosition();
  EXPECT_NEAR(right->GetTransform()->LocalPosition().x, target.x, 1e-3);
  EXPECT_NEAR(right->GetTransform()->LocalPosition().y, target.y, 1e-3);
  StepSeconds(0.1);
  EXPECT_EQ(passed_, 1);
  StepSeconds(0.1);
  EXPECT_FALSE(gate_);
  EXPECT_EQ(cancelled_, 0);
  EXPECT_EQ(TimeScale(), 0);  // the gate never touches the clock
}

TEST_F(GateTest, CloseCancelsAfterItsDelayAndNeverPasses) {
  NumLockView* v = Open();
  ASSERT_NE(v, nullptr);
  Press(v->_Close.Get(), true);
  // Nothing has happened at 0.35 s, and by 0.45 s the cancel callback has been called.
  StepSeconds(0.35);
  EXPECT_EQ(cancelled_, 0);
  EXPECT_TRUE(gate_);
  StepSeconds(0.1);
  EXPECT_EQ(cancelled_, 1);
  // The gate may outlive its callback by a frame, so one more step comes before the check that it
  // is gone.
  Step();
  EXPECT_FALSE(gate_);
  EXPECT_EQ(passed_, 0);
}

TEST_F(GateTest, BackKeyOnBothGateForms) {
  for (bool oneArgument : {true, false}) {
    SCOPED_TRACE(oneArgument ? "one-argument form" : "three-argument form");
    passed_ = cancelled_ = 0;
    NumLockView* v = Open(oneArgument);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(quit_->_QuitEventLists.size(), 1u);
    // The entry in the back-key list holds an action only when the caller gave a cancel callback.
    // Without one the key still closes the gate, but nobody is told.
    EXPECT_EQ(static_cast<bool>(quit_->_QuitEventLists.back().action), !oneArgument);
    PressBack();
    Step();
    EXPECT_FALSE(gate_);
    EXPECT_EQ(passed_, 0);
    EXPECT_EQ(cancelled_, oneArgument ? 0 : 1);
    // The key press is used up by the gate and must not also make the back-key handler load a
    // level.
    EXPECT_TRUE(loads_.empty());
  }
}

// A gate resolves once: success or cancel, at most once each, never both.
TEST_F(GateTest, EverySequenceResolvesOnce) {
  // The enum's name hides the fixture's Step function inside this test, so time is moved with
  // StepSeconds only.
  enum Step { RightUp, RightTap, Close, Back, WrongTap };
  // Whichever outcome starts first wins, and the later input is ignored while the gate is still
  // closing.
  const struct {
    const char* name;
    std::vector<Step> steps;
    int passed;
    int cancelled;
  } cases[] = {
      {"right answer, then close", {RightTap, Close}, 1, 0},
      {"right answer, then back key", {RightTap, Back}, 1, 0},
      {"right answer released twice", {RightTap, RightUp}, 1, 0},
      {"right answer, then a wrong one", {RightTap, WrongTap}, 1, 0},
      {"close, then back key", {Close, Back}, 0, 1},
      {"close, then the right answer", {Close, RightTap}, 0, 1},
      {"close twice", {Close, Close}, 0, 1},
      {"back key twice", {Back, Back}, 0, 1},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The engine, root object, UI root and back-key handler are all built anew, so nothing of the
    // last gate is left in the handler's list.
    Restart();
    StartApp();
    MakeUiRoot();
    quit_ = MakeQuitApp();
    passed_ = cancelled_ = 0;
    NumLockView* v = Open();
    ASSERT_NE(v, nullptr);
    GameObject* right = Right(v);
    GameObject* wrong = Wrong(v);
    GameObject* close = v->_Close.Get();
    for (Step s : c.steps) {
      // The buttons die with the gate, so their pointers must not be used once it has closed.
      if (!gate_) break;
      switch (s) {
        case RightUp: Press(right, false); break;
        case RightTap: Tap(right); break;
        case WrongTap: Tap(wrong); break;
        case Close: Press(close, true); break;
        case Back: PressBack(); break;
      }
      // A right answer takes about half a second to resolve and a close about 0.4 s, so after 0.1
      // s the next input arrives in the middle of it.
      StepSeconds(0.1);
    }
    // Longer than either outcome needs, so a late second callback would be counted.
    StepSeconds(1.5);
    EXPECT_EQ(passed_, c.passed);
    EXPECT_EQ(cancelled_, c.cancelled);
    EXPECT_FALSE(gate_);
  }
}

TEST_F(GateTest, DeferredVariantOpensItsOwnTemplate) {
  GameObject* g = App::GetMgrPrefab()->OpenNumLockView(nullptr, nullptr, true);
  ASSERT_NE(g, nullptr);
  // rfind with position 0 is a test for a prefix, so a suffix on the created object's name does
  // not matter.
  EXPECT_EQ(g->Name().rfind("DeferredPayNumLockView", 0), 0u);
  EXPECT_NE(g->GetComponent<NumLockView>(), nullptr);
  EXPECT_EQ(g->GetTransform()->Parent()->GetGameObject()->Name(), "UI Root");
}

// Looks at the templates themselves without opening a gate, so a broken reference is reported by
// name and not as a failed tap.
TEST_F(GateTest, TemplatesCarryEverythingTheGateNeeds) {
  for (const char* path : {"Lock/NumLockView", "Lock/DeferredPayNumLockView"}) {
    SCOPED_TRACE(path);
    GameObject* tpl = engine::Engine::Current().Resources().LoadTemplate(path);
    ASSERT_NE(tpl, nullptr);
    auto* v = tpl->GetComponent<NumLockView>();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->_Close && v->_AddNum1 && v->_AddNum2 && v->_QuePos);
    // RightSlot indexes both lists, so they need the same three entries.
    ASSERT_EQ(v->_Anses.size(), 3u);
    ASSERT_EQ(v->_AnsNums.size(), 3u);
    for (auto& a : v->_Anses) {
      ASSERT_TRUE(a);
      // Flying to the question mark needs both in one parent's space.
      EXPECT_EQ(a->GetTransform()->Parent(), v->_QuePos->GetTransform()->Parent());
    }
    auto* anim = tpl->GetComponent<engine::Animator>();
    ASSERT_NE(anim, nullptr);
    ASSERT_TRUE(anim->Controller());
    EXPECT_NE(anim->Controller()->Find("Shake"), nullptr);
    EXPECT_FALSE(v->_Chinese.empty());
    EXPECT_FALSE(v->_English.empty());
  }
}

// ---- Opening failures: none comes back, an error is logged, nothing is called ----

TEST_F(GateTest, NoUiRootOrAnotherNameGivesNone) {
  // The texts repeat the logged lines letter for letter, odd spelling included. A null name means
  // no root is made at all.
  const struct {
    const char* rootName;
    const char* line;
  } cases[] = {{nullptr, "scenes is no UI Root !"}, {"Canvas", "sences is UIRoot name is not UI Root !"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.line);
    Restart();
    StartApp();
    if (c.rootName) MakeUiRoot(c.rootName);
    // Cleared after the root has started, so only what the opening call logs is counted.
    log_->Clear();
    int calls = 0;
    GameObject* g = App::GetMgrPrefab()->OpenNumLockView([&calls] { ++calls; }, [&calls] { ++calls; }, false);
    EXPECT_EQ(g, nullptr);
    EXPECT_TRUE(log_->Contains(c.line));
    EXPECT_GE(log_->Count(engine::LogType::Error), 1u);
    // Time is stepped in case a callback was only put off.
    StepSeconds(1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(engine::FindObjectsOfType<NumLockView>().empty());
  }
}

// Runs the views fixture on assets without gate templates, so opening a gate fails at loading
// although the UI root is there.
class MissingGateTemplateTest : public ViewsTest {
 protected:
  void Configure(engine::EngineOptions& o) override {
    // Assets holding only a bare root template: no gate templates.
    if (!assets_) {
      assets_ = std::make_unique<engine::test::TempDir>();
      std::filesystem::create_directories(assets_->Path() / "Resources");
      std::ofstream(assets_->Path() / "Resources" / "App.json")
          << R"({"object": {"name": "App", "components": [{"type": "App"}],
                "children": [{"name": "MgrData", "components": [{"type": "MgrData"}]},
                             {"name": "MgrLanguage", "components": [{"type": "MgrLanguage"}]}]}})";
    }
    // The temporary directory is the only root. Adding the source assets here would bring the gate
    // templates back.
    o.assetRoots = {assets_->Path().string()};
  }
  std::unique_ptr<engine::test::TempDir> assets_;
};

TEST_F(MissingGateTemplateTest, CallersSeeNoneAndTreatItAsClosed) {
  MakeUiRoot();
  MakeQuitApp();
  // A caller that stops the clock for its gate.
  engine::Time::SetTimeScale(0);
  int calls = 0;
  GameObject* g = App::GetMgrPrefab()->OpenNumLockView([&calls] { ++calls; }, [&calls] { ++calls; }, false);
  // No callback will follow a failed opening, so the caller has to start the clock again on seeing
  // null.
  if (!g) engine::Time::SetTimeScale(1);
  EXPECT_EQ(g, nullptr);
  EXPECT_TRUE(log_->Contains("the gate template \"Lock/NumLockView\" is missing"));
  EXPECT_EQ(log_->Count(engine::LogType::Error), 1u);
  StepSeconds(1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(TimeScale(), 1);
  // A failed opening must leave no entry behind, or the back key would go to a gate that does not
  // exist.
  EXPECT_TRUE(QuitApp::Find()->_QuitEventLists.empty());
}

// ---- The review count, loaders and delayed destruction ----

class PrefabManagerTest : public ViewsTest {};

// Plays 20 wins in each edition from 0 to 6 and notes at which of them a store request was made.
TEST_F(PrefabManagerTest, RequestsAtWinsOneFourSevenTenThirteenSixteenInGoogleEditionsOnly) {
  const std::vector<int> expectedWins = {1, 4, 7, 10, 13, 16};
  for (int edition = 0; edition <= 6; ++edition) {
    SCOPED_TRACE("edition " + std::to_string(edition));
    Restart();
    StartApp();
    // Clearing the stored count makes each edition start from the first win and not from where the
    // last one ended.
    engine::Engine::Current().Preferences().DeleteKey("GoogleRateNum");  // a fresh installation
    auto type = static_cast<ExportType>(edition);
    App::Instance()->_ExportType = type;
    const bool google = type == ExportType::GoogleFree || type == ExportType::GooglePaid;
    auto& review = engine::Engine::Current().Platform()->Review();
    std::vector<int> requestedAt;
    size_t created = 0;
    for (int win = 1; win <= 20; ++win) {
      int before = review.RequestCount();
      log_->Clear();
      App::GetMgrPrefab()->CountWinForReview();
      if (review.RequestCount() > before) requestedAt.push_back(win);
      // Adds 1 when the line was logged during this win. The log is cleared before each win, so
      // none is counted twice.
      created += log_->Contains("CreatReviewView");
      Step(3);
    }
    EXPECT_EQ(requestedAt, google ? expectedWins : std::vector<int>{});
    // The review step is reached at the same six wins in each edition, and only the Google ones
    // pass it on to the store.
    EXPECT_EQ(created, expectedWins.size());
    // The count stands at 17 after 20 wins, so it stops rising and no request comes after win 16.
    // The stored value has to agree with it.
    EXPECT_EQ(MgrPrefab::GetReviewCount(), 17);
    EXPECT_EQ(engine::Engine::Current().Preferences().GetInt("GoogleRateNum"), 17);
  }
}

TEST_F(PrefabManagerTest, TheFlowLogsHowTheStoreAnswered) {
  using E = engine::ReviewErrorCode;
  const struct {
    E request;
    E launch;
    bool success;
    const char* line;
  } cases[] = {{E::PlayStoreNotFound, E::NoError, true, "requestFlowOperation open url "},
               {E::NoError, E::ErrorUnknown, true, "launchFlowOperation open url "},
               {E::NoError, E::NoError, true, "review is successful !"},
               {E::NoError, E::NoError, false, "Open URL over !"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.line);
    Restart();
    StartApp();
    App::Instance()->_ExportType = ExportType::GooglePaid;
    // The store's answers have to be in place before the request is made. In order they are the
    // request result, the launch result and the success flag.
    engine::Engine::Current().Platform()->Review().SetAnswers({c.request, c.launch, c.success});
    log_->Clear();
    App::GetMgrPrefab()->RequestInAppReview();
    EXPECT_TRUE(log_->Contains("start: in app review"));
    Step(5);
    EXPECT_TRUE(log_->Contains(c.line));
    // The launch is tried only when the request went well, so a failed request leaves the count at
    // 0.
    EXPECT_EQ(engine::Engine::Current().Platform()->Review().LaunchCount(), c.request == E::NoError ? 1 : 0);
  }
}

// ---- Template loaders ----

TEST_F(PrefabManagerTest, LoadersCreateFromResourcesOrArchivesAndIgnoreOtherSources) {
  // The last row casts 7 to a source the loaders do not handle. Neither loader may call back for
  // it.
  const struct {
    const char* name;
    PrefabSource source;
    bool created;
  } cases[] = {{"built-in", PrefabSource::Resources, true},
               {"archive", PrefabSource::Bundle, true},
               {"auto (built-in build)", PrefabSource::Auto, true},
               {"unknown source", static_cast<PrefabSource>(7), false}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    StartApp();
    Step();  // the archive manager settles its location when it starts
    auto* parent = GameObject::Create("Holder");
    // Read in the callback: the gesture root's copy may leave again (one gesture root per run).
    bool made = false, underParent = false;
    engine::Vector3 position;
    bool prototype = false, asset = false;
    // One loader creates an object under the parent at the given position, and the other hands
    // over the template itself, which the prototype flag shows.
    App::GetMgrPrefab()->CreatePrefab(parent, "FingerGestures", {1, 2, 0}, [&](GameObject* go) {
      made = true;
      underParent = go->GetTransform()->Parent() == parent->GetTransform();
      position = go->GetTransform()->LocalPosition();
    }, c.source);
    App::GetMgrPrefab()->LoadPrefabAsset("FingerGestures", [&](GameObject* go) {
      asset = true;
      prototype = go->IsPrototype();
    }, c.source);
    Step(10);
    EXPECT_EQ(made, c.created);
    EXPECT_EQ(asset, c.created);
    // The values below are set only inside the callbacks, so there is nothing to check for a
    // source that creates nothing.
    if (!made) continue;
    EXPECT_TRUE(underParent);
    EXPECT_EQ(position, (engine::Vector3{1, 2, 0}));
    EXPECT_TRUE(prototype);
  }
  // A missing template: no object and no call.
  int calls = 0;
  App::GetMgrPrefab()->CreatePrefab(nullptr, "NoSuchTemplate", [&calls](GameObject*) { ++calls; }, PrefabSource::Resources);
  Step(3);
  EXPECT_EQ(calls, 0);
}

// ---- Delayed destruction ----

TEST_F(PrefabManagerTest, DestroyAfterCountsGameTime) {
  // A delay of 0 destroys the object within the first step. A delay of 0.5 s leaves it alive at
  // 0.45 s and gone by 0.55 s, and on a stopped clock it is still there after 2 s.
  const struct {
    float seconds;
    bool clockStopped;
    double stepFor;
    bool alive;
  } cases[] = {{0, false, 0, false}, {0.5f, false, 0.45, true}, {0.5f, false, 0.55, false}, {0.5f, true, 2.0, true}};
  for (auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.seconds) + (c.clockStopped ? " stopped" : ""));
    Restart();
    StartApp();
    engine::Time::SetTimeScale(c.clockStopped ? 0 : 1);
    // Held as a Ref so that its destruction can be seen as false after the steps.
    Ref<GameObject> go = GameObject::Create("Page");
    App::GetMgrPrefab()->DestroyAfter(go.Get(), c.seconds);
    Step();
    StepSeconds(c.stepFor);
    EXPECT_EQ(static_cast<bool>(go), c.alive);
  }
}

}  // namespace
}  // namespace game::test
