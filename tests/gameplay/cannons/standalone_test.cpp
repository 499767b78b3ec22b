// The stand-alone pieces: the self-arming cannon that fires copies of its template at once, the
// arcing mover, the self-launching bird shell and the trailing fire shell.
#include <gtest/gtest.h>

#include <cmath>

#include "CannonFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/cannons/BoomAnim.h"
#include "gameplay/cannons/HuoDanTuoWeiHelp.h"
#include "gameplay/cannons/PaoDan2DScriptTool.h"
#include "gameplay/cannons/PaoDanScriptTool.h"
#include "gameplay/cannons/PaoDan_FeiNiao.h"
#include "gameplay/cannons/PaoScriptTool.h"

namespace game::test {
namespace {

using ToolState = PaoScriptTool::GunState;

// Tests that build their objects by hand instead of spawning them. Each builder finishes body,
// collider and script before a shell goes live, because the shells here react to being enabled.
class StandaloneTest : public CannonTest {
 protected:
  engine::GameObject* Statue(engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create("Statue");
    go->SetTag("DiaoXiang");
    go->GetTransform()->SetPosition(at);
    // With no gravity the statue hangs where it is placed, so the point of impact depends only on
    // the shell's path.
    go->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    return go;
  }
  // A flying shell: a kinematic body with a circle and the given script.
  template <class T>
  T* Shell(engine::Vector3 at, bool active = true) {
    engine::GameObject* go = engine::GameObject::Create("paodan");
    // Kept inactive while components are added, so enabling happens once, on a complete object.
    // With `active` false the caller can still fill in the script's fields and switch it on
    // itself.
    go->SetActive(false);
    go->GetTransform()->SetPosition(at);
    go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.15f);
    T* shell = go->AddComponent<T>();
    go->SetActive(active);
    return shell;
  }
};

TEST_F(StandaloneTest, TheToolCannonArmsItselfAndFiresACopyAtOnceTowardItsLastAim) {
  engine::GameObject* templ = engine::GameObject::Create("Ball");
  templ->GetTransform()->SetPosition({-50, 50, 0});
  templ->AddComponent<PaoDanScriptTool>()->g = 0;  // the template itself just hangs there
  engine::GameObject* go = engine::GameObject::Create("ToolCannon", boat_->GetTransform());
  auto* cannon = go->AddComponent<PaoScriptTool>();
  cannon->fingerInputManager = hub_;
  cannon->PaoDan = templ;
  Step();
  EXPECT_EQ(cannon->GetGunState(), ToolState::Idel) << "armed when it starts";

  const engine::Vector3 p = go->GetTransform()->Position();
  const engine::Vector3 aimed{p.x - 4, 3, 0};  // left of and below the cannon: no clamps here
  Down(aimed);
  EXPECT_EQ(cannon->GetGunState(), ToolState::Update);
  cannon->AimAtScreenPoint(ScreenOf(aimed));
  EXPECT_NEAR(cannon->targetpos.x, aimed.x, 1e-3f);
  EXPECT_NEAR(cannon->targetpos.y, aimed.y, 1e-3f);
  const float speed = cannon->ShotSpeed;
  // The speed is half the distance between cannon and aim: 10 units apart would give 5.
  EXPECT_NEAR(speed, 0.5f * engine::Vector2::Distance(engine::Vector2(aimed), engine::Vector2(p)), 1e-3f);

  // This point is to the right of the cannon while the aim was to the left, so the sign of the
  // copy's `launchVelocity.x` tells which of the two the shot used.
  const engine::Vector3 lifted{p.x + 9, 12, 0};
  Up(lifted);
  EXPECT_EQ(cannon->GetGunState(), ToolState::Fire);
  EXPECT_NEAR(cannon->targetpos.x, lifted.x, 1e-3f) << "the lift point is stored after the launch";
  auto copies = engine::FindObjectsOfType<PaoDanScriptTool>();
  ASSERT_EQ(copies.size(), 2u) << "the template and one copy";
  // The template is found too, and the search order is not relied on, so the copy is picked by
  // comparing objects.
  PaoDanScriptTool* copy = copies[0]->GetGameObject() == templ ? copies[1] : copies[0];
  EXPECT_EQ(copy->ShotSpeed, speed);
  EXPECT_LT(copy->launchVelocity.x, 0) << "toward the last aimed point, not the lift point";
  EXPECT_EQ(copy->GetTransform()->EulerAngles(), engine::Vector3{}) << "no rotation at the start";
  StepGame(1.05);
  EXPECT_EQ(cannon->GetGunState(), ToolState::Idel);
  EXPECT_TRUE(copy->GetGameObject()->ActiveSelf()) << "its shells are never removed";

  // Aimed at itself there is no speed and no arc: nothing is fired.
  Down(p);
  // Distance 0 gives speed 0.5 * 0 = 0. The count stays at 2: the template and the first shot's
  // copy.
  cannon->AimAtScreenPoint(ScreenOf(p));
  Up(p);
  EXPECT_EQ(engine::FindObjectsOfType<PaoDanScriptTool>().size(), 2u);
  EXPECT_TRUE(log_->Contains("aimed at itself"));
  cannon->RemoveFingerHandlers();
  // Waits out any state left from the last lift, so that Idel after the next touch can only mean
  // the handler is gone.
  StepGame(1.05);
  Down(lifted);
  EXPECT_EQ(cannon->GetGunState(), ToolState::Idel) << "unsubscribed";
}

TEST_F(StandaloneTest, TheArcingMoverRisesAndLandsOnItsTarget) {
  engine::GameObject* target = engine::GameObject::Create("Target");
  target->GetTransform()->SetPosition({12, 7, 0});
  engine::GameObject* go = engine::GameObject::Create("Arc");
  go->GetTransform()->SetPosition({0, 7, 0});
  go->SetActive(false);
  auto* mover = go->AddComponent<PaoDan2DScriptTool>();
  mover->target = target;
  // 12 units at speed 6 take 2 s. The rise must be used up halfway, after 1 s, so it starts at 9.8
  // * 1 = 9.8, tilted atan(9.8 / 6), about 58.5 degrees. The peak is 9.8 - 4.9 = 4.9 above the
  // start.
  mover->speed = 6;  // 2 s of flight
  go->SetActive(true);
  Step();
  EXPECT_NEAR(mover->riseSpeed, 9.8f, 1e-4f);
  EXPECT_NEAR(mover->tiltAngle, std::atan(9.8f / 6) * 57.29578f, 1e-3f);
  float peak = 0;
  // The small margin absorbs rounding in the summed frame times, which could otherwise cost one
  // extra step past the target.
  while (mover->elapsed < 2 - 1e-4f) {
    Step();
    peak = std::max(peak, go->GetTransform()->Position().y);
  }
  const engine::Vector3 at = go->GetTransform()->Position();
  EXPECT_NEAR(at.x, 12, 0.15f);
  // At 60 steps a second that shortfall is 0.5 * 9.8 * 2 / 60, about 0.16, just inside the
  // tolerance.
  EXPECT_NEAR(at.y, 7, 0.2f);  // frame steps that count the time first land a frame's drop short
  EXPECT_NEAR(peak, 7 + 4.9f, 0.15f);
  float tilt = go->GetTransform()->EulerAngles().z;
  // Angles read back as 0 to 360, so a nose-down tilt of -58.5 arrives as 301.5 and is made signed
  // again.
  if (tilt > 180) tilt -= 360;
  EXPECT_NEAR(tilt, -mover->tiltAngle, 1) << "nose down at the end";

  // Without a target it stays where it is.
  engine::GameObject* lost = engine::GameObject::Create("Lost");
  lost->AddComponent<PaoDan2DScriptTool>();
  Step(10);
  EXPECT_EQ(lost->GetTransform()->Position(), engine::Vector3{});
  EXPECT_TRUE(log_->Contains("target is not set"));
}

TEST_F(StandaloneTest, TheBirdShellLaunchesItselfAndBurstsOnceWithTheFirstHitSound) {
  Statue({6, 10, 0});
  // Created inactive because enabling is what launches it: target and speed must be in place
  // first.
  auto* shell = Shell<PaoDan_FeiNiao>({0, 10, 0}, false);
  shell->targetpos = {6, 10, 0};
  shell->ShotSpeed = 6;
  shell->GetGameObject()->SetActive(true);
  // The flight takes about 1 s; the cap of 120 steps ends the loop even if the shell never comes
  // back.
  for (int i = 0; i < 120 && shell->GetGameObject()->ActiveSelf(); ++i) Step();
  EXPECT_FALSE(shell->GetGameObject()->ActiveSelf()) << "it flew and went back to the pool";
  EXPECT_TRUE(shell->deal);
  EXPECT_EQ(ActiveCopies<BoomAnim>(), 1);
  EXPECT_NE(MgrAudio::AudioRoot()->GetTransform()->Find("Audio:cannon_hit1"), nullptr);
}

TEST_F(StandaloneTest, TheTrailingFireShellBurstsTurnedAsItFliesAndIsReArmedWhenEnabled) {
  Statue({6, 10, 0});
  auto* shell = Shell<HuoDanTuoWeiHelp>({0, 10, 0});
  shell->Launch({6, 10, 0}, 6);
  for (int i = 0; i < 120 && shell->GetGameObject()->ActiveSelf(); ++i) Step();
  ASSERT_FALSE(shell->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(shell->deal);
  BoomAnim* boom = engine::FindObjectOfType<BoomAnim>();
  ASSERT_NE(boom, nullptr);
  float z = boom->GetTransform()->EulerAngles().z;
  if (z > 180) z -= 360;
  EXPECT_LT(z, -5) << "the boom takes the falling shell's rotation";
  // Enabling alone clears `deal`; no second `Launch` is needed.
  shell->GetGameObject()->SetActive(true);
  EXPECT_FALSE(shell->deal);
}

}  // namespace
}  // namespace game::test
