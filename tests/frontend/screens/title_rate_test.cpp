// The rating panel on the title, played from taps on the drawn screen: its OK opens the edition's
// rating page, once per half second, and through the parental gate when the kid lock is on. Set
// BOAT_E2E_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "FrontTest.h"
#include "core/NumLockView.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformModule.h"
#include "engine/render/RenderModule.h"
#include "frontend/rating/Rate.h"

namespace game::test {
namespace {

using engine::GameObject;

// Fixes the screen at 1024 by 768 and draws offscreen, so that button positions can be checked in
// pixels and tapped where they are drawn.
class TitleRateTest : public FrontTest {
 protected:
  void Configure(engine::EngineOptions& o) override {
    // The base settings go in first, so the values below win where both set the same one.
    FrontTest::Configure(o);
    o.screenWidth = 1024;
    o.screenHeight = 768;
    o.settings["render-target"] = "offscreen";
    o.settings["offline"] = "1";
  }
  // Edition, lock and address are set on the app once the scene is open, but before the wait, so
  // they are in place for the first tap.
  Rate* OpenTitle(bool kidLock) {
    Open("title");
    App* app = App::Instance();
    app->_ExportType = ExportType::AmazonFree;
    app->_UseKidLock = kidLock;
    app->_RateUrlAmazonFree = "https://store.invalid/rate/AmazonFree";
    // A condition that is never true turns StepUntil into a plain wait; its result is of no use
    // and is ignored.
    StepUntil([] { return false; }, 5);  // the title has fallen in, the start button shows
    return engine::FindObjectOfType<Rate>();
  }
  // Projects through the first camera on layer 5. With no such camera it gives a default point,
  // and a tap there would miss the button.
  static engine::Vector2 Pixel(GameObject* go) {
    for (engine::Camera* c : engine::Camera::AllCameras())
      if (c->GetGameObject()->Layer() == 5) {
        engine::Vector3 p = c->WorldToScreenPoint(go->GetTransform()->Position());
        return {p.x, p.y};
      }
    return {};
  }
  void TapOn(GameObject* go) {
    Tap(Pixel(go));
    Step(3);
  }
  static std::vector<std::string> Opened() { return engine::Engine::Current().Platform()->Urls().Opened(); }
  void Keep(const std::string& name) {
    // With the variable unset, nothing is written to disk.
    if (const char* dir = std::getenv("BOAT_E2E_SHOTS")) {
      std::filesystem::create_directories(dir);
      E().Render()->CaptureScreenshot((std::filesystem::absolute(dir) / (name + ".png")).string());
    }
  }
};

TEST_F(TitleRateTest, OkOpensTheRatingPageOncePerHalfSecond) {
  Rate* rate = OpenTitle(false);
  ASSERT_NE(rate, nullptr) << "the title holds the rating panel";
  ASSERT_TRUE(rate->OK);
  EXPECT_TRUE(rate->_English->ActiveSelf());
  EXPECT_FALSE(rate->_Chinese->ActiveSelf());
  const engine::Vector2 ok = Pixel(rate->OK.Get());
  EXPECT_GT(ok.x, 1024 / 2) << "in the bottom-right corner";
  // Screen y counts from the bottom, so a value under 256 is the lowest third.
  EXPECT_LT(ok.y, 768 / 3);
  Keep("title_rate");
  TapOn(rate->OK.Get());
  EXPECT_EQ(Opened(), (std::vector<std::string>{"https://store.invalid/rate/AmazonFree"}));
  // Only the three frames of TapOn lie between the two taps, well inside the half second. The 0.6
  // s wait that follows goes past it.
  TapOn(rate->OK.Get());
  EXPECT_EQ(Opened().size(), 1u) << "disarmed for half a second";
  StepUntil([] { return false; }, 0.6);
  TapOn(rate->OK.Get());
  EXPECT_EQ(Opened().size(), 2u);
  EXPECT_EQ(Active(), "title") << "a tap on the panel never starts the game";
}

TEST_F(TitleRateTest, WithTheKidLockOkAsksTheGateFirst) {
  Rate* rate = OpenTitle(true);
  ASSERT_NE(rate, nullptr);
  // Cancelled: nothing opens.
  TapOn(rate->OK.Get());
  NumLockView* gate = engine::FindObjectOfType<NumLockView>();
  ASSERT_NE(gate, nullptr);
  StepUntil([] { return false; }, 0.2);
  Keep("title_rate_gate");
  TapOn(gate->_Close.Get());
  // Long enough for the gate to be gone and for OK to accept a tap again.
  StepUntil([] { return false; }, 0.6);
  EXPECT_EQ(engine::FindObjectOfType<NumLockView>(), nullptr);
  EXPECT_TRUE(Opened().empty());
  // Answered: the rating page opens.
  TapOn(rate->OK.Get());
  // Looked up afresh: the cancelled gate no longer exists, so the old pointer must not be used.
  gate = engine::FindObjectOfType<NumLockView>();
  ASSERT_NE(gate, nullptr);
  StepUntil([] { return false; }, 0.2);
  // The gate itself tells which slot holds the right answer, so the test does not depend on the
  // question asked.
  TapOn(gate->_Anses[static_cast<size_t>(gate->RightSlot())].Get());
  StepUntil([] { return false; }, 1.0);
  EXPECT_EQ(Opened(), (std::vector<std::string>{"https://store.invalid/rate/AmazonFree"}));
  EXPECT_EQ(Active(), "title");
}

}  // namespace
}  // namespace game::test
