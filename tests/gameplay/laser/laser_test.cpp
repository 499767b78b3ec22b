// The laser gun: taps at depth 10 turn it, the beam is a ray through triggers that ends at the
// nearest hit, receivers hear hit every frame and leave once, and the line is drawn muzzle to end.
#include <gtest/gtest.h>

#include "core/BTool.h"
#include "engine/core/Log.h"
#include "gameplay/beams/BeamFixture.h"
#include "gameplay/beams/LineRendererTool.h"

namespace game::test {

ENGINE_REGISTER_COMPONENT(RecordingReceiver)

namespace {

using State = JiGuangPaoScript::State;

class LaserTest : public BeamTest {};

TEST_F(LaserTest, ATapTurnsTheGunToItsClampedBearingAtDepthTen) {
  struct Case {
    const char* name;
    float dx, dy;  // tap relative to the gun, in the plane 10 in front of the camera
    bool accepted;
    float angle;
  };
  const Case cases[] = {
      {"level to the right", 5, 0, true, 90},
      {"up and right", 4, 4, true, 45},
      {"nearly straight up clamps to 25", 0.5f, 6, true, 25},
      {"below the gun clamps to 90", 5, -3, true, 90},
      {"just left of the gun is ignored", -0.1f, 3, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JiGuangPaoScript* gun = Laser();
    const engine::Vector3 g = gun->GetTransform()->Position();
    Down(ScreenOf(AtDepth(g.x + c.dx, g.y + c.dy, 10)));
    if (!c.accepted) {
      EXPECT_EQ(gun->GetState(), State::Idle);
    } else {
      EXPECT_EQ(gun->GetState(), State::Zhuan);
      EXPECT_NEAR(gun->angle, c.angle, 0.5f);
      for (int i = 0; i < 130 && gun->GetState() != State::Fire; ++i) Step();
      EXPECT_EQ(gun->GetState(), State::Fire);
      const float z = gun->GetTransform()->EulerAngles().z;
      EXPECT_NEAR(std::fmod(z + 360, 360), 360 - c.angle, 1.0f) << "the turn ends at -angle";
    }
    gun->RemoveFingerHandlers();
    engine::Destroy(gun->GetGameObject());
    Step();
  }
}

TEST_F(LaserTest, TheBeamPassesOutOfTheGunsOwnColliderAndLightsATriggerReceiverEveryFrame) {
  JiGuangPaoScript* gun = Laser();
  // The muzzle sits inside a collider of the gun itself: the beam must not stop there.
  auto* own = gun->GetGameObject()->AddComponent<engine::CircleCollider2D>();
  own->SetRadius(1.5f);
  RecordingReceiver* gem = Receiver("Gem", {0, 14, 0}, /*trigger*/ true);
  FireAlong(gun, 25);  // clamped: the beam goes up-right at 25 degrees
  gun->GetTransform()->SetEulerAngles({0, 0, 0});
  gun->angle = 0;
  Step(2);
  ASSERT_EQ(gun->GetState(), State::Fire);
  const int before = gem->hits;
  Step(5);
  EXPECT_EQ(gun->GetHitObj(), gem->GetGameObject()) << "the gun's own collider is skipped";
  EXPECT_GE(gem->hits - before, 4) << "hit arrives every frame while lit";
  EXPECT_EQ(gem->lastColour, 0) << "the laser's own beam has no colour";
  EXPECT_NEAR(gem->lastPoint.y, 13.5f, 0.05f) << "the hit is the receiver's near face";
  EXPECT_NEAR(gun->Target->GetTransform()->Position().y, 13.5f, 0.05f) << "the end marker sits on the hit";
}

TEST_F(LaserTest, TheReceiverHearsLeaveOnceWhenAnotherObjectCutsTheBeamAndTheEndFallsBackTo30Units) {
  JiGuangPaoScript* gun = Laser({0, 0, 0});
  RecordingReceiver* gem = Receiver("Gem", {0, 10, 0});
  FireAlong(gun, 25);
  // Point the gun straight up for the test (the clamp keeps taps at 25 or more).
  gun->GetTransform()->SetEulerAngles({0, 0, 0});
  Step(3);
  ASSERT_TRUE(gem->lit);
  engine::GameObject* wall = Box("Wall", {0, 5, 0}, {2, 0.5f});
  Step();
  Step();
  EXPECT_FALSE(gem->lit);
  EXPECT_EQ(gem->leaves, 1) << "leave once when another object is hit first";
  EXPECT_EQ(gun->GetHitObj(), wall);
  engine::Destroy(wall);
  engine::Destroy(gem->GetGameObject());
  Step(3);
  const engine::Vector3 muzzle = gun->StartPos->GetTransform()->Position();
  EXPECT_NEAR((gun->Target->GetTransform()->Position() - muzzle).Magnitude(), JiGuangPaoScript::kBeamShowLength, 0.01f);
  EXPECT_EQ(gun->GetHitObj(), nullptr);
}

TEST_F(LaserTest, AGemTagWithoutAReceiverIsIgnoredAndLoggedOnce) {
  engine::test::LogCapture log;
  JiGuangPaoScript* gun = Laser({0, 0, 0});
  Box("Bare", {0, 10, 0}, {1, 1}, "BaoShi");
  FireAlong(gun, 25);
  gun->GetTransform()->SetEulerAngles({0, 0, 0});
  Step(10);
  EXPECT_EQ(gun->GetState(), State::Fire);
  int lines = 0;
  for (const auto& l : log.Lines()) lines += l.message.find("has no LightEven") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(LaserTest, ReleaseAndBlockEndTheBeamTellTheReceiverAndRaiseStopFire) {
  JiGuangPaoScript* gun = Laser({0, 0, 0});
  RecordingReceiver* gem = Receiver("Gem", {0, 10, 0});
  int stops = 0, starts = 0;
  gun->onStopFire.Add([&] { ++stops; });
  gun->onStartFire.Add([&] { ++starts; });
  FireAlong(gun, 25);
  gun->GetTransform()->SetEulerAngles({0, 0, 0});
  Step(3);
  ASSERT_TRUE(gem->lit);
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(gun->lineRenderer->Enabled()) << "the beam shows while firing";

  gun->SetCanNotFire(true);
  EXPECT_EQ(gun->GetState(), State::CanNotFire);
  EXPECT_FALSE(gem->lit) << "told at once";
  EXPECT_EQ(stops, 1);
  Step();
  EXPECT_FALSE(gun->lineRenderer->Enabled()) << "hidden at the end of the frame";

  // A tap while blocked is ignored (not Idle); lifting the block returns to Idle.
  gun->SetCanNotFire(false);
  EXPECT_EQ(gun->GetState(), State::Idle);
  const engine::Vector3 g = gun->GetTransform()->Position();
  gun->SetCanNotFire(true);
  gun->SetState(State::Idle);  // the delayed return after a release overrides a block...
  Down(ScreenOf(AtDepth(g.x + 4, g.y + 4, 10)));
  StepGame(2.1);
  EXPECT_EQ(gun->GetState(), State::Zhuan) << "...but the turn does not fire while CanNotFire is set";

  // A release during the turn goes to Wait, then Idle 0.2 s later.
  Up(ScreenOf(g));
  EXPECT_EQ(gun->GetState(), State::Wait);
  StepGame(0.25);
  EXPECT_EQ(gun->GetState(), State::Idle);
}

TEST_F(LaserTest, TheLineDrawerFollowsItsChainsAndLeavesAnUnchainedLineAlone) {
  JiGuangPaoScript* gun = Laser({0, 0, 0});
  FireAlong(gun, 45);
  Step(2);
  engine::LineRenderer* line = gun->lineRenderer.Get();
  ASSERT_EQ(line->PositionCount(), 2);
  const engine::Vector3 a = line->GetPosition(0), b = line->GetPosition(1);
  EXPECT_NEAR((a - gun->StartPos->GetTransform()->Position()).Magnitude(), 0, 1e-4f);
  EXPECT_NEAR((b - gun->Target->GetTransform()->Position()).Magnitude(), 0, 1e-4f);
  EXPECT_TRUE(gun->lineRendererTool->Glow->Enabled()) << "the glow shows with the line";

  engine::GameObject* bare = engine::GameObject::Create("Bare line");
  auto* l = bare->AddComponent<engine::LineRenderer>();
  l->SetPositionCount(5);
  bare->AddComponent<LineRendererTool>();
  Step(2);
  EXPECT_EQ(l->PositionCount(), 5);
}

}  // namespace
}  // namespace game::test
