// The rating prompts: each counter's rule per edition, the stars and choices shown, the gate in
// front of every store link, the character's clock handling and views destroyed under their timers.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "ParentTest.h"
#include "core/MgrTool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/FingerGestures.h"
#include "engine/io/Preferences.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UITools.h"
#include "frontend/rating/AppleRateView.h"
#include "frontend/rating/Rate.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Ref;
// Exercises four rating prompts: a popup that appears after several starts, an automatic store
// request on every fifth start, a page with an OK button, and an animated character that can be
// tapped. Each test plays game starts by placing a template, stepping the engine and destroying
// the object, while the counters in the preferences carry over from one start to the next. Reset
// does not clear those counters, so tests delete or write the keys they depend on. Results are
// read from the counters, the opened URLs and the log.
constexpr int kChinese = 0, kChineseTr = 1, kEnglish = 9;

class RatingTest : public ParentTest {
 protected:
  // Searches inactive children too, since a prompt may sit on a child of the template or on an
  // object that is switched off.
  template <class T> T* Place(const char* name) {
    GameObject* go = engine::UITools::AddChild(uiRoot_, engine::Resources::Get().LoadTemplate(name));
    return go ? go->GetComponentInChildren<T>(true) : nullptr;
  }
  // One start of the popup: placed, started, checked by `check`, then gone with its scene.
  template <class F> void VisitCenterRate(F check) {
    CenterRate* c = Place<CenterRate>("Rating/CenterRate");
    ASSERT_NE(c, nullptr);
    Step();
    check(c);
    engine::Destroy(c->GetGameObject());
    Step();
  }
  size_t LogCount(const std::string& part) const {
    size_t n = 0;
    for (auto& l : log_->Lines()) n += l.message.find(part) != std::string::npos;
    return n;
  }
  // Tells a counter that was never written from one that holds a value, which a read with a
  // default cannot do by itself.
  static bool Has(const char* key) { return engine::Preferences::Get().HasKey(key); }
  // INT_MIN stands for "no such key", so an expected INT_MIN means that nothing has been stored.
  static int Int(const char* key) { return engine::Preferences::Get().GetInt(key, INT_MIN); }
};

TEST_F(RatingTest, CenterRateShowsOnTheFourthStartAndElevenStartsAfterAnAnswer) {
  struct Case {
    ExportType edition;
    int badge;  // -1: the popup never shows
  };
  for (Case c : {Case{ExportType::AmazonFree, 1}, Case{ExportType::HuaWeiPaid, 2}, Case{ExportType::GoogleFree, -1},
                 Case{ExportType::ApplePay, -1}}) {
    SCOPED_TRACE(static_cast<int>(c.edition));
    Reset();
    // Starts are counted from here, so a counter left by the previous edition would shift the
    // expected numbers.
    engine::Preferences::Get().DeleteKey("CenterRateInterval");
    Edition(c.edition, false);
    UseLanguage(kEnglish);
    std::vector<int> shownAt;
    for (int start = 1; start <= 15; ++start) {
      VisitCenterRate([&](CenterRate* r) {
        if (!r->_All->ActiveSelf()) return;
        shownAt.push_back(start);
        // Exactly one of the three platform badges may be on. With badge 1, slots 0 and 2 must be
        // off; with -1 no slot matches, though such editions never get this far.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(r->_Platforms[static_cast<size_t>(i)]->ActiveSelf(), i == c.badge);
        if (start == 4) {
          // The buttons come alive 1 s after the popup, so an earlier click would not count. The
          // popup is destroyed right after this, so the answer has to be stored at the click.
          StepSeconds(1.05);
          Click(r->_Late.Get());
        }
      });
    }
    if (c.badge < 0) {
      EXPECT_TRUE(shownAt.empty());
      EXPECT_FALSE(Has("CenterRateInterval")) << "the counter is not touched";
    } else {
      // The answer at start 4 silences starts 5 to 14, and start 15 is the eleventh after it.
      // Start 15 is left unanswered, but the loop ends there.
      EXPECT_EQ(shownAt, (std::vector<int>{4, 15}));
    }
  }
}

TEST_F(RatingTest, CenterRateTextsFollowTheLanguage) {
  Edition(ExportType::AmazonPaid, false);
  // With 3 stored the popup shows on the very next start. It is never answered here, so it shows
  // again for the second and third language without the counter being rewritten.
  rating::WriteCounter("CenterRateInterval", 3);
  for (int language : {kChinese, kChineseTr, kEnglish}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    VisitCenterRate([&](CenterRate* r) {
      ASSERT_TRUE(r->_All->ActiveSelf());
      for (auto* list : {&r->_Chinese, &r->_ChineseTr, &r->_English}) {
        // Compares addresses to find the list that belongs to the language; its texts must all be
        // on and those of the other two lists all off.
        const bool mine = list == (language == kChinese ? &r->_Chinese : language == kChineseTr ? &r->_ChineseTr : &r->_English);
        for (auto& t : *list) EXPECT_EQ(t->ActiveSelf(), mine);
      }
    });
  }
}

TEST_F(RatingTest, CenterRateOkWaitsForAPassedGateAndAnswersOnce) {
  for (bool kidLock : {false, true}) {
    SCOPED_TRACE(kidLock);
    Reset();
    Edition(ExportType::HuaWeiFree, kidLock);
    // A value past the first showing; an unanswered popup keeps coming back.
    rating::WriteCounter("CenterRateInterval", 5);
    CenterRate* r = Place<CenterRate>("Rating/CenterRate");
    Step();
    // Refers to the visible part of the popup, which outlives a cancelled gate and disappears only
    // after a real answer.
    Ref<GameObject> popup(r->_All.Get());
    ASSERT_TRUE(popup->ActiveSelf());
    Click(r->_OK.Get());
    Step();
    EXPECT_EQ(Gate(), nullptr) << "the buttons come alive 1 s after the popup";
    EXPECT_TRUE(Opened().empty());
    StepSeconds(1);
    Click(r->_OK.Get());
    Step();
    if (kidLock) {
      NumLockView* first = Gate();
      ASSERT_NE(first, nullptr);
      EXPECT_TRUE(popup) << "the popup stays up while the gate asks";
      first->Cancel();
      Step();
      EXPECT_TRUE(popup);
      // Each press opens a gate of its own; pass both: only the first answer counts.
      Click(r->_OK.Get());
      Step();
      Click(r->_OK.Get());
      Step();
      // PassGate is not used because two gates are up at once; both are collected first and then
      // answered in turn.
      auto gates = engine::FindObjectsOfType<NumLockView>();
      ASSERT_EQ(gates.size(), 2u);
      for (NumLockView* g : gates) {
        // RightSlot gives the index of the correct answer, so the loop solves the puzzle whatever
        // it asks.
        GameObject* right = g->_Anses[static_cast<size_t>(g->RightSlot())].Get();
        Press(right, true);
        Press(right, false);
      }
      StepSeconds(0.8);
    }
    // Holds with the kid lock too: two gates were passed, yet the second must neither open the
    // page again nor count as another answer.
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0], "https://store.invalid/rate/HuaWeiFree");
    EXPECT_EQ(Int("CenterRateInterval"), CenterRate::kAnswered);
    Step();
    EXPECT_FALSE(popup);
  }
}

TEST_F(RatingTest, UnusableStoredCountersStartFromTheBeginning) {
  struct Case {
    const char* key;
    nlohmann::json stored;
    int expected;
  };
  // Each key has its own floor. CenterRateInterval may go below zero, as the answered state needs
  // a long wait, so -7 is kept but -1000 is not. GoogleRateInAppNum falls back to 0 for any
  // negative, and the two visit counters begin at 1, so a stored 0 reads as 1. INT_MAX is refused
  // where tested, since counting one further would overflow.
  const Case cases[] = {
      {"CenterRateInterval", "garbage", 0}, {"CenterRateInterval", 2.5, 0}, {"CenterRateInterval", INT_MAX, 0},
      {"CenterRateInterval", -1000, 0},     {"CenterRateInterval", -7, -7}, {"GoogleRateInAppNum", "x", 0},
      {"GoogleRateInAppNum", -3, 0},        {"GoogleRateInAppNum", INT_MAX, 0}, {"GoogleNum", "x", 1},
      {"GoogleNum", 0, 1},                  {"AppleNum", true, 1},          {"AppleNum", 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.stored.dump());
    engine::Preferences& p = engine::Preferences::Get();
    // Each value is stored in its own kind to provoke a type mismatch on reading. The float test
    // must precede the last branch, where get<int> would turn 2.5 into a valid 2. A boolean is
    // written as the text "true".
    if (c.stored.is_string()) p.SetString(c.key, c.stored.get<std::string>());
    else if (c.stored.is_number_float()) p.SetFloat(c.key, c.stored.get<float>());
    else if (c.stored.is_boolean()) p.SetString(c.key, "true");
    else p.SetInt(c.key, c.stored.get<int>());
    // Copied into a std::string so that the comparisons below compare text and not pointers.
    const std::string k = c.key;
    const int got = k == "CenterRateInterval"   ? CenterRate::GetCenterRateInterval()
                    : k == "GoogleRateInAppNum" ? GoogleRateInApp::GetGoogleRateInAppNum()
                    : k == "GoogleNum"          ? AppleRateView::GetGoogleNum()
                                                : AppleRateView::GetAppleNum();
    EXPECT_EQ(got, c.expected);
  }
  // A corrupt visit counter: the popup treats it as a first visit and stores 1.
  Edition(ExportType::AmazonFree, false);
  engine::Preferences::Get().SetString("CenterRateInterval", "{broken");
  VisitCenterRate([](CenterRate* r) { EXPECT_FALSE(r->_All->ActiveSelf()); });
  EXPECT_EQ(Int("CenterRateInterval"), 1);
}

TEST_F(RatingTest, GoogleRateInAppAsksOnEveryFifthStartAndOnlyGoogleAsksTheStore) {
  for (ExportType e : {ExportType::GoogleFree, ExportType::AmazonFree}) {
    SCOPED_TRACE(static_cast<int>(e));
    Reset();
    engine::Preferences::Get().DeleteKey("GoogleRateInAppNum");
    Edition(e, true);  // the automatic request is never gated
    log_->Clear();
    // Eleven starts find the counter at 0 to 10, and the multiples of five among them, 0, 5 and
    // 10, give the three requests expected below. The counter ends at 11.
    for (int start = 0; start < 11; ++start) {
      GameObject* go = GameObject::Create("RateInApp");
      go->AddComponent<GoogleRateInApp>();
      Step();
      engine::Destroy(go);
    }
    StepSeconds(0.5);
    EXPECT_EQ(Int("GoogleRateInAppNum"), 11);
    EXPECT_EQ(LogCount("open google rate inApp"), 3u);
    EXPECT_TRUE(log_->Contains("GoogleRateInAppNum : 10"));
    // Both editions count and announce the request, but only the Google one goes on to the store.
    EXPECT_EQ(LogCount("start: in app review"), e == ExportType::GoogleFree ? 3u : 0u);
    EXPECT_EQ(Gate(), nullptr);
  }
}

TEST_F(RatingTest, RateOkOpensTheEditionsPageOncePerHalfSecondBehindTheGate) {
  for (bool kidLock : {false, true}) {
    SCOPED_TRACE(kidLock);
    Reset();
    Edition(ExportType::AmazonPaid, kidLock);
    UseLanguage(kChinese);
    Rate* r = Place<Rate>("Rating/Rate");
    Step();
    EXPECT_TRUE(r->_Chinese->ActiveSelf());
    EXPECT_FALSE(r->_English->ActiveSelf());
    Click(r->OK.Get());
    // Arrives within the half second after the first click and must be ignored. Unlike the popup,
    // this view therefore shows a single gate here even after two presses.
    Click(r->OK.Get());
    Step();
    if (kidLock) {
      EXPECT_EQ(engine::FindObjectsOfType<NumLockView>().size(), 1u);
      EXPECT_TRUE(Opened().empty());
      PassGate();
    }
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0], "https://store.invalid/rate/AmazonPaid");
  }
}

// Adds visits to the character's scene. The view component sits one level below the placed
// template root, so showing, hiding and leaving all concern its parent.
class RateCharacterTest : public RatingTest {
 protected:
  AppleRateView* Visit() {
    view_ = Place<AppleRateView>("Rating/AppleRateView");
    Step();
    return view_.Get();
  }
  void Leave() {
    // Destroys the parent to take the whole template away. The check allows Leave to be called
    // when the view is already gone.
    if (view_) engine::Destroy(view_->GetTransform()->Parent()->GetGameObject());
    Step();
  }
  void TapCharacter(AppleRateView* v) { Click(v->_SkeAni->GetGameObject()); }
  Ref<AppleRateView> view_;
};

TEST_F(RateCharacterTest, ThreeTapsOverThreeVisitsAndTheCharacterIsGone) {
  struct Case {
    ExportType edition;
    const char* key;  // none: never shown
  };
  for (Case c : {Case{ExportType::GoogleFree, "GoogleNum"}, Case{ExportType::ApplePay, "AppleNum"},
                 Case{ExportType::AmazonFree, nullptr}, Case{ExportType::HuaWeiFree, nullptr}}) {
    SCOPED_TRACE(static_cast<int>(c.edition));
    Reset();
    engine::Preferences::Get().DeleteKey("GoogleNum");
    engine::Preferences::Get().DeleteKey("AppleNum");
    Edition(c.edition, false);
    log_->Clear();
    for (int visit = 1; visit <= 4; ++visit) {
      AppleRateView* v = Visit();
      ASSERT_NE(v, nullptr);
      const bool shown = v->GetTransform()->Parent()->GetGameObject()->ActiveSelf();
      EXPECT_EQ(shown, c.key != nullptr && visit <= 3) << "visit " << visit;
      if (shown) {
        TapCharacter(v);
        TapCharacter(v);  // a second tap in the same visit does nothing
        EXPECT_EQ(v->_SkeAni->GetAnimationState()->GetCurrent(0)->AnimationName(), v->AnimationPrefix() + "click");
        StepSeconds(0.45);
        // At 0.45 s the request is still pending, so the old value stands: no key on the first
        // visit, then 2 and 3. At 0.55 s it has run and stored visit + 1.
        EXPECT_EQ(Int(c.key), visit == 1 ? INT_MIN : visit) << "the request waits 0.5 s";
        StepSeconds(0.1);
        EXPECT_EQ(Int(c.key), visit + 1);
      }
      Leave();
    }
    // The third visit stores 4, and with 4 stored the fourth visit hides the character.
    if (c.key) EXPECT_EQ(Int(c.key), 4);
    // The Apple edition counts its taps in the same way but does not produce this log line.
    EXPECT_EQ(LogCount("start: in app review"), c.edition == ExportType::GoogleFree ? 3u : 0u);
  }
}

TEST_F(RateCharacterTest, WithTheKidLockTheClockStopsOnlyWhileAGateIsUpAndAlwaysComesBack) {
  enum class Path { Pass, Cancel, BackKey, NoGate, LeaveScene };
  for (Path path : {Path::Pass, Path::Cancel, Path::BackKey, Path::NoGate, Path::LeaveScene}) {
    SCOPED_TRACE(static_cast<int>(path));
    Reset();
    engine::Preferences::Get().DeleteKey("GoogleNum");
    Edition(ExportType::GooglePaid, true);
    log_->Clear();
    // Renamed before the visit, so that the gate fails to open when the tap asks for it. The clock
    // must then not be left stopped waiting for an answer that cannot come.
    if (path == Path::NoGate) uiRoot_->SetName("Another Root");  // the gate has nowhere to open
    AppleRateView* v = Visit();
    ASSERT_NE(v, nullptr);
    auto* gestures = engine::FingerGestures::Instance();
    ASSERT_NE(gestures, nullptr);
    TapCharacter(v);
    StepSeconds(0.55);
    NumLockView* g = Gate();
    if (path == Path::NoGate) {
      EXPECT_EQ(g, nullptr);
    } else {
      ASSERT_NE(g, nullptr);
      EXPECT_EQ(TimeScale(), 0);
      EXPECT_FALSE(gestures->Enabled());
      EXPECT_TRUE(v->GateOpen());
    }
    switch (path) {
      case Path::Pass: PassGate(); break;
      case Path::Cancel: g->Cancel(); Step(); break;
      case Path::BackKey: PressBack(); Step(); break;
      case Path::NoGate: break;
      case Path::LeaveScene:
        // The gate goes first and without an answer, then the character, so nothing but their
        // destruction can restart the clock and re-enable the gestures.
        engine::Destroy(g->GetGameObject());
        Leave();
        break;
    }
    StepSeconds(0.5);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_TRUE(gestures->Enabled());
    // Only a passed gate counts as a rating. The other paths leave the key unwritten, so the
    // character will appear again on the next visit.
    EXPECT_EQ(Int("GoogleNum"), path == Path::Pass ? 2 : INT_MIN);
    EXPECT_EQ(LogCount("start: in app review"), path == Path::Pass ? 1u : 0u);
  }
}

TEST_F(RateCharacterTest, ACharacterGoneBeforeItsRequestAsksForNothing) {
  Edition(ExportType::GoogleFree, false);
  AppleRateView* v = Visit();
  TapCharacter(v);
  // The request is due at 0.5 s, so the character leaves with 0.3 s still to go and its timer must
  // go with it.
  StepSeconds(0.2);
  Leave();
  StepSeconds(1);
  EXPECT_FALSE(Has("GoogleNum"));
  EXPECT_EQ(LogCount("start: in app review"), 0u);
}

TEST_F(RateCharacterTest, EverySetPlaysOnceBeforeAnyRepeatsAndIdlesFiveToTenSeconds) {
  Edition(ExportType::GoogleFree, false);
  AppleRateView* v = Visit();
  ASSERT_NE(v, nullptr);
  std::set<int> round;
  for (int i = 0; i < 5; ++i) round.insert(v->PickSet());  // the current set was taken at start
  // Five picks plus the set taken at start must give six different values. That works only if
  // PickSet leaves aniType alone; had it switched to the last pick, the size would be 5.
  round.insert(static_cast<int>(v->aniType));
  EXPECT_EQ(round.size(), 6u);
  std::set<int> next;
  // The first six are used up, so these picks must deal out a complete new round, again without a
  // repeat.
  for (int i = 0; i < 6; ++i) next.insert(v->PickSet());
  EXPECT_EQ(next.size(), 6u);
  // The loop: start, then idle for 5 to 10 s.
  StepSeconds(1);
  // After 1 s the start animation is over, and as an idle lasts at least 5 s it cannot have ended
  // yet.
  const std::string idle = v->AnimationPrefix() + "idle";
  EXPECT_EQ(v->_SkeAni->GetAnimationState()->GetCurrent(0)->AnimationName(), idle);
  EXPECT_GE(v->IdleTime(), 5);
  EXPECT_LE(v->IdleTime(), 10);
}

TEST_F(RateCharacterTest, AnUnsupportedCornerIsLoggedAndTheCharacterStaysPut) {
  Edition(ExportType::GoogleFree, false);
  AppleRateView* v = Place<AppleRateView>("Rating/AppleRateView");
  // Changed before the first step, because the view looks at the anchor when it starts. Visit
  // would step at once, so the view is placed directly.
  v->GetTransform()->Parent()->GetGameObject()->GetComponent<engine::UIAnchor>()->side = engine::UIAnchorSide::Left;
  const engine::Vector3 before = v->_SkeAni->GetTransform()->LocalPosition();
  Step();
  EXPECT_TRUE(log_->Contains("暂时不支持其他适配位置，仅支持top,topRight"));
  EXPECT_EQ(v->_SkeAni->GetTransform()->LocalPosition(), before);
}

}  // namespace
}  // namespace game::test
