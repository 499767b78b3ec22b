#include <gtest/gtest.h>

#include "core/AppUIButton.h"
#include "core/DemoGateButton.h"
#include "core/NumLockView.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "ViewsTest.h"

namespace game::test {
namespace {

using engine::GameObject;

// The demo scene played from taps alone: open the gate, then answer it.
class DemoGateTest : public ViewsTest {
 protected:
  void SetUp() override {
    ViewsTest::SetUp();
    ASSERT_TRUE(E().Scenes().LoadSceneNow("demo_gate"));
    Step();
    button_ = engine::FindObjectOfType<DemoGateButton>();
    ASSERT_NE(button_, nullptr);
  }
  // The screen point of an object's centre, through the UI camera.
  static engine::Vector2 ScreenOf(GameObject* go) {
    engine::Camera* cam = engine::UICamera::All().front()->GetCamera();
    engine::Vector3 p = cam->WorldToScreenPoint(go->GetTransform()->Position());
    return {p.x, p.y};
  }
  void Tap(GameObject* go) {
    engine::Input::InjectTap(ScreenOf(go));
    Step(4);
  }
  NumLockView* OpenGate() {
    Tap(button_->GetGameObject());
    StepSeconds(0.2);
    return engine::FindObjectOfType<NumLockView>();
  }
  DemoGateButton* button_ = nullptr;
};

TEST_F(DemoGateTest, SolvingTheSumPasses) {
  NumLockView* gate = OpenGate();
  ASSERT_NE(gate, nullptr);
  // A wrong answer first: nothing happens but the shake.
  Tap(gate->_Anses[static_cast<size_t>((gate->RightSlot() + 2) % 3)].Get());
  EXPECT_EQ(gate->GetState(), NumLockView::State::Open);
  Tap(gate->_Anses[static_cast<size_t>(gate->RightSlot())].Get());
  StepSeconds(1);
  EXPECT_EQ(button_->Passed(), 1);
  EXPECT_EQ(button_->Cancelled(), 0);
  EXPECT_EQ(button_->status->Text(), "通过了！Passed!");
  EXPECT_EQ(engine::FindObjectOfType<NumLockView>(), nullptr);
}

TEST_F(DemoGateTest, TheCloseButtonCancels) {
  NumLockView* gate = OpenGate();
  ASSERT_NE(gate, nullptr);
  Tap(gate->_Close.Get());
  StepSeconds(1);
  EXPECT_EQ(button_->Passed(), 0);
  EXPECT_EQ(button_->Cancelled(), 1);
  EXPECT_EQ(button_->status->Text(), "取消了 Cancelled");
}

TEST_F(DemoGateTest, TheCornerButtonSailsToTheBoatSceneAfterItsFirstSecond) {
  auto* corner = engine::FindObjectOfType<AppUIButton>();
  ASSERT_NE(corner, nullptr);
  // Its collider is offset from the object: tap where the artwork is.
  Tap(corner->back.Get());
  EXPECT_TRUE(loads_.empty());
  StepSeconds(1);
  Tap(corner->back.Get());
  EXPECT_EQ(loads_, std::vector<std::string>{"boat_test"});
}

}  // namespace
}  // namespace game::test
