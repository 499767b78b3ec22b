// The electromagnetic gun: taps at depth 10 at least 3 units ahead turn it, the push ramps while
// the finger is down with a pulse every 0.2 s, and release and jam stop it.
#include <gtest/gtest.h>

#include <cmath>

#include "core/App.h"
#include "core/SceneObjectPool.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/FingerEvent.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/render/Camera.h"
#include "gameplay/emgun/DianCiPaoScript.h"
#include "gameplay/touch/FingerInputManager.h"
#include "support/EngineTest.h"

namespace game::test {
namespace {

using State = DianCiPaoScript::State;

// Fixture with a camera, a finger hub and a gun made from its prefab. Down and Up call the hub
// directly, so a tap takes effect at once and the state can be checked without a frame in between.
class EmGunTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(App::EnsureInstance());
    engine::Log::SetEnabled(true);
    SceneObjectPool::ClearInstance();
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->GetTransform()->SetPosition({8, 9, -14});
    camera_ = camGo->AddComponent<engine::Camera>();
    hub_ = engine::GameObject::Create("Hub")->AddComponent<FingerInputManager>();
    engine::GameObject* tpl = engine::Engine::Current().Resources().LoadTemplate("Prefabs/DianCiPao");
    ASSERT_NE(tpl, nullptr);
    engine::GameObject* go = engine::Instantiate(tpl);
    go->GetTransform()->SetPosition({0, 7, 0});
    gun_ = go->GetComponent<DianCiPaoScript>();
    // The hub has to be in place before the handlers are added, as they are the gun's link to the
    // fingers. The gun is then put into Idle, the state in which it accepts a tap.
    gun_->fingerInputManager = hub_;
    Step();
    gun_->AddFingerHandlers();
    gun_->SetState(State::Idle);
    gun_->onStartFire.Add([this] { ++starts_; });
    gun_->onStopFire.Add([this] { ++stops_; });
  }
  engine::Vector2 At(float dx, float dy) const {
    const engine::Vector3 g = gun_->GetTransform()->Position();
    // The camera stands at z -14, so z -4 gives the required depth of 10. The offsets are counted
    // from the gun, which keeps the cases independent of where it stands.
    return engine::Vector2(camera_->WorldToScreenPoint({g.x + dx, g.y + dy, -4}));  // 10 in front of the camera
  }
  void Down(engine::Vector2 s) { hub_->OnFingerDown(engine::FingerEvent{0, s}); }
  void Up(engine::Vector2 s) { hub_->OnFingerUp(engine::FingerEvent{0, s}); }
  void StepGame(double seconds) {
    // The small margin keeps rounding in the summed frame times from adding one more frame at the
    // end.
    const double end = E().Time().time + seconds - 1e-6;
    while (E().Time().time < end) Step();
  }
  float Force() const { return gun_->areaEffector2D->ForceMagnitude(); }
  static int Pulses() { return static_cast<int>(engine::FindObjectsOfType<DianCiPao>().size()); }

  engine::Camera* camera_ = nullptr;
  FingerInputManager* hub_ = nullptr;
  DianCiPaoScript* gun_ = nullptr;
  int starts_ = 0, stops_ = 0;
};

TEST_F(EmGunTest, TapsTurnTheGunToTheClampedBearingOnlyThreeUnitsAhead) {
  struct Case {
    const char* name;
    float dx, dy;
    bool accepted;
    float angle;
  };
  // The angle is measured from straight up, so level is 90. The point (3.5, 12) lies at about 16
  // degrees and is raised to 40, and (4, -6) lies at about 146 and is lowered to 110.
  const Case cases[] = {
      {"level ahead", 6, 0, true, 90},
      {"high above clamps to 40", 3.5f, 12, true, 40},
      {"well below clamps to 110", 4, -6, true, 110},
      {"within 3 units is ignored", 2.9f, 1, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gun_->SetState(State::Idle);
    Down(At(c.dx, c.dy));
    EXPECT_EQ(gun_->GetState(), c.accepted ? State::Zhuan : State::Idle);
    // A refused tap starts no turn, so there is nothing to wait for and no finger to lift.
    if (!c.accepted) continue;
    EXPECT_NEAR(gun_->angle, c.angle, 0.5f);
    StepGame(2.05);
    EXPECT_EQ(gun_->GetState(), State::Fire);
    // The gun turns clockwise, so a bearing of 90 shows as 270 about z. Adding 360 before the
    // remainder makes an angle reported as -90 come out as 270 too.
    EXPECT_NEAR(std::fmod(gun_->GetTransform()->EulerAngles().z + 360, 360), 360 - c.angle, 1.0f);
    Up(At(c.dx, c.dy));
    StepGame(0.25);
  }
}

TEST_F(EmGunTest, FiringRampsThePushSpawnsAPulseEveryFifthOfASecondAndReleaseStopsIt) {
  Down(At(6, 2));
  StepGame(2.05);
  ASSERT_EQ(gun_->GetState(), State::Fire);
  EXPECT_EQ(starts_, 1);
  EXPECT_GE(Pulses(), 1) << "the first pulse comes in the first frame of firing";
  // The count is taken as a starting value, because firing has already begun within the 2.05 s
  // above.
  const int p0 = Pulses();
  StepGame(1);
  EXPECT_NEAR(Pulses() - p0, 5, 1) << "one pulse each 0.2 s";
  EXPECT_GT(Force(), 90);
  EXPECT_LT(Force(), 115) << "100 a second";
  // After 2.5 s at 100 a second the push would be 250, so this wait runs well past the limit of
  // 200.
  StepGame(1.5);
  EXPECT_GE(Force(), 200);
  EXPECT_LT(Force(), 203) << "held at 200, passed by one step at most";

  // Stops are compared with the count just before the release, so any stop reported earlier does
  // not matter.
  const int stopsBefore = stops_;
  Up(At(6, 2));
  EXPECT_EQ(gun_->GetState(), State::Wait);
  EXPECT_EQ(Force(), 0);
  EXPECT_EQ(stops_, stopsBefore + 1);
  Down(At(6, 2));
  EXPECT_EQ(gun_->GetState(), State::Wait) << "a finger during Wait is ignored";
  StepGame(0.25);
  EXPECT_EQ(gun_->GetState(), State::Idle);
}

TEST_F(EmGunTest, AJamStopsThePushAtOnceAndItsReleaseReturnsToIdleEvenFromNone) {
  Down(At(6, 2));
  StepGame(2.5);
  ASSERT_EQ(gun_->GetState(), State::Fire);
  const int stopsBefore = stops_;
  gun_->SetCanNotFire(true);
  EXPECT_EQ(gun_->GetState(), State::CanNotFire);
  EXPECT_EQ(Force(), 0);
  EXPECT_EQ(stops_, stopsBefore + 1);
  Down(At(6, 2));
  EXPECT_EQ(gun_->GetState(), State::CanNotFire) << "taps are ignored while jammed";
  // The state is forced away from CanNotFire to show that ending the jam leads to Idle whatever
  // state the gun is in by then.
  gun_->SetState(State::None);
  gun_->SetCanNotFire(false);
  EXPECT_EQ(gun_->GetState(), State::Idle);
}

TEST_F(EmGunTest, AFingerLiftedDuringTheTurnLeavesTheGunFiringAfterIt) {
  Down(At(6, 6));
  Step(3);
  // The finger is lifted three frames into the turn of about 2 s. The release neither cancels the
  // turn nor is remembered for its end.
  Up(At(6, 6));
  EXPECT_EQ(gun_->GetState(), State::Zhuan);
  StepGame(2.05);
  EXPECT_EQ(gun_->GetState(), State::Fire) << "until the next release";
}

}  // namespace
}  // namespace game::test
