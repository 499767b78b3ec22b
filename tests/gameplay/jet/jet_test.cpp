// The touch-aimed turret turns its up axis toward the finger on every side, follows it while down,
// keeps its rotation after the lift and ignores touches that start on the UI.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/FingerEvent.h"
#include "engine/input/FingerGestures.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "gameplay/jet/FireGunScript.h"
#include "gameplay/touch/FingerInputManager.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// Drives the turret through the finger hub: a test calls OnFingerDown or OnFingerUp on the hub
// with screen positions and reads the turret's state and up axis. A press turns the turret at
// once, while following a held finger happens over frames and takes its position from the injected
// mouse. SetUp hands the turret its hub before the first Step, and the tests send touches only
// after that frame.
class JetTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->GetTransform()->SetPosition({0, 0, -10});
    cam_ = camGo->AddComponent<engine::Camera>();
    GameObject::Create("FingerGestures")->AddComponent<engine::FingerGestures>();
    hub_ = GameObject::Create("Hub")->AddComponent<FingerInputManager>();
    GameObject* go = GameObject::Create("Jet");
    go->GetTransform()->SetPosition({0, 0, 0});
    jet_ = go->AddComponent<FireGunScript>();
    jet_->fingerInputManager = hub_;
    Step();
  }
  // Turns a world point into the pixel position a finger would report; the turret has to find its
  // way back from there.
  engine::Vector2 ScreenOf(Vector3 world) {
    Vector3 s = cam_->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // Where the turret's up axis points, in the play plane.
  Vector3 Facing() { return jet_->GetTransform()->Up(); }
  engine::Camera* cam_ = nullptr;
  FingerInputManager* hub_ = nullptr;
  FireGunScript* jet_ = nullptr;
};

TEST_F(JetTest, TurnsTowardTheFingerOnBothSides) {
  struct Case { Vector3 finger; const char* where; };
  const Case cases[] = {{{3, 0, 0}, "right"}, {{-3, 0, 0}, "left"}, {{0, 3, 0}, "above"}, {{2, 2, 0}, "upper right"},
                        {{-2, 2, 0}, "upper left"}, {{-2, -2, 0}, "lower left"}};
  for (const Case& k : cases) {
    hub_->OnFingerDown(engine::FingerEvent{0, ScreenOf(k.finger)});
    EXPECT_EQ(jet_->GetGunState(), WaterGunState::Fire) << k.where;
    Vector3 f = Facing();
    // The up axis has length 1, so the finger's offset is scaled to match: (2, 2) has length 2.83
    // and gives 0.71 on both axes.
    const float len = std::sqrt(k.finger.x * k.finger.x + k.finger.y * k.finger.y);
    EXPECT_NEAR(f.x, k.finger.x / len, 1e-3f) << k.where;
    EXPECT_NEAR(f.y, k.finger.y / len, 1e-3f) << k.where;
    EXPECT_NEAR(jet_->targetpos.x, k.finger.x, 1e-3f) << k.where;
    // Lifting between cases returns the turret to Idel, so the next press starts from rest.
    hub_->OnFingerUp(engine::FingerEvent{0, ScreenOf(k.finger)});
    EXPECT_EQ(jet_->GetGunState(), WaterGunState::Idel);
  }
}

TEST_F(JetTest, FollowsThePointerWhileDownAndRestsAfterTheLift) {
  engine::Vector2 right = ScreenOf({3, 0, 0});
  hub_->OnFingerDown(engine::FingerEvent{0, right});
  // Slightly above the exact opposite of the first point, so the half turn has a shorter side,
  // over the top.
  engine::Vector2 left = ScreenOf({-3, 0.01f, 0});
  engine::Input::InjectMouseMove(left);
  // The swing takes an unspecified number of frames, so the loop ends within about 8 degrees of
  // the target, or gives up after 600 frames, which is 10 s.
  for (int i = 0; i < 600 && Facing().x > -0.99f; ++i) Step();
  EXPECT_LT(Facing().x, -0.99f) << "swung over to the left finger";
  hub_->OnFingerUp(engine::FingerEvent{0, left});
  const float z = jet_->GetTransform()->EulerAngles().z;
  // With the finger up, moving the pointer back to the right for 30 frames must leave the angle
  // alone.
  engine::Input::InjectMouseMove(right);
  Step(30);
  EXPECT_FLOAT_EQ(jet_->GetTransform()->EulerAngles().z, z);
}

TEST_F(JetTest, TouchOnTheUiNeitherTurnsNorFollows) {
  cam_->GetGameObject()->AddComponent<engine::UICamera>()->eventType = engine::UICameraEventType::World_2D;
  GameObject* button = GameObject::Create("Button");
  button->SetTag("UI");
  button->GetTransform()->SetPosition({3, 0, 0});
  button->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
  engine::Input::InjectMouseMove(ScreenOf({3, 0, 0}));
  // The hovered object is worked out during frames, so the pointer has to rest on the button
  // before the press is sent.
  Step(2);
  ASSERT_EQ(engine::UICamera::HoveredObject(), button);
  hub_->OnFingerDown(engine::FingerEvent{0, ScreenOf({3, 0, 0})});
  // None, not Idel: the refused touch has left the turret in the state it had before any press.
  EXPECT_EQ(jet_->GetGunState(), WaterGunState::None);
  EXPECT_NEAR(Facing().y, 1, 1e-5f);
  Step(10);
  EXPECT_NEAR(Facing().y, 1, 1e-5f);
  // Off the button the same finger turns it.
  engine::Input::InjectMouseMove(ScreenOf({-3, 0, 0}));
  // The hover has to leave the button first, or this press would be refused as well.
  Step(2);
  hub_->OnFingerDown(engine::FingerEvent{0, ScreenOf({-3, 0, 0})});
  EXPECT_EQ(jet_->GetGunState(), WaterGunState::Fire);
  EXPECT_NEAR(Facing().x, -1, 1e-3f);
}

}  // namespace
}  // namespace game
