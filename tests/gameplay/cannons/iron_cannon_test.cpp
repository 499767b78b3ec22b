// The iron cannon from its template: arming, aiming with the clamps, the 2 s preview, the launch from
// the pool toward the lift point, the re-touch window, disarming mid-shot and a UI touch.
#include <gtest/gtest.h>

#include <cmath>

#include "CannonFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UICamera.h"
#include "engine/input/Input.h"
#include "gameplay/cannons/Ballistics.h"
#include "gameplay/cannons/PaoDanScript.h"
#include "gameplay/cannons/ZhuanTiePaoScript.h"

namespace game::test {
namespace {

using GunState = AimedCannon::GunState;

// Runs each test against a cannon freshly built from its template and parented to the boat, so no
// state carries over between tests. Finger events go through the hub with Down and Up, while the
// aim is set either by calling AimAtScreenPoint directly or by injecting a touch and letting
// frames pass.
class IronCannonTest : public CannonTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first: it creates the hub and the boat that Cannon() wires the
    // new cannon to.
    CannonTest::SetUp();
    cannon_ = Cannon<ZhuanTiePaoScript>("Prefabs/ZhuanTiePao");
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use cannon_
    // without checking it.
    ASSERT_NE(cannon_, nullptr);
  }
  engine::Vector3 P() const { return cannon_->GetTransform()->Position(); }
  std::string Anim() const {
    auto entry = cannon_->gunAnim->GetAnimationState()->GetCurrent(0);
    // With nothing on track 0 this yields an empty string, so a comparison fails with a message
    // instead of dereferencing null.
    return entry ? entry->AnimationName() : "";
  }
  float DotAlpha(int k) const { return cannon_->nodes_sprite[k]->GetColor().a; }
  // Arms, puts a finger down and aims at `world`.
  void Aim(engine::Vector3 world) {
    // Arming comes before the touch because an unsubscribed cannon ignores the hub. No frame is
    // stepped here, so the preview values can be read as soon as this returns.
    cannon_->AddFingerHandlers();
    Down(world);
    cannon_->AimAtScreenPoint(ScreenOf(world));
  }
  // Null until a shell is out of the pool; callers assert on it first.
  PaoDanScript* FlyingShell() const { return engine::FindObjectOfType<PaoDanScript>(); }

  ZhuanTiePaoScript* cannon_ = nullptr;
};

TEST_F(IronCannonTest, TheTemplateHasItsBarrelMuzzleAnimationAndTwelveHiddenDots) {
  EXPECT_TRUE(cannon_->GunPosParent);
  EXPECT_TRUE(cannon_->GunPosZhuanDong);
  EXPECT_TRUE(cannon_->gunAnim);
  ASSERT_EQ(cannon_->nodes.size(), 12u);
  // The sizes must match before the loop, since DotAlpha indexes nodes_sprite with an index taken
  // from nodes.
  ASSERT_EQ(cannon_->nodes_sprite.size(), cannon_->nodes.size());
  for (size_t k = 0; k < cannon_->nodes.size(); ++k) {
    EXPECT_TRUE(cannon_->nodes[k]) << k;
    EXPECT_EQ(DotAlpha(static_cast<int>(k)), 0) << "hidden until a finger aims";
  }
  EXPECT_EQ(cannon_->GetGunState(), GunState::None);
}

TEST_F(IronCannonTest, TheAimPointIsClampedIntoTheCannonsBoxAndEveryPreviewTakesTwoSeconds) {
  struct Case {
    const char* what;
    engine::Vector3 finger;  // relative to the cannon in x, absolute height in y
    engine::Vector3 aimed;
  };
  // The box spans 3 to 20 to the right of the cannon and 6 to 19 in absolute height, and each axis
  // is clamped separately: a finger at (-5, 10) gives (3, 10), with the height untouched.
  const Case cases[] = {
      {"inside", {10, 12, 0}, {10, 12, 0}},
      {"left of the cannon", {-5, 10, 0}, {3, 10, 0}},
      {"just right of the cannon", {1, 10, 0}, {3, 10, 0}},
      {"beyond 20", {26, 10, 0}, {20, 10, 0}},
      {"above 19", {10, 25, 0}, {10, 19, 0}},
      {"below 6", {10, 2, 0}, {10, 6, 0}},
  };
  cannon_->AddFingerHandlers();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::Vector3 p = P();
    cannon_->AimAtScreenPoint(ScreenOf({p.x + c.finger.x, c.finger.y, 0}));
    EXPECT_NEAR(cannon_->targetpos.x, p.x + c.aimed.x, 1e-3f);
    EXPECT_NEAR(cannon_->targetpos.y, c.aimed.y, 1e-3f);
    EXPECT_EQ(cannon_->targetpos.z, 0);
    // Speed is half the distance, so distance over speed is 2 s for every case. With the cannon at
    // (0, 7) and the aim at (10, 12), d is 11.18 and the speed 5.59.
    const float d = engine::Vector2::Distance(engine::Vector2(cannon_->targetpos), engine::Vector2(p));
    EXPECT_NEAR(cannon_->ShotSpeed, d / 2, 1e-3f);
    EXPECT_NEAR(cannon_->flightTime, 2, 1e-4f) << "the iron cannon's preview always takes 2 s at z 0";
  }
}

TEST_F(IronCannonTest, TheDotsLieOnTheArcAndTheBarrelTurnsToTheLaunchAngle) {
  const engine::Vector3 p = P();
  Aim({p.x + 12, 13, 0});
  const engine::Vector3 v = cannon_->launchVelocity;
  const float t = cannon_->flightTime;
  // The arc ends on the aim point.
  EXPECT_NEAR(p.x + v.x * t, p.x + 12, 1e-3f);
  // g is added, not subtracted, so it carries its own sign: a falling arc needs it negative.
  EXPECT_NEAR(p.y + v.y * t + 0.5f * cannon_->g * t * t, 13, 1e-3f);
  const size_t n = cannon_->nodes.size();
  for (size_t k = 0; k < n; ++k) {
    // The dots are evenly spaced in time, not distance. With 12 dots over 2 s they sit 1/6 s
    // apart: dot 0 is on the cannon and dot 11 is at 1.83 s, so none lies on the aim point itself.
    const float r = static_cast<float>(k) / n * t;
    const engine::Vector3 dot = cannon_->nodes[k]->GetTransform()->Position();
    EXPECT_NEAR(dot.x, p.x + r * v.x, 1e-3f) << k;
    EXPECT_NEAR(dot.y, p.y + r * v.y + 0.5f * cannon_->g * r * r, 1e-3f) << k;
  }
  // The slope of a dot uses the half-g-r-squared term (it leans less than the true tangent).
  const float r = 6.0f / n * t;
  const float expected = std::atan((v.y + 0.5f * cannon_->g * r * r) / v.x) * 57.29578f;
  float got = cannon_->nodes[6]->GetTransform()->EulerAngles().z;
  // Euler angles are folded from 0..360 into -180..180 to compare with atan, which gives negative
  // angles for a downward slope: 350 becomes -10.
  if (got > 180) got -= 360;
  EXPECT_NEAR(got, expected, 0.05f);
  float barrel = cannon_->GunPosZhuanDong->GetTransform()->EulerAngles().z;
  if (barrel > 180) barrel -= 360;
  EXPECT_NEAR(barrel, std::atan(v.y / v.x) * 57.29578f, 0.05f);
  EXPECT_GT(barrel, 30) << "a high shot tilts the barrel up visibly";
}

TEST_F(IronCannonTest, AFullShotAimsFiresFromThePoolAndIsReadyAgainAfterOneAndAHalfSeconds) {
  cannon_->AddFingerHandlers();
  EXPECT_EQ(cannon_->GetGunState(), GunState::Idel);
  // The state changes within the call, but the animation is checked only after a frame has run.
  Step();
  EXPECT_EQ(Anim(), "stop");

  const engine::Vector3 target{P().x + 10, 11, 0};
  Down(target);
  EXPECT_EQ(cannon_->GetGunState(), GunState::Update);
  // Down only reaches the hub. The per-frame aim reads the touch from Input, so the same point is
  // injected there too.
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, ScreenOf(target));
  StepGame(0.55);
  EXPECT_NEAR(DotAlpha(0), 1, 1e-3f) << "the dots faded in over 0.5 s";
  EXPECT_NEAR(cannon_->targetpos.x, target.x, 1e-2f) << "the aim follows the finger every frame";

  Up(target);
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, ScreenOf(target));
  EXPECT_EQ(cannon_->GetGunState(), GunState::Fire);
  // Kept from the moment of the lift, to show that the shell launched later still uses this speed.
  const float speed = cannon_->ShotSpeed;
  Step();
  EXPECT_EQ(Anim(), "fashe");
  EXPECT_EQ(ActiveCopies<PaoDanScript>(), 0) << "the shell leaves half a second after the lift";
  // Together with the single step above this is about 0.52 s after the lift, just past the
  // half-second launch delay.
  StepGame(0.5);
  PaoDanScript* shell = FlyingShell();
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(shell->GetGameObject()->Name(), "paodan");
  EXPECT_EQ(shell->ShotSpeed, speed);
  EXPECT_EQ(Sounds("pk_cannon_launch_"), 1);
  const engine::Vector3 muzzle = cannon_->GunPosParent->GetTransform()->Position();
  // The shell's time is measured from the muzzle, not from the cannon's origin as in the preview,
  // so it need not be 2 s.
  EXPECT_NEAR(shell->flightTime, engine::Vector3::Distance(muzzle, target) / speed, 0.05f);

  // It flies an arc: up first, then down, and it is MoveSpeed times faster than its nominal time.
  float peak = shell->GetTransform()->Position().y;
  // Thirty frames are half a second, which leaves the clock about 1 s after the lift, still short
  // of the 1.5 s at which the cannon is ready.
  for (int i = 0; i < 30; ++i) {
    Step();
    peak = std::max(peak, shell->GetTransform()->Position().y);
  }
  EXPECT_GT(peak, muzzle.y + 1);
  EXPECT_EQ(cannon_->GetGunState(), GunState::Fire);
  StepGame(1.05);
  EXPECT_EQ(cannon_->GetGunState(), GunState::Idel) << "ready 1 s after the launch";
  EXPECT_LT(DotAlpha(0), 0.05f) << "the dots faded out after the launch";
}

TEST_F(IronCannonTest, TheShellGoesToTheUnclampedLiftPointWithTheClampedPreviewsSpeed) {
  const engine::Vector3 p = P();
  Aim({p.x - 6, 24, 0});  // left of the cannon and above 19: the preview stops at the box
  EXPECT_NEAR(cannon_->targetpos.x, p.x + 3, 1e-3f);
  EXPECT_NEAR(cannon_->targetpos.y, 19, 1e-3f);
  // From a cannon at (0, 7) the clamped point is (3, 19), giving 12.37 / 2 = 6.18. The lift then
  // replaces targetpos but must leave this speed alone.
  const float clampedSpeed = cannon_->ShotSpeed;
  Up({p.x - 6, 24, 0});
  EXPECT_NEAR(cannon_->targetpos.x, p.x - 6, 1e-3f);
  EXPECT_NEAR(cannon_->targetpos.y, 24, 1e-3f);
  StepGame(0.55);
  PaoDanScript* shell = FlyingShell();
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(shell->ShotSpeed, clampedSpeed);
  EXPECT_LT(shell->launchVelocity.x, 0) << "it flies back over the boat, as lifted";
}

TEST_F(IronCannonTest, TouchesInTheRetouchWindowAreIgnoredAndTheCannonAimsAgainAfterIt) {
  cannon_->AddFingerHandlers();
  const engine::Vector3 target{P().x + 8, 10, 0};
  Down(target);
  Up(target);
  const double lifted = E().Time().time;
  for (double at : {0.1, 0.6, 1.4}) {
    // Waiting for the remainder up to an absolute time keeps frame overshoot from adding up. The
    // three touches fall before the launch at 0.5 s, just after it, and shortly before the cannon
    // is ready at 1.5 s.
    StepGame(lifted + at - E().Time().time);
    Down(target);
    EXPECT_EQ(cannon_->GetGunState(), GunState::Fire) << "finger down ignored during the shot";
    Up(target);
  }
  StepGame(0.2);
  EXPECT_EQ(cannon_->GetGunState(), GunState::Idel);
  Down(target);
  EXPECT_EQ(cannon_->GetGunState(), GunState::Update);
  EXPECT_EQ(ActiveCopies<PaoDanScript>(), 1) << "one lift, one shell";
}

TEST_F(IronCannonTest, DisarmingDuringTheShotStillLaunchesItAndTheCannonStaysDisarmed) {
  cannon_->AddFingerHandlers();
  const engine::Vector3 target{P().x + 8, 10, 0};
  Down(target);
  Up(target);
  // Disarms at 0.2 s, while the shell is still pending; the next wait passes the 0.5 s launch.
  StepGame(0.2);
  cannon_->RemoveFingerHandlers();
  EXPECT_EQ(cannon_->GetGunState(), GunState::None);
  StepGame(0.4);
  EXPECT_EQ(ActiveCopies<PaoDanScript>(), 1) << "the pending shell still flies";
  // Reaches 2.1 s after the lift, beyond the 1.5 s mark where an armed cannon would have gone back
  // to Idel.
  StepGame(1.5);
  EXPECT_EQ(cannon_->GetGunState(), GunState::None) << "the return to Idel only comes from Fire";
  Down(target);
  EXPECT_EQ(cannon_->GetGunState(), GunState::None) << "unsubscribed";
  // Disarmed, the barrel rests with the boat.
  StepGame(0.2);
  float barrel = cannon_->GunPosZhuanDong->GetTransform()->EulerAngles().z;
  if (barrel > 180) barrel -= 360;
  EXPECT_LT(std::fabs(barrel), 2);
}

TEST_F(IronCannonTest, AFingerThatGoesDownOnTheUiDoesNotAimAndItsLiftIsIgnored) {
  // A world event camera sees a button tagged "UI" under the pointer.
  camera_->GetGameObject()->AddComponent<engine::UICamera>()->eventType = engine::UICameraEventType::World_2D;
  engine::GameObject* button = engine::GameObject::Create("Button");
  button->SetTag("UI");
  button->GetTransform()->SetPosition({P().x + 8, 10, 0});
  button->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
  cannon_->AddFingerHandlers();
  engine::Input::InjectMouseMove(ScreenOf({P().x + 8, 10, 0}));
  Step(2);
  // Without this the test could pass or fail for the wrong reason: the touch below only counts as
  // a UI touch if the button is really hovered.
  ASSERT_EQ(engine::UICamera::HoveredObject(), button);
  Down({P().x + 8, 10, 0});
  EXPECT_EQ(cannon_->GetGunState(), GunState::Idel);
  Up({P().x + 8, 10, 0});
  // Twice the launch delay, so a shell started by the lift would have shown up by now.
  StepGame(1);
  EXPECT_EQ(cannon_->GetGunState(), GunState::Idel);
  EXPECT_EQ(ActiveCopies<PaoDanScript>(), 0);
  // Off the button the same finger aims.
  engine::Input::InjectMouseMove(ScreenOf({P().x + 14, 10, 0}));
  // The hover is refreshed by frames, so the pointer's move must be processed before the next
  // touch. The button covers 7 to 9 to the right of the cannon, and 14 is well clear of it.
  Step(2);
  Down({P().x + 14, 10, 0});
  EXPECT_EQ(cannon_->GetGunState(), GunState::Update);
}

}  // namespace
}  // namespace game::test
