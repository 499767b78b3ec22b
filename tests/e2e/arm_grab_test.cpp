// The arm fixture played from taps alone: taps sail the water-city boat to its mark before a locked
// gate; a tap on the padlock turns the arm, the claw glides out on its cable and grabs the lock, the
// gate is torn loose and falls into the canal with the claw, the chain is reeled in and drags the gate
// toward the boat, and the boat is the player's again.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Image.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderModule.h"
#include "gameplay/rope/Rope.h"
#include "gameplay/ship/JiXieChuanScript.h"
#include "support/GameTest.h"
#include "worlds/shuicheng/MuSuoScirpt.h"
#include "worlds/shuicheng/ZhuaShou.h"
#include "worlds/shuicheng/ZhuaShouScript.h"

namespace game {
namespace {

using ArmState = ZhuaShouScript::RobotArmState;
using CarState = Ship::CarState;

class ArmSceneTest : public game::test::GameTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(LoadScene("arm_test"));
    ship_ = engine::FindObjectOfType<JiXieChuanScript>();
    arm_ = engine::FindObjectOfType<ZhuaShouScript>();
    lock_ = engine::FindObjectOfType<MuSuoScirpt>();
    ASSERT_TRUE(ship_ && arm_ && lock_);
    claw_ = arm_->zhuaShou.Get();
    ASSERT_NE(claw_, nullptr);
  }
  // Sails from the start to the mark with a tap right of the boat.
  void SailToTheGate() {
    StepSeconds(2);
    ASSERT_TRUE(ship_->IsUserControl());
    const float boatX = ScreenOf(ship_->GetTransform()->Position()).x;
    engine::Input::InjectTap({boatX + 250, 200}, 0, 70);
    ASSERT_TRUE(StepUntil([&] { return !ship_->IsUserControl(); }, 8)) << "the stage took the boat";
    ASSERT_TRUE(StepUntil([&] { return ship_->GetCarState() == CarState::Brake; }, 10)) << "braked at the mark";
    StepSeconds(1);
  }
  std::string Shot(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(BOAT_BIN_DIR) / ".." / "e2e_shots";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / name).string();
    E().Render()->CaptureScreenshot(path);
    Step();
    return path;
  }
  size_t ColoursOnScreen() {
    engine::Image frame;
    if (!E().Render()->ReadFrame(frame)) return 0;
    std::set<uint32_t> colours;
    for (int y = 0; y < frame.height; y += 8)
      for (int x = 0; x < frame.width; x += 8) {
        const engine::Color c = engine::RenderModule::PixelAt(frame, x, y);
        colours.insert((static_cast<uint32_t>(c.r * 31) << 10) | (static_cast<uint32_t>(c.g * 31) << 5) | static_cast<uint32_t>(c.b * 31));
      }
    return colours.size();
  }

  JiXieChuanScript* ship_ = nullptr;
  ZhuaShouScript* arm_ = nullptr;
  MuSuoScirpt* lock_ = nullptr;
  ZhuaShou* claw_ = nullptr;
};

TEST_F(ArmSceneTest, ATapOnThePadlockGrabsTheGateReelsItInAndGivesTheBoatBack) {
  SailToTheGate();
  EXPECT_EQ(arm_->GetState(), ArmState::Idle);
  // At the gate the hints point at the padlock: the tapping finger and the pulsing point.
  engine::GameObject* clickHint = engine::GameObject::Find("ClickHint");
  ASSERT_NE(clickHint, nullptr);
  EXPECT_NEAR(clickHint->GetTransform()->LocalScale().x, 1, 1e-3f);
  EXPECT_TRUE(engine::GameObject::Find("LockHint")->GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf());
  Shot("arm_hints.png");
  EXPECT_GT(ColoursOnScreen(), 40u);
  EXPECT_EQ(engine::GameObject::Find("SlideHint"), nullptr) << "the sailing hint went once the stage began";
  engine::GameObject* gate = lock_->rigidbody2D_MuJia->GetGameObject();
  const engine::Vector3 gateStart = gate->GetTransform()->Position();
  const engine::Vector3 clawHome = claw_->GetTransform()->LocalPosition();
  const float pivotTurn = arm_->ZhuaShou_YuanXin->GetTransform()->LocalEulerAngles().z;

  // The padlock is tapped.
  engine::Input::InjectTap(ScreenOf(lock_->GetTransform()->Position()), 0, 6);
  Step(8);
  ASSERT_EQ(arm_->GetState(), ArmState::ZhuanTarget) << "the tap aimed the arm at the lock";
  StepSeconds(0.4);
  EXPECT_EQ(engine::GameObject::Find("ClickHint"), nullptr) << "the tap put the hint away";
  ASSERT_TRUE(StepUntil([&] { return arm_->GetState() == ArmState::FireTarget; }, 2.2)) << "turned, then fired";
  const float turned = arm_->ZhuaShou_YuanXin->GetTransform()->LocalEulerAngles().z;
  EXPECT_NEAR(turned, 360 - arm_->angle, 1) << "the arm turned to its aim";
  EXPECT_GT(std::abs(turned - pivotTurn), 30);
  StepSeconds(0.5);
  const std::string flight = Shot("arm_flight.png");
  EXPECT_GT(ColoursOnScreen(), 40u) << "not a blank frame";
  EXPECT_TRUE(std::filesystem::exists(flight));
  engine::LineRenderer* cable = arm_->Segment0_ParentSegment->GetGameObject()->GetComponent<engine::LineRenderer>();
  ASSERT_NE(cable, nullptr);
  ASSERT_GE(cable->PositionCount(), 2);
  const float cableReach = engine::Vector3::Distance(cable->GetPosition(0), cable->GetPosition(cable->PositionCount() - 1));
  EXPECT_GT(cableReach, 3) << "the cable runs out behind the claw";

  // The claw arrives and grabs; the gate is torn loose half a second later.
  ASSERT_TRUE(StepUntil([&] { return claw_->hingeJoint2D1->Enabled(); }, 2)) << "the claw grabbed the lock";
  EXPECT_LT(engine::Vector3::Distance(claw_->GetTransform()->Position(), lock_->gameObjectTargetPos->GetTransform()->Position()), 0.6f);
  EXPECT_EQ(claw_->hingeJoint2D1->ConnectedBody(), lock_->rigidbody2D_MuJia.Get());
  Shot("arm_grab.png");
  StepSeconds(0.8);
  EXPECT_FALSE(lock_->hingeJoint2D->Enabled()) << "the gate was torn loose";
  EXPECT_EQ(gate->Layer(), MuSuoScirpt::kTornLayer);
  EXPECT_TRUE(arm_->WaitEnd) << "the lock's event ended the stage";
  EXPECT_FALSE(ship_->IsUserControl()) << "not before the claw is home";

  // It falls into the canal, touches the floor and is reeled in; the gate comes along a third of the way.
  ASSERT_TRUE(StepUntil([&] { return arm_->Retracting(); }, 6)) << "the claw reached the underwater floor";
  StepSeconds(1);
  Shot("arm_reel.png");
  ASSERT_TRUE(StepUntil([&] { return arm_->GetState() == ArmState::Idle; }, 6)) << "reeled in";
  EXPECT_LT(engine::Vector3::Distance(claw_->GetTransform()->LocalPosition(), clawHome), 0.05f) << "the claw is home";
  EXPECT_LT(gate->GetTransform()->Position().x, gateStart.x - 1) << "the gate was dragged toward the boat";
  EXPECT_LT(gate->GetTransform()->Position().y, gateStart.y - 1) << "and lies in the canal";
  EXPECT_TRUE(ship_->IsUserControl()) << "the boat is handed back";
  EXPECT_EQ(ship_->GetCarState(), CarState::Inertia);
  EXPECT_FALSE(arm_->WaitEnd);
  Shot("arm_home.png");

  // The player sails on.
  const float x = ship_->GetTransform()->Position().x;
  engine::Input::InjectTap({ScreenOf(ship_->GetTransform()->Position()).x + 250, 200}, 0, 40);
  StepSeconds(1.5);
  EXPECT_GT(ship_->GetTransform()->Position().x, x + 0.5f);
}

}  // namespace
}  // namespace game
