// The boat test scene played from taps alone: the boat floats, a tap right of it sails it right, it
// coasts into the stage trigger, is taken to the mark, braked there and handed back. Left alone it
// rides its water, and the screen edges hold it in view.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/captain/CaptainScript.h"
#include "gameplay/ship/DianCiPaoShipScript.h"
#include "gameplay/steering/TriggerEnterTargetPos.h"
#include "gameplay/water/FloatingObjectQ.h"
#include "gameplay/water/Water.h"
#include "support/GameTest.h"

namespace game {
namespace {

using CarState = Ship::CarState;

class BoatSceneTest : public game::test::GameTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(LoadScene("boat_test"));
    ship_ = engine::FindObjectOfType<DianCiPaoShipScript>();
    ASSERT_NE(ship_, nullptr);
    engine::GameObject* mark = engine::GameObject::Find("StageMark");
    ASSERT_NE(mark, nullptr);
    markX_ = mark->GetTransform()->Position().x;
  }
  float BoatX() const { return ship_->GetTransform()->Position().x; }
  float BoatScreenX() const { return engine::Camera::Main()->WorldToScreenPoint(ship_->GetTransform()->Position()).x; }

  DianCiPaoShipScript* ship_ = nullptr;
  float markX_ = 0;
};

TEST_F(BoatSceneTest, ATapSailsTheBoatIntoTheStageWhereItIsBrakedAndHandedBack) {
  // The start marker hands the boat to the player; the boat settles on the water.
  StepSeconds(2);
  ASSERT_TRUE(ship_->IsUserControl());
  engine::Rigidbody2D* body = ship_->ShipBody.Get();
  ASSERT_NE(body, nullptr);
  float y = ship_->GetTransform()->Position().y;
  EXPECT_GT(y, 6.2f) << "floating, not sinking";
  EXPECT_LT(y, 7.2f);
  float startX = BoatX();
  float cameraX = engine::Camera::Main()->GetTransform()->Position().x;

  // Hold a finger right of the boat for a second.
  engine::Input::InjectTap({BoatScreenX() + 300, 300}, 0, 60);
  Step(3);
  EXPECT_EQ(ship_->GetCarState(), CarState::MoveRight);
  EXPECT_EQ(ship_->captainScript->GetDriverState(), CaptainScript::DriverState::Drive);
  StepSeconds(1);
  EXPECT_EQ(ship_->GetCarState(), CarState::Inertia) << "released: the boat coasts";
  EXPECT_GT(body->Velocity().x, 2);
  EXPECT_GT(BoatX(), startX + 2);

  // It coasts into the stage trigger, which takes control and pushes it to the mark.
  ASSERT_TRUE(StepUntil([&] { return !ship_->IsUserControl(); }, 5)) << "the stage trigger took the boat";
  EXPECT_EQ(ship_->GetCarState(), CarState::MoveRight);
  ASSERT_TRUE(StepUntil([&] { return ship_->GetCarState() == CarState::Brake; }, 10)) << "braked at the mark";
  EXPECT_GE(BoatX(), markX_ - 0.3f);
  EXPECT_LT(BoatX(), markX_ + 0.5f);
  EXPECT_TRUE(ship_->IsUserControl()) << "the stage's event handed it back";

  // Half a second later the brake freezes it in place.
  StepSeconds(0.6);
  float heldX = BoatX();
  StepSeconds(1);
  EXPECT_NEAR(BoatX(), heldX, 0.01f);
  EXPECT_GT(engine::Camera::Main()->GetTransform()->Position().x, cameraX + 2) << "the camera followed";
  EXPECT_EQ(engine::GameObject::Find("StageTrigger"), nullptr) << "the trigger removed itself";

  // The player drives again: a tap left of the boat.
  engine::Input::InjectTap({BoatScreenX() - 300, 300}, 0, 30);
  Step(3);
  EXPECT_EQ(ship_->GetCarState(), CarState::MoveLeft);
  StepSeconds(1);
  EXPECT_LT(BoatX(), heldX - 0.5f);
}

TEST_F(BoatSceneTest, TheLeftEdgeStopsTheBoatDrivingLeft) {
  StepSeconds(1);
  ASSERT_TRUE(ship_->IsUserControl());
  // Hold left long enough to reach the edge of the screen.
  for (int i = 0; i < 6 && !ship_->GetBlockLeft(); ++i) {
    engine::Input::InjectTap({BoatScreenX() - 300, 300}, 0, 90);
    StepSeconds(1.6);
  }
  ASSERT_TRUE(ship_->GetBlockLeft()) << "the boat reached the left-edge wall";
  EXPECT_EQ(ship_->GetCarState(), CarState::Brake);
  // Further taps left are ignored while the boat is slow.
  engine::Input::InjectTap({BoatScreenX() - 300, 300}, 0, 2);
  Step(4);
  EXPECT_NE(ship_->GetCarState(), CarState::MoveLeft);
  engine::Input::InjectTap({BoatScreenX() + 300, 300}, 0, 2);
  Step(3);
  EXPECT_EQ(ship_->GetCarState(), CarState::MoveRight) << "right still drives";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The highest point of the water's drawn surface between world x `left` and `right`.
float DrawnSurfaceTop(const Water& water, float left, float right) {
  const engine::Mesh* mesh = water.GetComponent<engine::MeshFilter>()->SharedMesh().get();
  const auto& vertices = mesh->Vertices();
  float top = -1e9f;
  for (int i = 0; i < water.NodeCount(); ++i) {
    const engine::Vector3 p = water.GetTransform()->TransformPoint(vertices[2 * static_cast<size_t>(i) + 1]);
    if (p.x >= left && p.x <= right) top = std::max(top, p.y);
  }
  return top;
}

TEST_F(BoatSceneTest, ThePierAtTheRightEndKeepsTheBoatOnScreen) {
  engine::GameObject* pier = engine::GameObject::Find("RightLimit");
  ASSERT_NE(pier, nullptr);
  const float pierX = pier->GetTransform()->Position().x;
  Water* water = engine::FindObjectOfType<Water>();
  ASSERT_NE(water, nullptr);
  ASSERT_LT(pierX, water->GetTransform()->TransformPoint({water->_Size.x / 2, 0, 0}).x) << "the pier stands in the water";
  engine::GameObject* hull = engine::GameObject::Find("Hull");
  ASSERT_NE(hull, nullptr);
  auto* hullSprite = hull->GetComponent<engine::SpriteRenderer>();
  engine::Camera* camera = engine::Camera::Main();
  const float screenWidth = static_cast<float>(E().ScreenWidth());

  // Hold the finger right of the boat, again and again, well past the time the trip takes.
  float farthest = 0, rightmostOnScreen = 0;
  for (int hold = 0; hold < 16; ++hold) {
    engine::Input::InjectTap({BoatScreenX() + 300, 300}, 0, 100);
    for (int frame = 0; frame < 110; ++frame) {
      Step();
      engine::Bounds drawn;
      ASSERT_TRUE(hullSprite->GetWorldBounds(drawn));
      farthest = std::max(farthest, drawn.max.x);
      rightmostOnScreen = std::max(rightmostOnScreen, camera->WorldToScreenPoint(drawn.max).x);
    }
  }
  EXPECT_GT(farthest, pierX - 3) << "the boat sailed all the way to the pier";
  EXPECT_LT(farthest, pierX) << "the pier stops the bow";
  EXPECT_LT(rightmostOnScreen, screenWidth) << "the bow stays in view";
  EXPECT_NEAR(ship_->GetTransform()->Position().y, 6.7f, 0.5f) << "still afloat";
  EXPECT_LT(std::fabs(WaterMath::SignedAngle(ship_->ShipBody->Rotation())), 20) << "still upright";
}

TEST_F(BoatSceneTest, AnIdleBoatRidesItsWaterAndItsHullStaysInSight) {
  Water* water = engine::FindObjectOfType<Water>();
  ASSERT_NE(water, nullptr);
  engine::GameObject* hull = engine::GameObject::Find("Hull");
  ASSERT_NE(hull, nullptr);
  auto* hullSprite = hull->GetComponent<engine::SpriteRenderer>();
  auto* marker = ship_->GetComponent<FloatingObjectQ>();
  ASSERT_NE(marker, nullptr);
  // How deep the hull rests below the still surface.
  const float draft = marker->_Density * marker->_Size.y + marker->_SinikDepth;
  ASSERT_GT(draft, 0.05f);

  float leastFreeboard = 1e9f, fastestBob = 0;
  int worstFrame = -1;
  for (int frame = 1; frame <= 1200; ++frame) {
    Step();
    engine::Bounds drawn;
    ASSERT_TRUE(hullSprite->GetWorldBounds(drawn));
    // Water drawn in front of the hull may wash over its waterline, never over the whole hull: at
    // least the draft's height of hull shows above the surface across its whole length.
    const float freeboard = drawn.max.y - DrawnSurfaceTop(*water, drawn.min.x, drawn.max.x);
    if (freeboard < leastFreeboard) {
      leastFreeboard = freeboard;
      worstFrame = frame;
    }
    if (frame > 600) fastestBob = std::max(fastestBob, std::fabs(ship_->ShipBody->Velocity().y));
  }
  EXPECT_GE(leastFreeboard, draft) << "the surface rose over the hull in frame " << worstFrame;
  EXPECT_LT(fastestBob, 0.3f) << "the idle boat keeps bobbing instead of settling";
  EXPECT_EQ(ship_->GetCarState(), CarState::Inertia);
}

}  // namespace
}  // namespace game
