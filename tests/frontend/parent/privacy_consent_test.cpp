// The privacy consent of the Huawei free edition: asked once of Chinese-speaking players with the game
// clock stopped, kept in the preferences, the store services started after it; skipped elsewhere.
#include <gtest/gtest.h>

#include "ParentTest.h"
#include "engine/core/Resources.h"
#include "engine/io/Preferences.h"
#include "engine/ui/UITools.h"
#include "frontend/parent/PrivacyView.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Ref;
// Places the consent view from its template and walks the clock along its timetable. Where no
// panel is due, Huawei free starts the store services at 2 s; where consent is needed the panel
// comes up at 3 s and stops the game clock until the player answers. Service starts and update
// checks are counted from log lines, so the log is cleared before each stretch that counts them.
// Preferences outlive Reset, which lets a test play a second run of the game with the first run's
// answer.
constexpr int kChinese = 0, kChineseTr = 1, kEnglish = 9;

class PrivacyConsentTest : public ParentTest {
 protected:
  PrivacyView* Place() {
    GameObject* go = engine::UITools::AddChild(uiRoot_, engine::Resources::Get().LoadTemplate("Privacy/PrivacyView"));
    return go ? go->GetComponent<PrivacyView>() : nullptr;
  }
  size_t Startups() const {
    size_t n = 0;
    for (auto& l : log_->Lines()) n += l.message.find("初始化应用数据:") != std::string::npos;
    return n;
  }
  size_t UpdateChecks() const {
    size_t n = 0;
    for (auto& l : log_->Lines()) n += l.message.find("检查更新:") != std::string::npos;
    return n;
  }
};

TEST_F(PrivacyConsentTest, ShownOnlyInTheHuaweiFreeEditionToChineseSpeakers) {
  struct Case {
    const char* name;
    ExportType edition;
    int language;
    bool panel;
    double startupAt;  // < 0: never
  };
  const Case cases[] = {
      {"Huawei free, Chinese", ExportType::HuaWeiFree, kChinese, true, -1},
      {"Huawei free, traditional Chinese", ExportType::HuaWeiFree, kChineseTr, true, -1},
      {"Huawei free, English", ExportType::HuaWeiFree, kEnglish, false, 2},
      {"Huawei paid, Chinese", ExportType::HuaWeiPaid, kChinese, false, -1},
      {"Google free, Chinese", ExportType::GoogleFree, kChinese, false, -1},
      {"Apple, traditional Chinese", ExportType::ApplePay, kChineseTr, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    // Reset does not clear the preferences, so a stored answer would otherwise suppress the panel.
    engine::Preferences::Get().DeleteKey(PrivacyView::kConsentKey);
    Edition(c.edition, true);
    UseLanguage(c.language);
    PrivacyView* v = Place();
    ASSERT_NE(v, nullptr);
    log_->Clear();
    Step();
    EXPECT_FALSE(v->_View->ActiveSelf());
    // The steps bracket each event: about 1.9 s is before the start at 2 s, 2.1 s is after it, 2.6
    // s is past the update check at 2.5 s, and 3.0 s plus the first step reaches the panel.
    StepSeconds(1.9);
    EXPECT_EQ(Startups(), 0u);
    StepSeconds(0.2);
    EXPECT_EQ(Startups(), c.startupAt == 2 ? 1u : 0u);
    StepSeconds(0.5);
    EXPECT_EQ(UpdateChecks(), c.startupAt == 2 ? 1u : 0u) << "the update check follows 0.5 s later";
    StepSeconds(0.4);
    EXPECT_EQ(v->_View->ActiveSelf(), c.panel);
    EXPECT_EQ(TimeScale(), c.panel ? 0 : 1);
    StepSeconds(3);
    EXPECT_EQ(Startups(), c.startupAt == 2 ? 1u : 0u) << "nothing starts the services without consent";
    EXPECT_FALSE(PrivacyView::HasConsent());
    // A case with a panel ends with the clock stopped; the next one must begin with it running.
    engine::Time::SetTimeScale(1);
  }
}

TEST_F(PrivacyConsentTest, AgreeingOnceStoresItResumesTheGameAndIsNeverAskedAgain) {
  Edition(ExportType::HuaWeiFree, true);
  UseLanguage(kChineseTr);
  PrivacyView* v = Place();
  ASSERT_NE(v, nullptr);
  // Watches the whole placed view, which must be destroyed after the answer and not merely hidden.
  Ref<GameObject> holder(v->GetGameObject());
  StepSeconds(3.1);
  ASSERT_TRUE(v->_View->ActiveSelf());
  ASSERT_EQ(TimeScale(), 0);
  // The panel's links open directly, without the parental gate.
  Click(v->_Url.Get());
  Click(v->_ChildUrl[0].Get());
  Step();
  EXPECT_EQ(Gate(), nullptr);
  ASSERT_EQ(Opened().size(), 2u);
  EXPECT_EQ(Opened()[0], v->m_url);
  EXPECT_EQ(Opened()[1], v->m_ChildUrl);
  log_->Clear();
  Click(v->_Agree.Get());
  Click(v->_Agree.Get());
  // Three clicks without a step between them: the first answer wins, so consent is logged once and
  // the late refusal must not quit the game.
  Click(v->_Refuse.Get());
  EXPECT_TRUE(PrivacyView::HasConsent());
  EXPECT_EQ(engine::Preferences::Get().GetString(PrivacyView::kConsentKey), "true");
  // The game clock stands still here, yet the closing delay of about 1 s still elapses: nothing at
  // 0.9 s, everything at 1.1 s. It must therefore not depend on scaled time.
  StepSeconds(0.9);
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_EQ(Startups(), 0u);
  StepSeconds(0.2);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(Startups(), 1u);
  EXPECT_FALSE(holder);
  EXPECT_FALSE(E().QuitRequested());
  size_t agreed = 0;
  for (auto& l : log_->Lines()) agreed += l.message == "同意";
  EXPECT_EQ(agreed, 1u);

  // A later run: no panel, the services start 3 s after the scene starts.
  Reset();
  Edition(ExportType::HuaWeiFree, true);
  UseLanguage(kChinese);
  v = Place();
  log_->Clear();
  // With consent stored the start comes at 3 s, not at the 2 s of the English case, so 2.9 s must
  // still show none.
  StepSeconds(2.9);
  EXPECT_EQ(Startups(), 0u);
  StepSeconds(0.2);
  EXPECT_FALSE(v->_View->ActiveSelf());
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(Startups(), 1u);
}

TEST_F(PrivacyConsentTest, RefusingQuitsAndTheNextRunAsksAgain) {
  Edition(ExportType::HuaWeiFree, false);
  UseLanguage(kChinese);
  PrivacyView* v = Place();
  StepSeconds(3.1);
  ASSERT_TRUE(v->_View->ActiveSelf());
  Click(v->_Refuse.Get());
  // Comes after the refusal and must not store consent; otherwise the next run would skip the
  // question.
  Click(v->_Agree.Get());
  EXPECT_TRUE(E().QuitRequested());
  EXPECT_TRUE(log_->Contains("拒绝"));
  EXPECT_FALSE(PrivacyView::HasConsent());
  Reset();
  Edition(ExportType::HuaWeiFree, false);
  UseLanguage(kChinese);
  v = Place();
  StepSeconds(3.1);
  EXPECT_TRUE(v->_View->ActiveSelf());
}

TEST_F(PrivacyConsentTest, LeavingTheSceneWithThePanelUpLeavesTheClockRunning) {
  Edition(ExportType::HuaWeiFree, false);
  UseLanguage(kChinese);
  PrivacyView* v = Place();
  StepSeconds(3.1);
  ASSERT_EQ(TimeScale(), 0);
  // Neither answer was given, so the view's destruction has to set the time scale back, or the
  // next scene would stand still.
  engine::Destroy(v->GetGameObject());
  Step();
  EXPECT_EQ(TimeScale(), 1);
}

}  // namespace
}  // namespace game::test
