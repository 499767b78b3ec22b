// The water gun: the launch velocity toward the aim marker, aiming from the finger, the spray's rate
// and pool cap, a quick re-press, and the drops' own life.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/FingerEvent.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "gameplay/touch/FingerInputManager.h"
#include "gameplay/triggers/TriggerDoSomeThing.h"
#include "gameplay/watergun/MetaballParticleClass.h"
#include "gameplay/watergun/Water2D_Spawner.h"
#include "gameplay/watergun/WaterControl.h"
#include "support/GameTest.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Fixture for the gun tests. SetUp builds only the rig, Boat > GunMount > Gun > Nozzle with the
// marker also under the boat, and leaves the gun without a spawner. A test calls MakeGun to add
// the pool and components, then Arm if fingers should work. Turning the mount swings the nozzle
// around it, and moving the boat carries nozzle and marker along.
class WaterGunTest : public game::test::GameTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(App::EnsureInstance());
    engine::Log::SetEnabled(true);
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->GetTransform()->SetPosition({8, 9, -14});
    camera_ = camGo->AddComponent<engine::Camera>();
    hub_ = GameObject::Create("Hub")->AddComponent<FingerInputManager>();

    boat_ = GameObject::Create("Boat");
    boat_->GetTransform()->SetPosition({0, 7, 0});
    boatBody_ = boat_->AddComponent<engine::Rigidbody2D>();
    boatBody_->SetBodyType(engine::RigidbodyType2D::Kinematic);
    mount_ = GameObject::Create("GunMount", boat_->GetTransform());
    GameObject* gunGo = GameObject::Create("Gun", mount_->GetTransform());
    GameObject* nozzle = GameObject::Create("Nozzle", gunGo->GetTransform());
    nozzle->GetTransform()->SetLocalPosition({1, 0, 0});
    marker_ = GameObject::Create("AimMarker", boat_->GetTransform());
    marker_->GetTransform()->SetLocalPosition({16.5f, -1.76f, 0});
  }

  // The pool: one template and `size - 1` empty slots, as a scene holds it.
  void MakeGun(int poolSize, float lifeTime = 5) {
    // The template waits far below the scene, so it touches nothing while a test sets up.
    GameObject* drop = GameObject::Create("Drop");
    drop->SetTag("Water2D");
    drop->SetLayer(30);
    drop->GetTransform()->SetPosition({0, -50, 0});
    drop->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);  // drops stay where counted
    drop->AddComponent<engine::CircleCollider2D>();
    drop->AddComponent<MetaballParticleClass>();
    GameObject* nozzle = mount_->GetTransform()->Find("Gun/Nozzle")->GetGameObject();
    spawner_ = nozzle->AddComponent<Water2D_Spawner>();
    // Only slot 0 gets an object here. The other slots are filled by the time the Step at the end
    // of MakeGun is over, which is why tests can use Drops()[1] straight away.
    spawner_->WaterDropsObjects.assign(poolSize, {});
    spawner_->WaterDropsObjects[0] = drop;
    spawner_->LifeTime = lifeTime;
    spawner_->target = marker_;
    spawner_->OrilTs2 = nozzle;
    spawner_->car = boatBody_;
    gun_ = mount_->GetTransform()->Find("Gun")->GetGameObject()->AddComponent<WaterControl>();
    gun_->spawner = spawner_;
    gun_->ParticleTarget = marker_;
    gun_->fingerInputManager = hub_;
    Step();
  }
  // Without this a press on the hub leaves the gun in None. The handlers connect it to the hub,
  // and Idel is the state from which a press leads to Fire.
  void Arm() {
    gun_->AddFingerHandlers();
    gun_->SetGunState(WaterGunState::Idel);
  }
  // Down and Up call the hub directly with finger 0 and bypass engine::Input. A test that depends
  // on what the interface sees under the finger has to inject a touch as well.
  void Down(Vector3 world) { hub_->OnFingerDown(engine::FingerEvent{0, ScreenOf(world)}); }
  void Up(Vector3 world) { hub_->OnFingerUp(engine::FingerEvent{0, ScreenOf(world)}); }
  // Steps whole frames until the engine clock has moved on by the given seconds. The small 1e-6
  // allowance keeps a rounding error in the summed frame times from costing an extra frame. The
  // loop ends only if the clock advances, so don't call it while the clock stands still.
  void StepGame(double seconds) {
    const double end = E().Time().time + seconds - 1e-6;
    while (E().Time().time < end) Step();
  }
  // Read afresh on each call, because the nozzle moves whenever the barrel turns.
  Vector3 NozzlePos() const { return spawner_->GetTransform()->Position(); }

  engine::Camera* camera_ = nullptr;
  FingerInputManager* hub_ = nullptr;
  GameObject* boat_ = nullptr;
  engine::Rigidbody2D* boatBody_ = nullptr;
  GameObject* mount_ = nullptr;
  GameObject* marker_ = nullptr;
  Water2D_Spawner* spawner_ = nullptr;
  WaterControl* gun_ = nullptr;
};

// The launch velocity that reaches the aim point after `timer` (1 s) under gravity, the boat's speed
// added to forward shots only, forward speed capped at 15, and a too-close marker pushed out.
TEST_F(WaterGunTest, LaunchVelocityCarriesADropToTheMarker) {
  MakeGun(4);
  struct Case {
    const char* what;
    Vector2 offset;  // marker from the nozzle
    float boatSpeed;
    bool carWater;
    float dealDis;
    Vector2 expected;
  };
  // In one second gravity pulls a drop down by half of 9.81, so the launch must add 4.905 to the
  // vertical offset. An offset of {5, 2} therefore needs {5, 6.905}.
  const float lift = 0.5f * 9.81f;
  // In the capped case 14 + 4 would give 18 and is cut to 15. In the dealDis case the offset {0.6,
  // 0.8} has length 1 and is doubled to reach 2, while {3, 4} has length 5 and stays as it is.
  const Case cases[] = {
      {"forward, still boat", {5, 2}, 0, true, 0, {5, 2 + lift}},
      {"forward, boat speed added", {5, 0}, 4, true, 0, {9, lift}},
      {"behind, boat speed not added", {-6, 1}, 3, true, 0, {-6, 1 + lift}},
      {"forward, capped at 15", {14, 0}, 4, true, 0, {15, lift}},
      {"boat speed off", {5, 0}, 4, false, 0, {5, lift}},
      {"closer than dealDis: pushed out along the same line", {0.6f, 0.8f}, 0, true, 2, {1.2f, 1.6f + lift}},
      {"far enough: aims at the marker itself", {3, 4}, 0, true, 2, {3, 4 + lift}},
  };
  // One gun serves all the cases, so each sets boat speed, carWater, dealDis and marker before the
  // update. No frame runs in between, so the boat's speed never shifts the nozzle.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boatBody_->SetVelocity({c.boatSpeed, 0});
    spawner_->carWater = c.carWater;
    spawner_->dealDis = c.dealDis;
    marker_->GetTransform()->SetPosition(NozzlePos() + Vector3{c.offset.x, c.offset.y, 0});
    spawner_->UpdateLaunchVelocity();
    EXPECT_NEAR(spawner_->initSpeed.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(spawner_->initSpeed.y, c.expected.y, 1e-3f);
  }
}

TEST_F(WaterGunTest, FingerDownAimsAndSpraysFingerUpStops) {
  MakeGun(40);
  Arm();
  const Vector3 aim{12, 11, 0};
  Down(aim);
  // No Step has run since the press: state, marker, angle, barrel and sound must all change inside
  // the finger handler.
  EXPECT_EQ(gun_->GetGunState(), WaterGunState::Fire);
  EXPECT_NEAR(marker_->GetTransform()->Position().x, aim.x, 0.01f) << "the marker jumps to the finger";
  EXPECT_NEAR(marker_->GetTransform()->Position().y, aim.y, 0.01f);
  const float expectedAngle = std::atan2(spawner_->initSpeed.y, spawner_->initSpeed.x) * engine::Mathf::Rad2Deg;
  // With a level barrel the nozzle is at (1, 7), and the straight line from there to (12, 11)
  // climbs at about 20 degrees. A steeper launch shows that the gravity lift is included.
  EXPECT_GT(expectedAngle, 20) << "an upward arc toward a point up and ahead";
  EXPECT_NEAR(gun_->angle, expectedAngle, 0.01f);
  EXPECT_NEAR(mount_->GetTransform()->LocalEulerAngles().z, expectedAngle, 0.1f) << "the barrel turns with the launch velocity";
  EXPECT_TRUE(App::GetMgrAudio()->IsPlaying("spray_water_loop"));
  // Copied before the step, so the drop is compared with the velocity at the moment of the press
  // even if initSpeed is worked out again during the frame.
  const Vector2 launch = spawner_->initSpeed;
  Step();
  EXPECT_GE(spawner_->ActiveDropCount(), 1) << "the first drop leaves at once";
  // The launched drop's velocity is the launch velocity toward the finger.
  const auto drop = spawner_->Drops()[0];
  // The drops have gravity scale 0, so the physics step takes nothing off the vertical speed and
  // both components can be compared directly.
  EXPECT_NEAR(drop->Body()->Velocity().x, launch.x, 0.01f);
  EXPECT_NEAR(drop->Body()->Velocity().y, launch.y, 0.01f);

  Up(aim);
  EXPECT_EQ(gun_->GetGunState(), WaterGunState::Idel);
  EXPECT_FALSE(spawner_->EmissionRunning());
  // Drops live 5 s here and the wait is half a second, so none can expire. An equal count then
  // really means that no new drop was launched.
  const int inAir = spawner_->ActiveDropCount();
  StepGame(0.5);
  EXPECT_EQ(spawner_->ActiveDropCount(), inAir) << "no more drops after the finger lifts; those in the air live on";
}

TEST_F(WaterGunTest, AHeldFingerSpraysOneDropEveryIntervalUntilThePoolIsUsedUp) {
  MakeGun(30, 2);
  Arm();
  Down({12, 11, 0});
  StepGame(0.5);
  const int afterHalf = spawner_->ActiveDropCount();
  EXPECT_GE(afterHalf, 9);
  EXPECT_LE(afterHalf, 12) << "one drop per 0.05 s";
  StepGame(1.2);
  // After 1.7 s about 34 drops would be due, more than the pool holds, and the first one has not
  // yet reached its 2 s life. The count must therefore be exactly 30.
  EXPECT_EQ(spawner_->ActiveDropCount(), 30) << "the pool caps the stream";
  // All alive: the stream waits for the first to expire (2 s after it left), then goes on.
  StepGame(0.5);
  // At 2.2 s roughly the first four drops have expired and their slots are being used again. The
  // margin of two allows for slots that are free but not yet relaunched.
  EXPECT_GE(spawner_->ActiveDropCount(), 28);
  EXPECT_TRUE(spawner_->EmissionRunning());
}

// A quick lift and press again within one drop interval must not run two emissions side by side.
TEST_F(WaterGunTest, AQuickRePressRestartsTheStreamInsteadOfDoublingIt) {
  // The pool is far larger than the twenty drops two streams would launch, so its cap cannot hide
  // a doubled stream.
  MakeGun(60);
  Arm();
  struct Case {
    const char* what;
    int framesBetween;
  };
  for (const Case c : {Case{"same frame", 0}, Case{"next frame", 1}}) {
    SCOPED_TRACE(c.what);
    // Drops from the previous case would still be in the air, as they live 5 s and the case lasts
    // about half a second. They must be cleared or they would count towards this one.
    spawner_->Restore();
    Down({12, 11, 0});
    Step();
    Up({12, 11, 0});
    Step(c.framesBetween);
    Down({12, 11, 0});
    StepGame(0.5);
    const int drops = spawner_->ActiveDropCount();
    // The upper limit leaves room for the drop launched by the first press, on top of the ten from
    // the second.
    EXPECT_LE(drops, 13) << "one stream: about ten drops in half a second, not twenty";
    EXPECT_GE(drops, 9);
    Up({12, 11, 0});
    Step();
  }
}

TEST_F(WaterGunTest, ATouchOnTheInterfaceOrWhilePausedDoesNotSpray) {
  MakeGun(10);
  Arm();
  engine::Time::SetTimeScale(0);
  Down({12, 11, 0});
  EXPECT_EQ(gun_->GetGunState(), WaterGunState::Idel);
  engine::Time::SetTimeScale(1);

  // A button tagged "UI" under the finger.
  camera_->GetGameObject()->AddComponent<engine::UICamera>()->eventType = engine::UICameraEventType::World_2D;
  GameObject* button = GameObject::Create("PauseButton");
  button->SetTag("UI");
  button->GetTransform()->SetPosition({3, 15, 0});
  button->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
  // The injected touch is what makes UICamera see the button, and it takes a Step before
  // HoveredObject changes. The hub's Down alone would not set it.
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, ScreenOf({3, 15, 0}));
  Step();
  ASSERT_EQ(engine::UICamera::HoveredObject(), button);
  Down({3, 15, 0});
  EXPECT_EQ(gun_->GetGunState(), WaterGunState::Idel);
  EXPECT_EQ(spawner_->ActiveDropCount(), 0);

  // The touch has to leave the button and a frame has to pass before the next press. Otherwise the
  // button would still be the hovered object and the gun would stay in Idel.
  engine::Input::InjectTouch(0, engine::TouchPhase::Moved, ScreenOf({12, 11, 0}));
  Step();
  Down({12, 11, 0});
  EXPECT_EQ(gun_->GetGunState(), WaterGunState::Fire);
}

TEST_F(WaterGunTest, DisarmedTheBarrelAndMarkerDriftBackToRest) {
  MakeGun(10);
  Arm();
  Down({12, 14, 0});
  Step();
  // The finger is still down and no Up is sent, so removing the handlers must itself end the spray
  // and reset the state.
  gun_->RemoveFingerHandlers();
  EXPECT_EQ(gun_->GetGunState(), WaterGunState::None);
  EXPECT_FALSE(spawner_->EmissionRunning());
  StepGame(8);
  EXPECT_FALSE(App::GetMgrAudio()->IsPlaying("spray_water_loop"));
  EXPECT_NEAR(mount_->GetTransform()->LocalEulerAngles().z, WaterControl::kRestAngle, 0.5f);
  // Compared in the boat's space, where SetUp placed the marker. The press had moved it to the
  // finger, so these values show that it came back.
  const Vector3 rest = marker_->GetTransform()->LocalPosition();
  EXPECT_NEAR(rest.x, 16.5f, 0.05f);
  EXPECT_NEAR(rest.y, -1.76f, 0.05f);
  // Disarmed, fingers do nothing.
  Down({12, 11, 0});
  EXPECT_EQ(gun_->GetGunState(), WaterGunState::None);
}

TEST_F(WaterGunTest, ADropCapsItsFallAndEndsWithItsLife) {
  MakeGun(2, 1);
  // Slot 0 is the template itself. The test drives it by hand without arming the gun, and has to
  // turn gravity back on because MakeGun switched it off.
  MetaballParticleClass* drop = spawner_->Drops()[0].Get();
  drop->Body()->SetGravityScale(1);
  drop->LifeTime = 1;
  drop->SetDropActive(true);
  drop->Body()->SetVelocity({0, -30});
  Step();
  // The extra 0.5 allows for gravity acting after the cap was applied; it equals about 0.05 s of
  // free fall.
  EXPECT_GE(drop->Body()->Velocity().y, -MetaballParticleClass::kMaxFallSpeed - 0.5f);
  StepGame(0.5);
  EXPECT_GE(drop->Body()->Velocity().y, -MetaballParticleClass::kMaxFallSpeed - 0.5f) << "never faster than 8 down";
  EXPECT_TRUE(drop->IsActive());
  StepGame(0.6);
  EXPECT_FALSE(drop->IsActive()) << "switched off after its life";
  EXPECT_FALSE(drop->GetGameObject()->ActiveSelf());
}

// The drop-life shortener on water areas scales what is left of a drop's life.
TEST_F(WaterGunTest, TheShortenerScalesADropsLife) {
  MakeGun(2);
  GameObject* area = GameObject::Create("Pond");
  area->GetTransform()->SetPosition({0, 30, 0});
  area->AddComponent<engine::BoxCollider2D>()->SetSize({4, 4});
  area->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
  auto* shortener = area->AddComponent<LPParticleDestroyer>();
  struct Case {
    float life, factor, expected;
  };
  // The factor multiplies the life without clamping: 5 * 0.5 = 2.5, 5 * 0 = 0 and -1 * 2 = -2. Two
  // steps pass inside the area before the check, so an exact match also shows that the factor is
  // applied once and that LifeTime does not count down by itself.
  for (const Case c : {Case{5, 0.5f, 2.5f}, Case{5, 0, 0}, Case{-1, 2, -2}}) {
    SCOPED_TRACE(testing::Message() << "life " << c.life << " factor " << c.factor);
    MetaballParticleClass* drop = spawner_->Drops()[1].Get();
    drop->SetDropActive(true);
    drop->LifeTime = c.life;
    // Ten units above the pond's centre the drop is clear of it. The two steps there make the
    // later move to y 30 a fresh entry in every case.
    drop->Body()->SetPosition({0, 40});
    Step(2);
    shortener->time = c.factor;
    drop->Body()->SetPosition({0, 30});
    Step(2);
    EXPECT_FLOAT_EQ(drop->LifeTime, c.expected);
    drop->SetDropActive(false);
  }
}

// The gun's drops are tagged "Water2D": no one-shot trigger answers them, whatever tag it waits for;
// a stage has to push a body of its own into it.
TEST_F(WaterGunTest, DropsNeverFireAOneShotTriggerDirectly) {
  MakeGun(20);
  for (auto& d : spawner_->Drops()) d->Body()->SetGravityScale(1);
  int fired = 0;
  // Four pads lie on the same spot under the nozzle, one for each tag filter, and all add to one
  // counter. A single wrong answer from any of them shows up.
  for (ColliderTagFilter tag : {ColliderTagFilter::Ship, ColliderTagFilter::DiaoXiang, ColliderTagFilter::Water, ColliderTagFilter::AnNiu}) {
    GameObject* pad = GameObject::Create("Pad");
    pad->GetTransform()->SetPosition(NozzlePos() + Vector3{0, -1.5f, 0});
    auto* box = pad->AddComponent<engine::BoxCollider2D>();
    box->SetSize({6, 1});
    box->SetIsTrigger(true);
    auto* trigger = pad->AddComponent<TriggerDoSomeThing>();
    trigger->m_Tag = tag;
    trigger->m_event.AddListener([&fired] { ++fired; });
  }
  Step();
  Arm();
  marker_->GetTransform()->SetPosition(NozzlePos() + Vector3{0.5f, -4, 0});
  Down(NozzlePos() + Vector3{0.5f, -4, 0});
  StepGame(1.5);
  // Makes the zero below meaningful, since pads that no drop had reached would not fire either.
  // The pool of 20 is used up by now and nothing has expired.
  EXPECT_GT(spawner_->ActiveDropCount(), 10) << "the drops fell through the pads";
  EXPECT_EQ(fired, 0);
  // The pad does answer the stage's button body.
  GameObject* button = GameObject::Create("Button");
  // Only one of the four filters matches this tag, so exactly one pad may fire. The finger is
  // still down, so the count must stay at one with the spray still running.
  button->SetTag("AnNiu");
  button->GetTransform()->SetPosition(NozzlePos() + Vector3{2, 1, 0});
  button->AddComponent<engine::Rigidbody2D>();
  button->AddComponent<engine::CircleCollider2D>();
  StepGame(1.5);
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace game::test
