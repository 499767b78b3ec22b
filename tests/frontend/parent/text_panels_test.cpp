// The privacy and contact panels: the template per language, scrolling text, closing once, and the
// one link behind the gate when the build asks for it.
#include <gtest/gtest.h>

#include "ParentTest.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "frontend/parent/TextPanels.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Ref;
// The tests build a privacy or contact button by hand, or open a panel by its template name, then
// drive it with clicks, presses and drags. Step lets queued work happen, such as a panel appearing
// or going away, so the checks on existing panels come after it. Both kinds of button open a
// PrivacyPolicy component, and the object's name tells the templates apart. Reset between rounds
// gives a new round no panels from the last one. The three constants are the language numbers
// handed to UseLanguage.
constexpr int kChinese = 0, kChineseTr = 1, kEnglish = 9;

class TextPanelsTest : public ParentTest {
 protected:
  // Children start inactive by default, so a child found active later was switched on by the
  // button under test and not by the setup.
  static GameObject* Child(const char* name, bool active = false) {
    auto* go = GameObject::Create(name);
    go->SetActive(active);
    return go;
  }
  // Names one panel, so it is used where exactly one is open. Tests with several panels use
  // FindObjectsOfType instead.
  static PrivacyPolicy* OpenPanel() { return engine::FindObjectOfType<PrivacyPolicy>(); }
};

TEST_F(TextPanelsTest, EachButtonOpensThePanelOfItsLanguageOncePerHalfSecond) {
  struct Case {
    int language;
    const char* privacy;
    const char* contact;
  };
  // Language 1 expects the English templates and the English button, so the checks below compare
  // with kChinese alone.
  for (const Case& c : {Case{kChinese, "privacy_chinese", "contactus_cn"}, Case{kChineseTr, "privacy_english", "contactus_en"},
                        Case{kEnglish, "privacy_english", "contactus_en"}}) {
    SCOPED_TRACE(c.language);
    // Without a reset the two panels left from the previous language would break the count of one
    // below.
    Reset();
    UseLanguage(c.language);
    auto* pb = GameObject::Create("PrivacyButton")->AddComponent<PrivacyButton>();
    pb->_Chinese = Child("cn");
    pb->_English = Child("en");
    pb->_Center = Child("center", true);
    auto* cu = GameObject::Create("ContactUs")->AddComponent<ContactUs>();
    cu->_Chinese = Child("cn");
    cu->_English = Child("en");
    cu->_Button = Child("button", true);
    cu->_Center = Child("center", true);
    Step();
    GameObject* mine = c.language == kChinese ? pb->_Chinese.Get() : pb->_English.Get();
    EXPECT_TRUE(mine->ActiveSelf());
    // The pair of checks demands that exactly one of the two language children is active.
    EXPECT_EQ(cu->_Chinese->ActiveSelf(), c.language == kChinese);
    EXPECT_NE(cu->_English->ActiveSelf(), c.language == kChinese);

    Click(mine);
    Click(mine);  // inert for 0.5 s
    Step();
    auto panels = engine::FindObjectsOfType<PrivacyPolicy>();
    ASSERT_EQ(panels.size(), 1u);
    // rfind with position 0 tests for a prefix, so the name may carry a suffix after the
    // template's name.
    EXPECT_EQ(panels[0]->Name().rfind(c.privacy, 0), 0u) << panels[0]->Name();
    // The contact button has its own pause: a click right after the privacy click still counts and
    // takes the panels from one to two.
    Click(cu->_Button.Get());
    Step();
    panels = engine::FindObjectsOfType<PrivacyPolicy>();
    ASSERT_EQ(panels.size(), 2u);
    // Either position is accepted, because the order of the found panels is not part of the check.
    EXPECT_TRUE(panels[0]->Name().rfind(c.contact, 0) == 0 || panels[1]->Name().rfind(c.contact, 0) == 0);
    // 0.55 s is just past the 0.5 s pause, so the next click makes the third panel.
    StepSeconds(0.55);
    Click(mine);
    Step();
    EXPECT_EQ(engine::FindObjectsOfType<PrivacyPolicy>().size(), 3u) << "each click after the pause opens a new panel";
    // The back key just destroys the panel on top, one per press.
    PressBack();
    Step();
    EXPECT_EQ(engine::FindObjectsOfType<PrivacyPolicy>().size(), 2u);
  }
}

TEST_F(TextPanelsTest, AButtonHiddenDuringItsPauseOpensAgainOnceShown) {
  UseLanguage(kEnglish);
  auto* pb = GameObject::Create("PrivacyButton")->AddComponent<PrivacyButton>();
  pb->_Chinese = Child("cn");
  pb->_English = Child("en");
  pb->_Center = Child("center", true);
  Step();
  Click(pb->_English.Get());
  Step();
  ASSERT_EQ(engine::FindObjectsOfType<PrivacyPolicy>().size(), 1u);
  // Hidden for 0.6 s, longer than the pause. If the pause could end only while the button is
  // active, the click after showing it would be swallowed and the count would stay at one.
  pb->GetGameObject()->SetActive(false);
  StepSeconds(0.6);
  pb->GetGameObject()->SetActive(true);
  Step();
  Click(pb->_English.Get());
  Step();
  EXPECT_EQ(engine::FindObjectsOfType<PrivacyPolicy>().size(), 2u) << "the pause ended while the button was hidden";
}

TEST_F(TextPanelsTest, EveryPanelTemplateScrollsItsText) {
  for (const char* name : {"privacy_chinese", "privacy_english", "contactus_cn", "contactus_en"}) {
    SCOPED_TRACE(name);
    Reset();
    auto* pb = GameObject::Create("PrivacyButton")->AddComponent<PrivacyButton>();
    ASSERT_NE(pb->OpenPanel(name), nullptr);
    Step();
    auto* scroll = OpenPanel()->GetGameObject()->GetComponentInChildren<engine::UIScrollView>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_TRUE(scroll->Panel()->Clips());
    // Labels lay out when drawn; these tests draw nothing.
    for (auto* l : scroll->GetGameObject()->GetComponentsInChildren<engine::UILabel>()) l->TextTexture();
    // Bounds taken before the labels are laid out would not cover the text, so this must follow
    // the loop above.
    const engine::Rect content = scroll->ContentBounds();
    const engine::Rect clip = scroll->Panel()->ClipRect();
    EXPECT_GT(content.width, 0);
    EXPECT_LE(content.width, clip.width) << "the text wraps inside its window";
    if (std::string(name).rfind("privacy", 0) != 0) continue;  // the contact details fit their window
    ASSERT_GT(content.height, clip.height) << "the notice is longer than its window";
    GameObject* body = OpenPanel()->GetGameObject()->GetTransform()->Find("Scroll/Body")->GetGameObject();
    // The resting height serves both drags: the first must leave it by more than 50, the second
    // must come back to within 1.
    const float y0 = body->GetTransform()->Position().y;
    scroll->Press(true);
    scroll->Drag({0, 120});
    scroll->Press(false);
    StepSeconds(1.5);
    EXPECT_GT(body->GetTransform()->Position().y, y0 + 50) << "dragging up brings the rest of the text into view";
    scroll->Press(true);
    scroll->Drag({0, -4000});
    scroll->Press(false);
    StepSeconds(2);
    EXPECT_NEAR(body->GetTransform()->Position().y, y0, 1) << "pulled past the top it springs back";
  }
}

TEST_F(TextPanelsTest, APanelClosesOnceAndItsLinkWaitsForTheGate) {
  for (bool kidLock : {false, true}) {
    SCOPED_TRACE(kidLock);
    Reset();
    Edition(ExportType::GoogleFree, kidLock);
    auto* pb = GameObject::Create("PrivacyButton")->AddComponent<PrivacyButton>();
    // The Ref turns false once the panel is destroyed, which the last checks rely on; a plain
    // pointer could not tell.
    Ref<GameObject> panel(pb->OpenPanel("privacy_english"));
    ASSERT_TRUE(panel);
    Step();
    PrivacyPolicy* p = OpenPanel();
    // The link opens on the press going down, not on release.
    Press(p->_UrlButton.Get(), false);
    Step();
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(Gate(), nullptr);
    Press(p->_UrlButton.Get(), true);
    Step();
    if (kidLock) {
      EXPECT_TRUE(Opened().empty());
      PassGate();
    }
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0], p->_Url);
    // Emptied here so that the final check sees just what the late press does.
    engine::Engine::Current().Platform()->Urls().ClearOpened();
    // Mask then close button in the same frame, then a late press on the link.
    GameObject* link = p->_UrlButton.Get();
    Click(p->_Mask.Get());
    Click(p->_CloseButton.Get());
    Press(link, true);
    // Asked before Step, because p is a plain pointer and the panel is gone afterwards.
    EXPECT_TRUE(p->IsClosing());
    Step();
    EXPECT_FALSE(panel);
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(Gate(), nullptr);
  }
}

}  // namespace
}  // namespace game::test
