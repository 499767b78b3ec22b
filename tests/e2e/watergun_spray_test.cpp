// The water-gun fixture played from touches: a tap sends the bottle by the boat into it; then, with
// the gun armed as a stage arms it, a finger held on the float washes it off its shelf into the
// one-shot trigger that turns the gate gears (the gate slides open with them), and dragged on to the
// paddle wheel it sprays an arc of water that turns the wheel, and the wheel its gear train. Lifting
// the finger stops the spray.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Image.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "gameplay/drag/PickUpTool.h"
#include "gameplay/gears/MenChiLunZhuanDong.h"
#include "gameplay/watergun/MetaballParticleClass.h"
#include "gameplay/watergun/Water2D_Spawner.h"
#include "gameplay/watergun/WaterControl.h"
#include "support/GameTest.h"

namespace game {
namespace {

class WaterGunSceneTest : public game::test::GameTest {
 protected:
  void Configure(engine::EngineOptions& o) override {
    o.settings["render-target"] = "offscreen";
    o.screenWidth = 960;
    o.screenHeight = 540;
  }
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(App::EnsureInstance());
    ASSERT_TRUE(LoadScene("watergun_test"));
    gun_ = engine::FindObjectOfType<WaterControl>();
    spawner_ = engine::FindObjectOfType<Water2D_Spawner>();
    bottle_ = engine::FindObjectOfType<PickUpTool>();
    wheel_ = engine::GameObject::Find("WaterWheel");
    smallGear_ = engine::GameObject::Find("SmallGear");
    bigGear_ = engine::GameObject::Find("BigGear");
    gateWorks_ = engine::FindObjectOfType<MenChiLunZhuanDong>();
    float_ = engine::GameObject::Find("Float");
    gate_ = engine::GameObject::Find("Gate");
    ASSERT_TRUE(gun_ && spawner_ && bottle_ && wheel_ && smallGear_ && bigGear_ && gateWorks_ && float_ && gate_);
    StepSeconds(1);  // the boat settles on the water
  }
  static float Spin(engine::GameObject* go) { return go->GetComponent<engine::Rigidbody2D>()->AngularVelocity(); }
  // Turned angle, unwrapped frame by frame.
  struct Turn {
    float last = 0, total = 0;
    void Add(float now) {
      float d = now - last;
      while (d > 180) d -= 360;
      while (d < -180) d += 360;
      total += d;
      last = now;
    }
  };
  engine::RenderModule* Render() { return E().Render(); }

  WaterControl* gun_ = nullptr;
  Water2D_Spawner* spawner_ = nullptr;
  PickUpTool* bottle_ = nullptr;
  engine::GameObject* wheel_ = nullptr;
  engine::GameObject* smallGear_ = nullptr;
  engine::GameObject* bigGear_ = nullptr;
  MenChiLunZhuanDong* gateWorks_ = nullptr;
  engine::GameObject* float_ = nullptr;
  engine::GameObject* gate_ = nullptr;
};

TEST_F(WaterGunSceneTest, ATapCollectsTheBottleAndAHeldDragSpraysTheWheelWhichTurnsItsGears) {
  // The bottle: one tap and it hops into the boat.
  engine::Ref<engine::GameObject> bottle(bottle_->GetGameObject());
  engine::Input::InjectTap(ScreenOf(bottle->GetTransform()->Position()));
  Step(4);
  ASSERT_TRUE(bottle_->PickedUp());
  StepSeconds(1.2);
  EXPECT_FALSE(bottle) << "it flew into the boat";

  // The stage arms the gun; then the player's finger does the rest.
  gun_->AddFingerHandlers();
  gun_->SetGunState(WaterGunState::Idel);
  const engine::Vector3 wheel = wheel_->GetTransform()->Position();
  // Onto the wheel's top, a little right of its axle: the falling water turns it clockwise.
  const engine::Vector3 aim = wheel + engine::Vector3{0.9f, 1.4f, 0};
  const engine::Vector3 nozzle = spawner_->GetTransform()->Position();
  const engine::Vector2 from = ScreenOf(nozzle + engine::Vector3{2, 1, 0});
  const engine::Vector2 atFloat = ScreenOf(float_->GetTransform()->Position());
  const engine::Vector2 to = ScreenOf(aim);
  auto slide = [&](engine::Vector2 a, engine::Vector2 b) {
    for (int i = 1; i <= 20; ++i) {
      engine::Input::InjectTouch(0, engine::TouchPhase::Moved, a + (b - a) * (i / 20.0f));
      Step();
    }
  };
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, from);
  Step();
  ASSERT_EQ(gun_->GetGunState(), WaterGunState::Fire);

  // First the float: washed off its shelf, it falls through the trigger and the gate gears turn.
  const float gateClosed = gate_->GetTransform()->Position().x;
  slide(from, atFloat);
  bool turning = false;
  for (int f = 0; f < 4 * 60 && !turning; ++f) {
    engine::Input::InjectTouch(0, engine::TouchPhase::Stationary, atFloat);
    Step();
    turning = gateWorks_->IsTurning();
  }
  ASSERT_TRUE(turning) << "the float reached the trigger";

  // Then on to the wheel.
  slide(atFloat, to);
  Turn wheelTurn{wheel_->GetTransform()->EulerAngles().z}, smallTurn{smallGear_->GetTransform()->EulerAngles().z},
      bigTurn{bigGear_->GetTransform()->EulerAngles().z};
  float peak = nozzle.y;
  bool reachedWheel = false;
  const std::filesystem::path shotDir = std::filesystem::path(BOAT_BIN_DIR) / ".." / "e2e_shots";
  std::filesystem::create_directories(shotDir);
  engine::Image frame;
  int wetDrops = 0;
  for (int f = 0; f < 4 * 60; ++f) {
    engine::Input::InjectTouch(0, engine::TouchPhase::Stationary, to);
    Step();
    wheelTurn.Add(wheel_->GetTransform()->EulerAngles().z);
    smallTurn.Add(smallGear_->GetTransform()->EulerAngles().z);
    bigTurn.Add(bigGear_->GetTransform()->EulerAngles().z);
    for (auto& d : spawner_->Drops()) {
      if (!d || !d->IsActive()) continue;
      const engine::Vector3 p = d->GetTransform()->Position();
      peak = std::max(peak, p.y);
      if (engine::Vector2::Distance(engine::Vector2(p), engine::Vector2(wheel)) < 2.2f) reachedWheel = true;
    }
    if (f == 150) {
      Render()->CaptureScreenshot((shotDir / "watergun_spray.png").string());
      Step();
      ASSERT_TRUE(Render()->ReadFrame(frame));
      std::set<uint32_t> colours;
      for (int y = 0; y < frame.height; y += 8)
        for (int x = 0; x < frame.width; x += 8) {
          const engine::Color c = engine::RenderModule::PixelAt(frame, x, y);
          colours.insert((static_cast<uint32_t>(c.r * 31) << 10) | (static_cast<uint32_t>(c.g * 31) << 5) | static_cast<uint32_t>(c.b * 31));
        }
      EXPECT_GT(colours.size(), 40u) << "not a blank frame";
      // Drops in the air over the sky show as water: strong blue, little red.
      for (auto& d : spawner_->Drops()) {
        if (!d || !d->IsActive()) continue;
        const engine::Vector3 p = d->GetTransform()->Position();
        if (p.y < 8) continue;  // over the sea the water's own blue would count too
        const engine::Vector2 s = ScreenOf(p);
        const engine::Color c = engine::RenderModule::PixelAt(frame, static_cast<int>(s.x), static_cast<int>(s.y));
        if (c.b > 0.8f && c.r < 0.35f) ++wetDrops;
      }
    }
  }
  EXPECT_GT(peak, nozzle.y + 1.5f) << "the spray arcs up";
  EXPECT_TRUE(reachedWheel) << "and comes down on the wheel";
  EXPECT_GE(wetDrops, 5) << "the spray shows on screen";
  EXPECT_GT(std::fabs(wheelTurn.total), 45) << "the water turned the wheel";
  EXPECT_GT(std::fabs(smallTurn.total), 1.5f * std::fabs(wheelTurn.total)) << "the small gear turns faster";
  EXPECT_LT(smallTurn.total * wheelTurn.total, 0) << "and the other way";
  EXPECT_NEAR(bigTurn.total, wheelTurn.total, std::fabs(wheelTurn.total) * 0.15f) << "the last gear turns with the wheel";

  // Lifting the finger stops the spray; the drops in the air finish and the pool is idle again.
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, to);
  Step();
  EXPECT_EQ(gun_->GetGunState(), WaterGunState::Idel);
  StepSeconds(3.5);
  EXPECT_EQ(spawner_->ActiveDropCount(), 0);
  EXPECT_NEAR(Spin(smallGear_), -2 * Spin(wheel_), 1) << "still coupled as the wheel slows";
  EXPECT_FALSE(gateWorks_->IsTurning());
  EXPECT_NEAR(gateWorks_->Angle(), 70, 2) << "the gate gears turned for 2.8 s";
  EXPECT_GT(gate_->GetTransform()->Position().x, gateClosed + 1.9f) << "and the gate slid open";
  Render()->CaptureScreenshot((shotDir / "watergun_after.png").string());
  Step();
}

}  // namespace
}  // namespace game
