// The Egypt stages: the first stage's late arming, one end per stage however often its goals come,
// both pillars of stage 5, the ghost ship's push and single ram, the wind stage's arrival, gusts and
// sail tap, and the last stage's two gods in either order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AiJiFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/Input.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/ui/UICamera.h"
#include "gameplay/cannons/PaoDanScript.h"
#include "worlds/aiji/AiJiLeave1.h"
#include "worlds/aiji/AiJiLeave10.h"
#include "worlds/aiji/AiJiLeave2.h"
#include "worlds/aiji/AiJiLeave4.h"
#include "worlds/aiji/AiJiLeave5.h"
#include "worlds/aiji/AiJiLeave6.h"
#include "worlds/aiji/AiJiLeave7.h"
#include "worlds/aiji/AiJiLeave8.h"
#include "worlds/aiji/GouShenScript.h"
#include "worlds/aiji/HeShenScript2.h"
#include "worlds/finale/AiJiLeave11.h"

namespace game::test {
namespace {

using engine::GameObject;
using GunState = AimedCannon::GunState;
using CarState = Ship::CarState;

// Adds what the stage tests share beyond the Egypt fixture: a way to build a stage of a given
// type, and a finger that is pressed or lifted at a world point.
class StageTest : public AiJiTest {
 public:
  // Public, unlike Finger, because the lambda built in Case calls it from outside the fixture
  // through a StageTest reference.
  template <class T>
  T* MakeStage() {
    return Stage<T>("Stage");
  }

 protected:
  // The world point is projected afresh on each call, so a press and its lift land on the same
  // world spot even if the camera moved in between. Both use finger 0, which makes them one
  // gesture for the hub.
  void Finger(engine::Vector3 world, bool down) {
    engine::Vector2 s(camera_->WorldToScreenPoint(world));
    if (down) hub_->OnFingerDown(engine::FingerEvent{0, s});
    else hub_->OnFingerUp(engine::FingerEvent{0, s});
  }
};

TEST_F(StageTest, TheFirstStageArmsOnlyASecondAfterItStartsSoNoShotComesBefore) {
  auto* stage = Stage<AiJiLeave1>("AiJiLeave1");
  GameObject* hint = GameObject::Create("FingerClick");
  hint->SetActive(false);
  stage->FingerClick = hint;
  TakeOver();
  stage->StartLeave();
  EXPECT_TRUE(hint->ActiveSelf()) << "the hint shows at once";
  StepGame(0.5);
  // This press and lift fall about half a second after StartLeave, inside the one-second wait, so
  // the gun state must still be None afterwards. The further second of stepping then passes the
  // arming moment, and the missing shell shows that the early gesture was not kept and fired
  // later.
  Finger({10, 12, 0}, true);
  Step(5);
  Finger({10, 12, 0}, false);
  EXPECT_EQ(cannon_->GetGunState(), GunState::None);
  StepGame(1);
  EXPECT_EQ(engine::FindObjectOfType<PaoDanScript>(), nullptr) << "no shell before the cannon is armed";
  EXPECT_TRUE(log_->Contains("add finger listen event"));
  EXPECT_EQ(cannon_->GetGunState(), GunState::Idel) << "armed a second after StartLeave";
  Finger({10, 12, 0}, true);
  Step(5);
  Finger({10, 12, 0}, false);
  EXPECT_EQ(cannon_->GetGunState(), GunState::Fire) << "now a lift fires";
  // The goal is called directly, so the hint check does not depend on where the shell just fired
  // would land.
  stage->OnFire1();
  EXPECT_FALSE(hint->ActiveSelf()) << "the goal hides the hint";
}

// A stage, its goal calls in the order they arrive, and what must have ended it.
struct EndCase {
  const char* name;
  // The callbacks work on the base Component pointer so that stages of unrelated types can sit in
  // one list and go through the same loop.
  std::function<engine::Component*(StageTest&)> make;
  std::function<void(engine::Component*)> start;
  std::vector<std::function<void(engine::Component*)>> goals;
  std::function<bool(engine::Component*)> ended;
};

// Wraps one stage type T in type-erased callbacks. The static_casts hold only because every
// callback is handed the object that this same case's make created; passing a stage from another
// case would be undefined behaviour.
template <class T>
EndCase Case(const char* name, std::vector<void (T::*)()> goals) {
  EndCase c;
  c.name = name;
  c.make = [](StageTest& t) -> engine::Component* { return t.template MakeStage<T>(); };
  c.start = [](engine::Component* s) { static_cast<T*>(s)->StartLeave(); };
  // The member pointer g is captured by value because the loop variable is gone by the time the
  // goal is called.
  for (auto g : goals) c.goals.push_back([g](engine::Component* s) { (static_cast<T*>(s)->*g)(); });
  c.ended = [](engine::Component* s) { return static_cast<T*>(s)->Ended(); };
  return c;
}

class EndOnceTest : public StageTest {};

TEST_F(EndOnceTest, AStageEndsOnceHoweverOftenItsGoalsArriveAndHandsTheBoatBackOnce) {
  std::vector<EndCase> cases = {
      Case<AiJiLeave1>("stage 1, both fires", {&AiJiLeave1::OnFire1, &AiJiLeave1::OnFire2}),
      Case<AiJiLeave2>("stage 2, both fires", {&AiJiLeave2::OnFire1, &AiJiLeave2::OnFire2}),
      Case<AiJiLeave4>("stage 4, shot and sunk", {&AiJiLeave4::OnFire1, &AiJiLeave4::OnFire1}),
      Case<AiJiLeave5>("stage 5, both pillars", {&AiJiLeave5::OnFire1, &AiJiLeave5::OnFire2}),
      Case<AiJiLeave6>("stage 6, statue then water", {&AiJiLeave6::OnFireDiaoXiang, &AiJiLeave6::OnDiaoXiangInWater}),
      Case<AiJiLeave8>("stage 8, statue twice", {&AiJiLeave8::OnFireDiaoXiang, &AiJiLeave8::OnFireDiaoXiang}),
  };
  for (EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, an "EndLeave again" line left by the previous case would satisfy the check
    // below even if this stage logged nothing.
    log_->Clear();
    engine::Component* stage = c.make(*this);
    // Tracks whether the stage still exists. The raw pointer must not be used for the final
    // cleanup, since a stage may have removed itself by then.
    engine::Ref<engine::Component> alive(stage);
    TakeOver();
    c.start(stage);
    Step();
    // The goals arrive back to back with no frame between them, so the second one comes while the
    // hand-back from the first is still pending. That is the moment at which a stage could start
    // its ending twice.
    for (auto& goal : c.goals) goal(stage);
    StepGame(1.1);
    EXPECT_TRUE(c.ended(stage));
    EXPECT_TRUE(log_->Contains("EndLeave again")) << "the repeat is logged";
    for (const auto& l : log_->Lines()) {
      // The repeat must be logged at plain Log level: a goal that comes twice is ordinary play,
      // not a warning or an error.
      if (l.message.find("EndLeave again") != std::string::npos) {
        EXPECT_EQ(l.type, engine::LogType::Log);
      }
    }
    EXPECT_EQ(cannon_->GetGunState(), GunState::None) << "disarmed";
    EXPECT_TRUE(ship_->IsUserControl()) << "handed back a second after the end";
    // The boat sails into the next stage, which takes it: no second hand-back may come.
    ship_->SetUserControl(false);
    // Control was just cleared by hand, so if it is on again after these 1.5 seconds, something
    // handed the boat back a second time.
    StepGame(1.5);
    EXPECT_FALSE(ship_->IsUserControl()) << "a repeated goal handed the boat back again";
    if (alive) engine::Destroy(alive->GetGameObject());
    Step();
  }
}

// OnFire1 drives TieZhuZi and OnFire2 drives HuangZhuZi. Checking that the second body is still
// static after the first goal catches the two being swapped or released together.
TEST_F(StageTest, StageFiveTopplesEachPillarItsOwnWayAndEndsOnce) {
  auto* stage = Stage<AiJiLeave5>("AiJiLeave5");
  GameObject* yellow = Body("HuangZhuZi", {10, 10, 0}, engine::RigidbodyType2D::Static);
  GameObject* iron = Body("TieZhuZi", {14, 10, 0}, engine::RigidbodyType2D::Static);
  // Zero gravity keeps the pillars from dropping once they turn dynamic, so the sideways speeds
  // measured below come from the stage's push and not from a fall or a bounce.
  yellow->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
  iron->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
  stage->HuangZhuZi = yellow->GetComponent<engine::Rigidbody2D>();
  stage->TieZhuZi = iron->GetComponent<engine::Rigidbody2D>();
  TakeOver();
  stage->StartLeave();
  stage->OnFire1();
  Step();
  EXPECT_EQ(stage->TieZhuZi->BodyType(), engine::RigidbodyType2D::Dynamic);
  EXPECT_LT(stage->TieZhuZi->Velocity().x, -0.5f) << "the iron pillar falls away to the left";
  EXPECT_EQ(stage->HuangZhuZi->BodyType(), engine::RigidbodyType2D::Static) << "the other stays";
  EXPECT_EQ(captain_->GetCaptainState(), CaptainScript::CaptainState::KaiXin);
  stage->OnFire2();
  Step();
  EXPECT_GT(stage->HuangZhuZi->Velocity().x, 0.5f) << "the yellow one to the right";
  EXPECT_LT(stage->TieZhuZi->Velocity().x, -0.5f);
  EXPECT_TRUE(stage->Ended());
  engine::Ref<AiJiLeave5> alive(stage);
  StepGame(8);
  EXPECT_TRUE(alive) << "stage 5 stays in the scene";
}

TEST_F(StageTest, TheGhostShipIsPushedOnlyBelowTenAndRamsTheBoatOnce) {
  auto* stage = Stage<AiJiLeave7>("AiJiLeave7");
  engine::Ref<AiJiLeave7> alive(stage);
  GameObject* ghost = Body("YouLingShip", {22, 7.3f, 0});
  ghost->GetComponent<engine::BoxCollider2D>()->SetSize({4, 1});
  auto* body = ghost->GetComponent<engine::Rigidbody2D>();
  body->SetGravityScale(0);
  // The ghost ship may only slide along x, so it meets the boat head on and its x speed is its
  // whole speed.
  body->SetConstraints(engine::RigidbodyConstraints2D::FreezePositionY | engine::RigidbodyConstraints2D::FreezeRotation);
  // Auto mass is off so that the mass is the fixed 20 on which the speed bound below is worked
  // out.
  body->SetUseAutoMass(false);
  body->SetMass(20);
  ghost->SetActive(false);
  stage->YouLingShip = body;
  // The boat starts with constraints set, so finding None later proves that the stage cleared
  // them.
  ship_->ShipBody->SetConstraints(engine::RigidbodyConstraints2D::FreezePositionY | engine::RigidbodyConstraints2D::FreezeRotation);
  ship_->SetUserControl(true);
  stage->StartLeave();
  EXPECT_TRUE(ghost->ActiveSelf()) << "the ghost ship appears";
  EXPECT_TRUE(ship_->IsUserControl()) << "the player keeps the boat";
  // The two waits bracket the half-second delay: at 0.4 s it must not be pushing yet, at 0.6 s it
  // must be.
  StepGame(0.4);
  EXPECT_FALSE(stage->IsPushing());
  StepGame(0.2);
  EXPECT_TRUE(stage->IsPushing()) << "it starts half a second after appearing";
  EXPECT_EQ(ship_->ShipBody->Constraints(), engine::RigidbodyConstraints2D::None) << "the boat is let loose";
  // The stage has just lifted the freeze on y, so without this the boat could sink or fall out of
  // the ghost ship's path.
  ship_->ShipBody->SetGravityScale(0);
  float fastest = 0;
  ASSERT_TRUE(StepUntil([&] {
    // The speed is sampled before the hit is tested, so the step in which the ram happens counts
    // as well.
    fastest = std::max(fastest, std::fabs(body->Velocity().x));
    return stage->HasHit();
  }, 5)) << "it reached the boat";
  // One step's force past 10 at most: pushed only while slower.
  EXPECT_LE(fastest, 10 + 150.0f / 20 * 0.02f + 1e-3f);
  // The lower bound makes the cap meaningful: a ship that never came near 10 would pass the upper
  // check without testing it.
  EXPECT_GT(fastest, 9);
  EXPECT_TRUE(Playing({"ghost_ship_hit"}));
  EXPECT_EQ(captain_->GetCaptainState(), CaptainScript::CaptainState::JiaoFenNu);
  EXPECT_LT(ship_->ShipBody->Velocity().x, -2) << "the boat is thrown back";
  EXPECT_FALSE(stage->IsPushing());

  // It touches the boat again once the ram's sound is over: no second ram.
  StepGame(0.85);
  EXPECT_FALSE(Playing({"ghost_ship_hit"}));
  ship_->ShipBody->SetVelocity({0, 0});
  // The ghost ship is put back to the right of the stopped boat and sent at it at 6 units a
  // second, a second contact with the stage's hit mark already set.
  ghost->GetTransform()->SetPosition({ship_->GetTransform()->Position().x + 3.5f, 7.3f, 0});
  body->SetVelocity({-6, 0});
  StepGame(0.4);
  EXPECT_FALSE(Playing({"ghost_ship_hit"})) << "one ram only";
  EXPECT_TRUE(stage->HasHit());
  EXPECT_FALSE(stage->IsPushing());
  // The waits since the ram add up to 0.85 + 0.4 + 0.4 = 1.65 s, just past the 1.6 s at which the
  // ghost ship is hidden.
  StepGame(0.4);
  EXPECT_FALSE(ghost->ActiveSelf()) << "hidden 1.6 s after the ram";
  EXPECT_TRUE(alive);
  StepGame(3.1);
  EXPECT_FALSE(alive) << "removed 3 s after that";
}

class WindTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    mark_ = GameObject::Create("Mark");
    mark_->GetTransform()->SetPosition({10, 7.19f, 0});
    stage_ = NewStage();
  }
  // A fresh wind stage (a stage starts once) aimed at the mark.
  AiJiLeave8* NewStage() {
    AiJiLeave8* s = Stage<AiJiLeave8>("AiJiLeave8");
    s->targetPos = mark_->GetTransform();
    return s;
  }
  static bool Gusting() { return Playing({"radial_big1", "radial_big2", "radial_big3"}); }
  AiJiLeave8* stage_ = nullptr;
  GameObject* mark_ = nullptr;
};

// With the mark at x = 10 the window opens at 9.7. A boat at 9.71 or 12 has arrived already, while
// one at 9.5 must first be pushed there.
TEST_F(WindTest, TheFurledBoatArrivesAtOrPastTheMarkLessThreeTenths) {
  struct Case {
    const char* what;
    float boatX;
    bool arrivesAtOnce;
  };
  const Case cases[] = {{"half a unit short", 9.5f, false}, {"just inside the window", 9.71f, true}, {"past the mark", 12, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first case uses the stage from SetUp. Later cases need a new one, because the stage that
    // arrived in the previous case has already started.
    if (&c != &cases[0]) {
      engine::Destroy(stage_->GetGameObject());
      stage_ = NewStage();
      Step();  // the new stage starts
    }
    // Body and transform are both moved, so that physics and the stage's position test agree from
    // the first frame.
    ship_->ShipBody->SetPosition({c.boatX, 7.19f});
    ship_->ShipBody->SetVelocity({0, 0});
    ship_->GetTransform()->SetPosition({c.boatX, 7.19f, 0});
    ship_->SetCarState(CarState::Inertia);
    stage_->ShouFan();
    Step(2);
    EXPECT_EQ(!stage_->move, c.arrivesAtOnce);
    if (!c.arrivesAtOnce) {
      ASSERT_TRUE(StepUntil([&] { return !stage_->move; }, 3)) << "the push brings it there";
    }
    // The limit is 9.55, the 9.7 window less 0.15 of slack for drift. It lies above the 9.5 start
    // of the first case, so a boat that was never pushed fails here.
    EXPECT_GE(ship_->GetTransform()->Position().x, 10 - 0.3f - 0.15f);
    EXPECT_EQ(ship_->GetCarState(), CarState::Brake);
    EXPECT_EQ(cannon_->GetGunState(), GunState::Idel) << "arriving starts the stage";
    // The cannon is shared by all the cases; disarming it means the Idel state in the next one can
    // only come from that stage's own start.
    cannon_->Disarm();
  }
}

TEST_F(WindTest, TheWindGustsEveryTwoSecondsUntilTheStageEndsAndTheSailIsTappedThroughTheUi) {
  auto* ui = camera_->GetGameObject()->AddComponent<engine::UICamera>();
  ui->eventType = engine::UICameraEventType::World_2D;
  ui->useMouse = ui->useTouch = true;
  GameObject* hint = GameObject::Create("FingerClick");
  hint->SetActive(false);
  stage_->FingerClick = hint;
  GameObject* windObj = GameObject::Create("AreaEffector");
  auto* wind = windObj->AddComponent<engine::AreaEffector2D>();
  wind->SetForceMagnitude(-560);
  windObj->SetActive(false);
  stage_->AreaEffector = wind;
  // Control is switched on first so that EnterWind has something to take away.
  ship_->SetUserControl(true);
  // The head wind would hold it; here the boat is simply held where it is.
  ship_->ShipBody->SetBodyType(engine::RigidbodyType2D::Kinematic);

  const double t0 = Now();
  std::vector<double> gusts;
  bool was = false;
  stage_->EnterWind();
  EXPECT_FALSE(ship_->IsUserControl());
  // A window of 5.5 s holds the gusts due at 0, 2 and 4 s and closes before the one at 6 s.
  while (Now() < t0 + 5.5) {
    Step();
    bool now = Gusting();
    // A clip plays over many frames, so a gust is counted only on the frame where the sound goes
    // from silent to playing.
    if (now && !was) gusts.push_back(Now() - t0);
    was = now;
  }
  ASSERT_EQ(gusts.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(gusts[i], 2.0 * i, 3 * kFrame) << "gust " << i;
  EXPECT_EQ(ship_->GetCarState(), CarState::MoveRight);
  EXPECT_TRUE(windObj->ActiveSelf());
  EXPECT_TRUE(hint->ActiveSelf());

  // A tap on the sail, through the UI event system, furls it.
  engine::Vector2 sail(camera_->WorldToScreenPoint(ship_->ShouFan->GetTransform()->Position()));
  engine::Input::InjectTap(sail);
  Step(4);
  EXPECT_TRUE(stage_->move) << "the sail tap furled the sail";
  EXPECT_TRUE(ship_->system);
  EXPECT_FALSE(hint->ActiveSelf());
  // The wind started at -560, so this value shows that furling weakened it to an eighth while
  // leaving its direction alone.
  EXPECT_EQ(wind->ForceMagnitude(), -70);
  EXPECT_FALSE(ship_->ShouFan->GetComponent<engine::BoxCollider2D>()->Enabled());

  stage_->OnFireDiaoXiang();
  EXPECT_FALSE(stage_->IsInvoking("Audio_feng"));
  EXPECT_FALSE(ship_->system);
  EXPECT_FALSE(windObj->ActiveSelf());
  StepGame(1.6);
  // Seeding this with the present state keeps a gust that is still sounding from being counted as
  // a new one.
  was = Gusting();
  int later = 0;
  for (int i = 0; i < 300; ++i) {
    Step();
    bool now = Gusting();
    later += now && !was;
    was = now;
  }
  EXPECT_EQ(later, 0) << "no gust after the end";
}

// Wires the last stage by hand to both gods and to a finale with its own references, so that the
// passage from one stage to the next can be watched through Started().
class LastStageTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    stage_ = GameObject::Create("AiJiLeave10")->AddComponent<AiJiLeave10>();
    stage_->followPlayer = follow_;
    stage_->captainScript = captain_;
    stage_->zhuanTiePaoScript = cannon_;
    stage_->ship = ship_;
    GameObject* river = GameObject::Create("HeShen2");
    river_ = river->AddComponent<HeShenScript2>();
    stage_->heShenScript = river_;
    GameObject* dog = GameObject::Create("GouShen");
    dog->GetTransform()->SetPosition({15, 11, 0});
    dog_ = dog->AddComponent<GouShenScript>();
    stage_->gouShenScript = dog_;
    GameObject* finaleGo = GameObject::Create("AiJiLeave11");
    finale_ = finaleGo->AddComponent<AiJiLeave11>();
    finale_->captainScript = captain_;
    finale_->ship = ship_;
    finale_->followPlayer = follow_;
    GameObject* chestMark = GameObject::Create("ChestMark");
    chestMark->GetTransform()->SetPosition({40, 7.19f, 0});
    finale_->targetPos = chestMark->GetTransform();
    stage_->aiJiLeave11 = finale_;
  }
  AiJiLeave10* stage_ = nullptr;
  HeShenScript2* river_ = nullptr;
  GouShenScript* dog_ = nullptr;
  AiJiLeave11* finale_ = nullptr;
};

TEST_F(LastStageTest, BothGodsMustFallAndASecondShotAtTheRiverGodDoesNothingMore) {
  stage_->OnSetCmaera();
  EXPECT_EQ(follow_->AddPos, (engine::Vector3{8, 0, -16})) << "the wide framing";
  EXPECT_TRUE(follow_->AddPosBool);
  TakeOver();
  stage_->StartLeave();
  EXPECT_EQ(cannon_->GetGunState(), GunState::Idel);
  stage_->OnFireHeShen();
  EXPECT_TRUE(river_->death);
  // The second shot at the same god must not stand in for the missing one. A plain count of hits
  // would reach two here and end the stage too early.
  stage_->OnFireHeShen();
  EXPECT_FALSE(stage_->Ended()) << "the river god twice is still one god";
  EXPECT_TRUE(log_->Contains("the river god is down already"));
  stage_->OnFireGouShen();
  EXPECT_TRUE(stage_->Ended());
  EXPECT_TRUE(dog_->death);
  // The finale must not start in the same call that ends the stage; the 1.1 s step that follows
  // takes it past the one-second delay.
  EXPECT_FALSE(finale_->Started());
  StepGame(1.1);
  EXPECT_TRUE(finale_->Started()) << "the finale starts a second after the end";
  EXPECT_FALSE(ship_->IsUserControl()) << "the last stage does not hand the boat back";
}

// Runs the order opposite to the test above, so neither god's handler may assume that it is the
// one that comes last.
TEST_F(LastStageTest, TheDogGodFirstEndsTheStageWhenTheRiverGodFalls) {
  TakeOver();
  stage_->StartLeave();
  stage_->OnFireGouShen();
  EXPECT_FALSE(stage_->Ended());
  EXPECT_TRUE(dog_->death);
  stage_->OnFireGouShen();
  EXPECT_FALSE(stage_->Ended()) << "the dog god twice is still one god";
  stage_->OnFireHeShen();
  EXPECT_TRUE(stage_->Ended());
  EXPECT_EQ(cannon_->GetGunState(), GunState::None);
}

}  // namespace
}  // namespace game::test
