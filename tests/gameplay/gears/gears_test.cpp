// Gears, planks and chains: the followers' mappings at and beyond their ends, gear coupling only while
// seen, the door gears' fixed turn, and chain joints hiding above the view.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRaster.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/gears/ChainHelpers.h"
#include "gameplay/gears/GearFollowers.h"
#include "gameplay/gears/JointChiLunScript.h"
#include "gameplay/gears/MenChiLunZhuanDong.h"
#include "support/EngineTest.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Runs gears, planks, chains and joints in a scene with the root app object, a main camera at z
// -14 and one bare target object. A test fills in a component's public fields right after creating
// it, moves or turns whatever drives it, steps frames and reads back transforms, velocities or log
// lines. The target followers have no method called on them, so their pose means something only
// after a Step. The door gears differ: a call starts them and the clock stops them.
class GearsTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(App::EnsureInstance());
    // Has to come after EnsureInstance, which can leave logging switched off; the test that counts
    // the once-only messages would then find none.
    engine::Log::SetEnabled(true);
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->GetTransform()->SetPosition({0, 0, -14});
    camGo->AddComponent<engine::Camera>();
    target_ = GameObject::Create("Lever");
  }
  // Each call makes a new object, so several followers in one test never share a transform. The
  // object owns the component and the pointer is just borrowed.
  template <class T> T* Follower() { return GameObject::Create("Follower")->AddComponent<T>(); }
  void Place(float x, float y) { target_->GetTransform()->SetPosition({x, y, 0}); }
  static float AngleOf(engine::Component* c) { return c->GetTransform()->LocalEulerAngles().z; }
  GameObject* target_ = nullptr;
};

TEST_F(GearsTest, FollowersMapTheirTargetAcrossTheRangeAndHoldBeyondIt) {
  auto* gear = Follower<ChiLun5>();
  gear->target = target_;
  // This mapping runs backwards: the angle is maxAngles at minY and falls as the target rises. At
  // y 4 the distance is 2 out of 4, so 90 - 0.5 * 80 = 50.
  gear->minY = 2, gear->maxY = 6, gear->minAngles = 10, gear->maxAngles = 90;
  auto* gear6 = Follower<ChiLunJoint6>();
  gear6->target = target_;
  // Despite the name maxY, both ends are compared with the target's x. The angle grows with it: x
  // 4 out of 8 gives 60.
  gear6->minX = 0, gear6->maxY = 8, gear6->minAngles = 0, gear6->maxAngles = 120;
  auto* plank6 = Follower<MuBanMove6>();
  plank6->target = target_;
  // Driven by x too, but reversed like the first gear: x 0 puts the plank at thismax, and x 4 at
  // 30 - 0.5 * 10 = 25.
  plank6->minX = 0, plank6->maxY = 8, plank6->thismin = 20, plank6->thismax = 30;
  auto* chain = Follower<LianTiaoUpScript>();  // its own defaults
  chain->target = target_;
  Step();
  struct Case {
    const char* what;
    float x, y;
    float gearAngle, gear6Angle, plankX;
  };
  // In the last row the target is 2 under minY and 4 under minX. The distance loses its sign, so
  // all three land on their halfway values instead of holding at the low ends.
  const Case cases[] = {
      {"at the low ends", 0, 2, 90, 0, 30},
      {"halfway", 4, 4, 50, 60, 25},
      {"at the high ends", 8, 6, 10, 120, 20},
      {"beyond the high ends: held", 12, 9, 10, 120, 20},
      {"below minY counts as positive distance again", -4, 0, 50, 60, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Place(c.x, c.y);
    Step();
    EXPECT_NEAR(AngleOf(gear), c.gearAngle, 0.05f);
    EXPECT_NEAR(AngleOf(gear6), c.gear6Angle, 0.05f);
    EXPECT_NEAR(plank6->GetTransform()->Position().x, c.plankX, 1e-3f);
  }
  // The chain with its defaults: down at its low end while the target is up, fully up once it dropped.
  for (auto [y, expected] : {std::pair{18.458f, 20.5464f}, {12.50688f, 23.79f}, {5.0f, 23.79f}}) {
    // A drop of about 5.95 in the target raises the chain by about 3.24. The last row is another
    // 7.5 lower and must leave the chain where it was.
    Place(0, y);
    Step();
    EXPECT_NEAR(chain->GetTransform()->Position().y, expected, 1e-3f) << "target at " << y;
  }
}

TEST_F(GearsTest, APlankFollowsHowFarALeverTurned) {
  auto* plank = Follower<MuBanMove7>();
  plank->tartget = target_;
  plank->GetTransform()->SetPosition({0, 3, 1});
  // The ends come from the component's own defaults, so the expected values below follow them if
  // they change.
  const float lo = plank->thisminX, hi = plank->thismaxX;
  struct Case {
    float degrees, expectedX;
  };
  // The lever's 0 to 70 degrees cover the plank's span, with the input held 0.02 inside either
  // end. 350 is not read as -10: it counts as past 70 and lands at the high end.
  for (const Case c : {Case{0, lo + (hi - lo) * 0.02f / 70}, Case{35, (lo + hi) / 2}, Case{70, lo + (hi - lo) * 69.98f / 70},
                       Case{350, lo + (hi - lo) * 69.98f / 70}}) {
    target_->GetTransform()->SetLocalEulerAngles({0, 0, c.degrees});
    Step();
    EXPECT_NEAR(plank->GetTransform()->Position().x, c.expectedX, 1e-3f) << c.degrees << " degrees";
    EXPECT_FLOAT_EQ(plank->GetTransform()->Position().y, 3) << "only x follows";
  }
}

TEST_F(GearsTest, FollowersWithNoTargetOrAnEmptyRangeHoldStillAndSaySoOnce) {
  auto* lost = Follower<ChiLun5>();
  lost->GetTransform()->SetLocalEulerAngles({0, 0, 15});
  auto* flat = Follower<MuBanMove6>();
  flat->target = target_;
  // Both ends are 3, so dividing the target's distance of 2 by the range would divide by zero. The
  // mapping is reversed, which makes thismax, 9, the value at the start.
  flat->minX = 3, flat->maxY = 3, flat->thismin = 1, flat->thismax = 9;
  Place(5, 0);
  Step(5);
  EXPECT_NEAR(AngleOf(lost), 15, 1e-3f);
  EXPECT_FLOAT_EQ(flat->GetTransform()->Position().x, 9) << "an empty range sits at its start, not at NaN";
  size_t noTarget = 0, emptyRange = 0;
  for (const auto& line : log_->Lines()) {
    // The comparison adds 0 or 1 per log line. Five frames have run, so a message repeated each
    // frame would count 5.
    noTarget += line.message.find("target is not set") != std::string::npos;
    emptyRange += line.message.find("input range is empty") != std::string::npos;
  }
  EXPECT_EQ(noTarget, 1u) << "said once, not every frame";
  EXPECT_EQ(emptyRange, 1u);
}

TEST_F(GearsTest, ACoupledGearTurnsWithItsDriverOnlyWhileSeen) {
  auto makeGear = [](const char* name) {
    GameObject* go = GameObject::Create(name);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    // Without gravity or angular drag a gear keeps the spin it is given, so a change in the driven
    // one comes from the coupling.
    body->SetGravityScale(0);
    body->SetAngularDrag(0);
    return body;
  };
  engine::Rigidbody2D* a = makeGear("Driver");
  engine::Rigidbody2D* b = makeGear("Driven");
  GameObject* far = GameObject::Create("Coupling");
  far->GetTransform()->SetPosition({500, 0, 0});  // off screen
  engine::ShapeSpec shape;
  shape.kind = engine::ShapeKind::Circle;
  far->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::Sprite::FromShape(shape));
  auto* joint = far->AddComponent<JointChiLunScript>();
  joint->rigidbody2A = a;
  joint->rigidbody2B = b;
  // The driven speed is the driver's times this ratio: 90 * -2 = -180 degrees per second.
  joint->rata = -2;
  a->SetAngularVelocity(90);
  Step(10);
  EXPECT_FALSE(joint->visible);
  EXPECT_FLOAT_EQ(b->AngularVelocity(), 0) << "never seen: never drives";

  far->GetTransform()->SetPosition({0, 0, 0});
  Step(3);
  ASSERT_TRUE(joint->visible);
  a->SetAngularVelocity(90);
  Step();
  EXPECT_NEAR(b->AngularVelocity(), -180, 1) << "twice as fast, the other way";
  const float bAngle = b->GetTransform()->EulerAngles().z;
  // Half a second at -180 degrees per second is about a quarter turn back, so the angle cannot
  // have come round to its old value.
  Step(30);
  EXPECT_NE(b->GetTransform()->EulerAngles().z, bAngle) << "the driven gear turns";
}

TEST_F(GearsTest, DoorGearsTurnTogetherForAFixedTimeEvenWhenStartedTwice) {
  auto* door = Follower<MenChiLunZhuanDong>();
  GameObject* g1 = GameObject::Create("Gear1");
  GameObject* g2 = GameObject::Create("Gear2");
  door->chiLun1 = g1;
  door->chiLun2 = g2;
  door->Speed = 50;
  Step();
  door->StartTurning();
  // The second call must neither queue another 2.8 s nor double the speed: the time checks catch
  // the first, and the angle check, 2.8 * 50 = 140, the second.
  door->StartTurning();
  StepSeconds(2.6);
  EXPECT_TRUE(door->IsTurning());
  StepSeconds(0.4);
  EXPECT_FALSE(door->IsTurning()) << "2.8 s, not 5.6";
  EXPECT_NEAR(door->Angle(), 2.8f * 50, 2);
  EXPECT_NEAR(g1->GetTransform()->EulerAngles().z, door->Angle(), 0.01f);
  EXPECT_NEAR(g2->GetTransform()->EulerAngles().z, door->Angle(), 0.01f);
  // The next turn carries on from there.
  door->StartTurning();
  StepSeconds(3);
  EXPECT_NEAR(door->Angle(), 2 * 2.8f * 50, 3);
}

TEST_F(GearsTest, ChainJointsHideAboveTheViewAndAChainGetsOnePush) {
  GameObject* joint = GameObject::Create("Joint");
  auto* help = joint->AddComponent<JiaoLianHelp>();
  auto* pin = GameObject::Create("Pin", joint->GetTransform())->AddComponent<engine::SpriteRenderer>();
  auto* frame = GameObject::Create("Frame", joint->GetTransform())->AddComponent<engine::SpriteRenderer>();
  help->spriteRenderer_guanjie = pin;
  help->spriteRenderer_kuang = frame;
  // The camera is at y 0, and the limit lies between 20 and 21.5. Coming back to 19 checks that
  // hiding is undone.
  for (auto [y, shown] : {std::pair{20.0f, true}, {21.5f, false}, {19.0f, true}}) {
    joint->GetTransform()->SetPosition({0, y, 0});
    Step();
    EXPECT_EQ(pin->Enabled(), shown) << "at y " << y;
    EXPECT_EQ(frame->Enabled(), shown) << "at y " << y;
    EXPECT_EQ(help->GetState(), shown ? JiaoLianHelp::ShowState::Show : JiaoLianHelp::ShowState::Hide);
  }

  GameObject* link = GameObject::Create("Link");
  auto* body = link->AddComponent<engine::Rigidbody2D>();
  body->SetGravityScale(0);
  body->SetMass(1);
  link->AddComponent<TieLianHelp>()->rigidbody2D_AddFoce = body;
  Step(3);
  // Velocity is impulse over mass, -5 / 1. A second push would make it -10, which the check 30
  // frames later would catch.
  EXPECT_NEAR(body->Velocity().x, -5, 0.1f) << "one impulse of -5 on a unit mass";
  Step(30);
  EXPECT_NEAR(body->Velocity().x, -5, 0.1f) << "and only one";
}

}  // namespace
}  // namespace game::test
