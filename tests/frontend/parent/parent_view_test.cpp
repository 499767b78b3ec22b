// The parent view: which buttons show per edition and language, where each link goes, the gate in
// front of every link when the build asks for it, and a view that ignores everything once closing.
#include <gtest/gtest.h>

#include "ParentTest.h"
#include "core/MgrData.h"
#include "core/GetAppstore.h"
#include "engine/core/Transform.h"
#include "engine/input/FingerGestures.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/UILabel.h"
#include "frontend/parent/ParentButton.h"
#include "frontend/parent/ParentInterface.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Ref;
using Button = ParentInterface::Button;
// Drives the parent view inside a running test engine. A test picks the edition and language,
// opens the view through a corner button, clicks widgets, steps the clock and then reads the list
// of URLs the platform was asked to open. Timing carries most of the meaning: a press starts an
// opener that fires after 0.6 s, and until then the view ignores further presses, so the step
// lengths are chosen to land just before or just after such a delay. With the kid lock on, the
// opener brings up a gate instead of the page, and the page follows only once the gate is passed.
constexpr int kChinese = 0, kChineseTr = 1, kEnglish = 9, kJapanese = 2;

class ParentViewTest : public ParentTest {
 protected:
  // Opens the parent view the way the corner button does and lets it arm.
  ParentInterface* OpenView() {
    // OpenPanel is called directly because OnClick does nothing during the button's first second;
    // going through it would cost every test that wait.
    auto* b = GameObject::Create("Corner")->AddComponent<ParentButton>();
    view_ = b->OpenPanel("ParentInterface");
    if (!view_) return nullptr;
    StepSeconds(0.55);
    return view_->GetComponent<ParentInterface>();
  }
  // Terms and privacy go through their Target methods because the object that takes the tap
  // depends on the layout; in portrait it is the button itself. The null at the end covers a value
  // outside the enum, which the caller must check for.
  static GameObject* ButtonOf(ParentInterface* v, Button b) {
    switch (b) {
      case Button::Rate: return v->_Rate.Get();
      case Button::Contact: return v->_ContactUs.Get();
      case Button::Terms: return v->TermsTarget();
      case Button::Privacy: return v->PrivacyTarget();
      case Button::Complaint: return v->_ReportComplain.Get();
      case Button::FilingRecord: return v->_ICP->GetGameObject();
      case Button::Close: return v->_Close.Get();
    }
    return nullptr;
  }
  // Turns false once the view's object is destroyed, so tests can ask whether the view is gone
  // without touching a dead pointer.
  Ref<GameObject> view_;
};

TEST_F(ParentViewTest, EachButtonOpensItsConfiguredPageBehindTheGateWhenAsked) {
  struct Case {
    const char* name;
    ExportType edition;
    int language;
    Button button;
    std::string path;  // after the server base, or a full store link
  };
  // The rows fix how a page is chosen. Only language 0 leads to /cn/; traditional Chinese (1) and
  // Japanese (2) go to /intl/ like English. The Huawei privacy page ignores the language: even
  // English (9) expects /cn/privacy-huawei. Rate links depend on the edition alone and are full
  // store links.
  const Case cases[] = {
      {"rate, Google free", ExportType::GoogleFree, kEnglish, Button::Rate, "https://store.invalid/rate/GoogleFree"},
      {"rate, Amazon paid", ExportType::AmazonPaid, kChinese, Button::Rate, "https://store.invalid/rate/AmazonPaid"},
      {"rate, Apple", ExportType::ApplePay, kEnglish, Button::Rate, "https://store.invalid/rate/ApplePay"},
      {"contact, Chinese", ExportType::GoogleFree, kChinese, Button::Contact, "/cn/contact/"},
      {"contact, traditional Chinese is international", ExportType::GoogleFree, kChineseTr, Button::Contact, "/intl/contact/"},
      {"terms, Chinese", ExportType::AmazonFree, kChinese, Button::Terms, "/cn/terms/"},
      {"terms, traditional Chinese", ExportType::AmazonFree, kChineseTr, Button::Terms, "/intl/terms/"},
      {"terms, Japanese (English button)", ExportType::AmazonFree, kJapanese, Button::Terms, "/intl/terms/"},
      {"privacy, English", ExportType::GooglePaid, kEnglish, Button::Privacy, "/intl/privacy/"},
      {"privacy, Chinese", ExportType::ApplePay, kChinese, Button::Privacy, "/cn/privacy/"},
      {"privacy, Huawei paid in Chinese", ExportType::HuaWeiPaid, kChinese, Button::Privacy, "/cn/privacy-huawei"},
      {"privacy, Huawei free in English", ExportType::HuaWeiFree, kEnglish, Button::Privacy, "/cn/privacy-huawei"},
      {"complaint, Huawei free in Chinese", ExportType::HuaWeiFree, kChinese, Button::Complaint, "/cn/contact/"},
  };
  // The whole table runs once without and once with the gate. Each round must begin with Reset,
  // since the check for exactly one opened page needs an empty list.
  for (bool kidLock : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (kidLock ? ", kid lock" : ""));
      Reset();
      Edition(c.edition, kidLock);
      UseLanguage(c.language);
      ParentInterface* v = OpenView();
      ASSERT_NE(v, nullptr);
      GameObject* b = ButtonOf(v, c.button);
      ASSERT_NE(b, nullptr);
      ASSERT_TRUE(b->ActiveInHierarchy());
      Click(b);
      StepSeconds(0.5);
      EXPECT_TRUE(Opened().empty()) << "the opener waits 0.6 s";
      EXPECT_EQ(Gate(), nullptr);
      // 0.5 + 0.15 = 0.65 s since the click, just past the 0.6 s delay. Together with the checks
      // at 0.5 s this pins the delay from both sides.
      StepSeconds(0.15);
      // Searching with rfind from position 0 can match only at the start, so this is a "starts
      // with" test. A store link is kept whole, while "/cn/terms/" becomes Base() + "/cn/terms/".
      const std::string want = c.path.rfind("https://", 0) == 0 ? c.path : Base() + c.path;
      if (kidLock) {
        EXPECT_TRUE(Opened().empty()) << "nothing opens before the gate is passed";
        PassGate();
      }
      ASSERT_EQ(Opened().size(), 1u);
      EXPECT_EQ(Opened()[0], want);
      EXPECT_TRUE(view_) << "the view stays open";
    }
  }
}

TEST_F(ParentViewTest, OpenedPagesAreServedByTheConfiguredSite) {
  Edition(ExportType::GoogleFree, false);
  UseLanguage(kEnglish);
  ParentInterface* v = OpenView();
  ASSERT_NE(v, nullptr);
  for (Button b : {Button::Contact, Button::Terms, Button::Privacy}) {
    Click(ButtonOf(v, b));
    // Outlasts the 0.6 s opener, so the view accepts the next click; with a shorter step the
    // following button would be ignored and fewer than three pages would open.
    StepSeconds(0.7);
  }
  ASSERT_EQ(Opened().size(), 3u);
  httplib::Client client("127.0.0.1", port_);
  for (const std::string& url : Opened()) {
    SCOPED_TRACE(url);
    // Must hold before the next line cuts Base().size() characters off the front; the client
    // already knows the host and wants only the path.
    ASSERT_EQ(url.rfind(Base(), 0), 0u);
    auto res = client.Get(url.substr(Base().size()));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_NE(res->body.find("/intl/"), std::string::npos);
  }
}

TEST_F(ParentViewTest, ComplaintAndFilingRecordShowOnlyWhereTheRulesAskForThem) {
  struct Case {
    const char* name;
    ExportType edition;
    int language;
    std::string storeCountry;
    std::string stored;
    bool complaint;
    bool filing;
  };
  // The complaint needs Huawei free and language 0. The filing record needs a stored number and
  // either that same pair or an Apple edition with a Chinese store: "CHN" shows it even in
  // English, while "US" hides it even in Chinese. A store country of "CN" does not help Huawei
  // free in traditional Chinese or Google free.
  const Case cases[] = {
      {"Huawei free, Chinese", ExportType::HuaWeiFree, kChinese, "", "京ICP备00000001号", true, true},
      {"Huawei free, traditional Chinese", ExportType::HuaWeiFree, kChineseTr, "CN", "京ICP备00000001号", false, false},
      {"Huawei paid, Chinese", ExportType::HuaWeiPaid, kChinese, "", "京ICP备00000001号", false, false},
      {"Apple, Chinese store, English", ExportType::ApplePay, kEnglish, "CHN", "京ICP备00000001号", false, true},
      {"Apple, US store, Chinese", ExportType::ApplePay, kChinese, "US", "京ICP备00000001号", false, false},
      {"Huawei free, Chinese, nothing stored", ExportType::HuaWeiFree, kChinese, "", "", true, false},
      {"Google free, Chinese", ExportType::GoogleFree, kChinese, "CN", "京ICP备00000001号", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Edition(c.edition, false);
    UseLanguage(c.language);
    GetAppstore::CountryCode = c.storeCountry.empty() ? std::nullopt : std::optional<std::string>(c.storeCountry);
    MgrData::SetProductICP(c.stored);
    // Cleared after the setup and before opening, so the message checked below can only come from
    // this view.
    log_->Clear();
    ParentInterface* v = OpenView();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->_ReportComplain->ActiveSelf(), c.complaint);
    EXPECT_EQ(v->_ICP->GetGameObject()->ActiveSelf(), c.filing);
    if (c.filing) {
      EXPECT_EQ(v->_ICP->Text(), c.stored);
      Click(v->_ICP->GetGameObject());
      StepSeconds(0.7);
      ASSERT_EQ(Opened().size(), 1u);
      EXPECT_EQ(Opened()[0], Base() + "/icp/");
    }
    // The message is expected only from a view entitled to show the number but lacking one. The
    // Apple rows all have a number stored, so Huawei free is the only edition to consider here.
    const bool eligibleEmpty = c.stored.empty() && c.edition == ExportType::HuaWeiFree && c.language == kChinese;
    EXPECT_EQ(log_->Contains("ICP备案号为空！！！"), eligibleEmpty);
    if (c.complaint) {
      // The complaint joins the row of terms and privacy.
      const float y = v->_TermsOfUse->GetTransform()->LocalPosition().y;
      EXPECT_FLOAT_EQ(v->_TermsOfUse->GetTransform()->LocalPosition().x, -455);
      EXPECT_FLOAT_EQ(v->_PrivacyPolicy->GetTransform()->LocalPosition().x, -147);
      EXPECT_FLOAT_EQ(v->_ReportComplain->GetTransform()->LocalPosition().x, 550.5f);
      EXPECT_FLOAT_EQ(v->_ReportComplain->GetTransform()->LocalPosition().y, y);
    }
  }
  // CountryCode is static and would carry the last row's "CN" into whichever test runs next.
  GetAppstore::CountryCode = std::nullopt;
}

TEST_F(ParentViewTest, APressMakesTheViewInertUntilItsOpenerAndTheGateLeavesItUsable) {
  Edition(ExportType::GoogleFree, true);
  UseLanguage(kEnglish);
  ParentInterface* v = OpenView();
  ASSERT_NE(v, nullptr);
  // Two quick taps on different buttons: only the first counts.
  Click(v->TermsTarget());
  StepSeconds(0.1);
  // Lands 0.1 s into the first press, well inside its 0.6 s, and so must be dropped.
  Click(v->PrivacyTarget());
  StepSeconds(0.6);
  NumLockView* g = Gate();
  ASSERT_NE(g, nullptr);
  // Cancelling the gate follows no link; the view answers again.
  Ref<GameObject> gate(g->GetGameObject());
  // Taking the Ref before cancelling lets the test see the gate's destruction, which shows after
  // the next step.
  g->Cancel();
  Step();
  EXPECT_FALSE(gate);
  EXPECT_TRUE(Opened().empty());
  Click(v->PrivacyTarget());
  StepSeconds(0.7);
  PassGate();
  ASSERT_EQ(Opened().size(), 1u);
  EXPECT_EQ(Opened()[0], Base() + "/intl/privacy/");
  // A gate left over here would mean the dropped tap had been queued rather than ignored.
  EXPECT_EQ(engine::FindObjectsOfType<NumLockView>().size(), 0u);
}

TEST_F(ParentViewTest, ARefusedLinkIsLoggedAndTheViewStaysUsable) {
  Edition(ExportType::GoogleFree, false);
  App::Instance()->_RateUrlGoogleFree = "javascript:alert(1)";
  UseLanguage(kEnglish);
  ParentInterface* v = OpenView();
  ASSERT_NE(v, nullptr);
  Click(v->_Rate.Get());
  StepSeconds(0.7);
  EXPECT_TRUE(Opened().empty());
  EXPECT_TRUE(log_->Contains("Failed to open URL: javascript:alert(1)"));
  // A failed opening must release the view just as a successful one does; if the press stayed
  // pending, this click would be lost.
  Click(v->_ContactUs.Get());
  StepSeconds(0.7);
  ASSERT_EQ(Opened().size(), 1u);
  EXPECT_EQ(Opened()[0], Base() + "/intl/contact/");
}

// Every way of closing, followed by every late event: nothing runs on a closed view.
TEST_F(ParentViewTest, AClosingViewIgnoresLateTapsTimersAndSecondCloses) {
  enum class How { CloseButton, BackKey, CloseCall, Destroyed };
  for (How how : {How::CloseButton, How::BackKey, How::CloseCall, How::Destroyed}) {
    // Prints the enum's position, so a failure tagged 1 concerns the back key.
    SCOPED_TRACE(static_cast<int>(how));
    Reset();
    Edition(ExportType::GoogleFree, false);
    UseLanguage(kEnglish);
    auto* gestures = engine::FingerGestures::Instance();
    ASSERT_NE(gestures, nullptr) << "the root's template brings the gesture library";
    ParentInterface* v = OpenView();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(gestures->Enabled()) << "taps on the view must not reach the game";
    GameObject* terms = v->TermsTarget();
    // An opener on its way when the view goes.
    Click(terms);
    // 0.2 s into the 0.6 s delay, so the opener is still pending when the back key, the close
    // calls or the destruction strike.
    StepSeconds(0.2);
    switch (how) {
      case How::CloseButton:
        // The view is busy with the terms press: wait for it, close, then tap terms late.
        StepSeconds(0.5);
        // By now 0.7 s have passed and the terms page has opened legitimately. Forgetting it
        // leaves the final emptiness check to judge only the tap made after closing.
        engine::PlatformModule::Get()->Urls().ClearOpened();
        Click(v->_Close.Get());
        StepSeconds(0.1);
        Click(terms);
        StepSeconds(0.45);
        break;
      case How::BackKey:
        PressBack();
        break;
      case How::CloseCall:
        v->Close();
        v->Close();
        break;
      case How::Destroyed:  // as a scene change does
        // Close is never called on this path, so the gestures and the back key entry must be given
        // back by the destruction itself.
        engine::Destroy(view_.Get());
        break;
    }
    Step();
    EXPECT_FALSE(view_);
    // Longer than the 0.4 s the pending opener still had to run; a timer that survived its view
    // would show up in the next check.
    StepSeconds(1);
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(gestures->Enabled());
    // The empty test must come first, as back() on an empty list is undefined. An entry whose
    // object is gone counts as no handler.
    EXPECT_TRUE(quit_->_QuitEventLists.empty() || !quit_->_QuitEventLists.back().go);
    // The back key now has no view to close: with the title's handler it would leave the scene.
    EXPECT_TRUE(loads_.empty());
  }
}

TEST_F(ParentViewTest, PortraitLayoutUsesTheButtonsThemselves) {
  auto* b = GameObject::Create("Corner")->AddComponent<ParentButton>();
  view_ = b->OpenPanel("ParentInterface");
  ASSERT_TRUE(view_);
  auto* v = view_->GetComponent<ParentInterface>();
  // Set before the first step, while the layout has not been applied yet. OpenView is avoided here
  // because it steps 0.55 s and would lay the view out in its default orientation.
  v->_Orientation = ParentInterface::Orientation::portrait;
  Step();
  EXPECT_EQ(v->TermsTarget(), v->_TermsOfUse.Get());
  EXPECT_EQ(v->PrivacyTarget(), v->_PrivacyPolicy.Get());
  EXPECT_EQ(v->_Close->GetTransform()->LocalPosition(), (engine::Vector3{125, -125, 0}));
  EXPECT_EQ(v->_Title->GetTransform()->LocalPosition(), (engine::Vector3{-0.4f, 900, 0}));
}

TEST_F(ParentViewTest, TheCornerButtonIsInertAtFirstAndBetweenTaps) {
  auto* corner = GameObject::Create("Corner");
  corner->AddComponent<engine::CircleCollider2D>();
  auto* b = corner->AddComponent<ParentButton>();
  Step();
  b->OnClick();
  EXPECT_EQ(engine::FindObjectOfType<ParentInterface>(), nullptr) << "inert for its first second";
  StepSeconds(1.05);
  b->OnClick();
  Step();
  EXPECT_EQ(engine::FindObjectsOfType<ParentInterface>().size(), 1u);
  // Only one step after the accepted tap, hence inside the 0.5 s pause; a second view would raise
  // the count to 2.
  b->OnClick();
  Step();
  EXPECT_EQ(engine::FindObjectsOfType<ParentInterface>().size(), 1u) << "inert for 0.5 s after a tap";
  EXPECT_EQ(Gate(), nullptr) << "opening the view is never gated";
}

}  // namespace
}  // namespace game::test
