// The parent corner played on the title scene with taps alone: the corner button, the parent view,
// the terms button behind the parental gate answered by reading its sum, and the back key closing the
// gate and the view in turn. The parent view and the rating prompts are photographed and checked not
// to be blank; set BOAT_E2E_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unordered_map>

#include "core/MgrLanguage.h"
#include "engine/anim/SkeletonAnimation.h"
#include "core/NumLockView.h"
#include "core/QuitApp.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/io/Image.h"
#include "engine/core/Preferences.h"
#include "engine/platform/PlatformModule.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"
#include "frontend/parent/ParentButton.h"
#include "frontend/parent/ParentInterface.h"
#include "frontend/parent/TextPanels.h"
#include "frontend/rating/AppleRateView.h"
#include "frontend/rating/Rate.h"
#include "frontend/screens/FrontTest.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Ref;

class ParentRoadTest : public FrontTest {
 protected:
  void Configure(engine::EngineOptions& o) override {
    FrontTest::Configure(o);
    // A small screen keeps the software rasteriser quick; the UI scales to it.
    o.screenWidth = 640;
    o.screenHeight = 360;
    o.settings["render-target"] = "offscreen";
    o.settings["web.SiteIntl"] = "http://127.0.0.1:9/intl";
  }
  static engine::Camera* UiCamera() {
    for (auto* c : engine::FindObjectsOfType<engine::UICamera>())
      if (auto* cam = c->GetGameObject()->GetComponent<engine::Camera>()) return cam;
    return nullptr;
  }
  // Taps the middle of an object's collider as the UI camera sees it.
  void TapObject(GameObject* go, engine::Vector3 offset = {}) {
    ASSERT_NE(go, nullptr);
    engine::Vector3 s = UiCamera()->WorldToScreenPoint(go->GetTransform()->TransformPoint(offset));
    engine::Input::InjectTap({s.x, s.y}, 0, 3);
  }
  void Photograph(const std::string& name) {
    Step();
    auto* render = E().Render();
    engine::Image img;
    ASSERT_TRUE(render->ReadFrame(img)) << name;
    std::unordered_map<uint32_t, int> counts;
    for (size_t i = 0; i + 3 < img.rgba.size(); i += 4)
      ++counts[(uint32_t(img.rgba[i]) << 16) | (uint32_t(img.rgba[i + 1]) << 8) | img.rgba[i + 2]];
    int most = 0;
    for (auto& [c, n] : counts) most = std::max(most, n);
    EXPECT_GT(counts.size(), 24u) << name << " is nearly one colour";
    EXPECT_LT(most, img.width * img.height * 9 / 10) << name << " is blank";
    if (const char* dir = std::getenv("BOAT_E2E_SHOTS")) {
      std::filesystem::create_directories(dir);
      render->CaptureScreenshot((std::filesystem::absolute(dir) / (name + ".png")).string());
      Step();
    }
  }
  static std::vector<std::string> Opened() { return engine::Engine::Current().Platform()->Urls().Opened(); }
  // Reads the gate's sum from its labels and taps the answer button that shows it.
  void AnswerGate(NumLockView* g) {
    const int sum = std::stoi(g->_AddNum1->Text()) + std::stoi(g->_AddNum2->Text());
    GameObject* right = nullptr;
    for (size_t i = 0; i < g->_AnsNums.size(); ++i)
      if (std::stoi(g->_AnsNums[i]->Text()) == sum) right = g->_Anses[i].Get();
    ASSERT_NE(right, nullptr);
    TapObject(right);
  }
};

TEST_F(ParentRoadTest, FromTheTitleThroughTheGateToTheTermsAndBackOutWithTheBackKey) {
  Open("title");
  App::Instance()->_UseKidLock = true;
  StepSeconds(1.2);
  auto* corner = engine::FindObjectOfType<ParentButton>();
  ASSERT_NE(corner, nullptr);
  ASSERT_NE(QuitApp::Find(), nullptr);
  TapObject(corner->back.Get());
  StepSeconds(0.1);
  auto* view = engine::FindObjectOfType<ParentInterface>();
  ASSERT_NE(view, nullptr) << "the corner button opens the parent view at once, without a gate";
  Ref<GameObject> viewGo(view->GetGameObject());
  EXPECT_EQ(engine::FindObjectOfType<NumLockView>(), nullptr);
  StepSeconds(0.6);
  Photograph("parent_view");

  TapObject(view->TermsTarget());
  StepSeconds(0.7);
  NumLockView* gate = engine::FindObjectOfType<NumLockView>();
  ASSERT_NE(gate, nullptr) << "the terms wait for the parental gate";
  EXPECT_TRUE(Opened().empty());
  Photograph("parent_gate");
  StepSeconds(0.2);
  AnswerGate(gate);
  StepSeconds(1);
  ASSERT_EQ(Opened().size(), 1u);
  EXPECT_EQ(Opened()[0], "http://127.0.0.1:9/intl/terms/");
  EXPECT_EQ(engine::FindObjectOfType<NumLockView>(), nullptr);

  // Another gate, for privacy: the back key takes the gate first, then the view.
  TapObject(view->PrivacyTarget());
  StepSeconds(0.7);
  ASSERT_NE(engine::FindObjectOfType<NumLockView>(), nullptr);
  engine::Input::InjectKeyPress(engine::KeyCode::Escape);
  StepSeconds(0.2);
  EXPECT_EQ(engine::FindObjectOfType<NumLockView>(), nullptr);
  EXPECT_TRUE(viewGo);
  engine::Input::InjectKeyPress(engine::KeyCode::Escape);
  StepSeconds(0.2);
  EXPECT_FALSE(viewGo);
  EXPECT_EQ(Opened().size(), 1u);
  EXPECT_EQ(Active(), "title");
  EXPECT_FALSE(E().QuitRequested());
  // A text panel: photographed, then closed by the back key.
  auto* privacy = GameObject::Create("PrivacyButton")->AddComponent<PrivacyButton>();
  Ref<GameObject> panel(privacy->OpenPanel("privacy_english"));
  ASSERT_TRUE(panel);
  StepSeconds(0.2);
  Photograph("privacy_panel");
  engine::Input::InjectKeyPress(engine::KeyCode::Escape);
  StepSeconds(0.1);
  EXPECT_FALSE(panel);
  EXPECT_FALSE(E().QuitRequested());
  // With nothing open the title's back key leaves the app.
  engine::Input::InjectKeyPress(engine::KeyCode::Escape);
  StepSeconds(0.1);
  EXPECT_TRUE(E().QuitRequested());
}

TEST_F(ParentRoadTest, TheRatingPromptsOnTheTitle) {
  Open("title");
  App::Instance()->_ExportType = ExportType::GoogleFree;
  StepSeconds(4);
  GameObject* uiRoot = GameObject::Find("UI Root");
  ASSERT_NE(uiRoot, nullptr);
  // The title holds the parrot; the Google edition shows it.
  StepSeconds(1.5);
  auto* parrot = engine::FindObjectOfType<AppleRateView>();
  ASSERT_NE(parrot, nullptr);
  EXPECT_TRUE(parrot->GetGameObject()->ActiveInHierarchy());
  Photograph("rate_character");
  // The character answers a real tap.
  TapObject(parrot->_SkeAni->GetGameObject(), {0, 0.6f, 0});
  StepSeconds(0.1);
  EXPECT_TRUE(parrot->Tapped());

  App::Instance()->_ExportType = ExportType::AmazonFree;
  engine::Engine::Current().Preferences().SetInt("CenterRateInterval", 3);
  engine::UITools::AddChild(uiRoot, engine::Engine::Current().Resources().LoadTemplate("Rating/CenterRate"));
  StepSeconds(1.2);
  // The title's own popup started in the Google edition and stays hidden; the new one shows.
  CenterRate* popup = nullptr;
  int shown = 0;
  for (auto* c : engine::FindObjectsOfType<CenterRate>(true))
    if (c->_All && c->_All->ActiveSelf()) popup = c, ++shown;
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(shown, 1);
  ASSERT_TRUE(popup->_All->ActiveSelf());
  Photograph("rate_popup");
  TapObject(popup->_Late.Get());
  StepSeconds(0.2);
  EXPECT_EQ(CenterRate::GetCenterRateInterval(), CenterRate::kAnswered);
}

}  // namespace
}  // namespace game::test
