// The sea-cave stages: arming and the first stage's hint, one end per stage however often it is
// called, the hand-back and the removal with their delays, the treasures arriving before their stage
// goes, the towers dying with their stage, and the three gems of the last stage in any order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "DongXueFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "worlds/dongxue/HaiShangDongXueDiaoLuo.h"
#include "worlds/dongxue/HaiShangDongXueLeaves.h"
#include "worlds/finale/HaiShangDongXueLeave8.h"

namespace game::test {
namespace {

using engine::GameObject;
using LaserState = JiGuangPaoScript::State;
using CarState = Ship::CarState;

// Shared base of the stage tests. Its public part exists for the case builders, which are free
// functions and can't reach the protected fixture.
class StageTest : public DongXueTest {
 public:
  // Public door to the protected MakeStage, with the default object name "Stage".
  template <class T>
  T* Make() {
    return MakeStage<T>();
  }

 protected:
  // What a stage trigger does before the stage starts, with the stage framing.
  void TakeOver() {
    // Hides the rig's function of the same name, so it has to call that one explicitly before it
    // sets the stage framing.
    WorldRig::TakeOver();
    framing_->SetOnLeave();
  }
  // Compares the camera follower's offset with the helper's onmove value. TakeOver has set the
  // leave framing before, so true afterwards means that the stage switched back to sailing.
  bool SailingFraming() const { return follow_->AddPos == framing_->onmove; }
  // The block gets no rigid body here, so the bodies counted after a stage's end are those that
  // Drop added.
  HaiShangDongXueDiaoLuo* Block(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetPosition({10, 14, 0});
    auto* poly = go->AddComponent<engine::PolygonCollider2D>();
    poly->SetEnabled(false);
    auto* b = go->AddComponent<HaiShangDongXueDiaoLuo>();
    b->m_polygonCollider2D = poly;
    b->m_edgeCollider2D = go->AddComponent<engine::EdgeCollider2D>();
    return b;
  }
};

TEST_F(StageTest, TheFirstStageShowsItsHintAtOnceAndArmsTheLaserASecondLater) {
  auto* stage = MakeStage<HaiShangDongXueLeave1>();
  GameObject* hint = GameObject::Create("FingerClick");
  // Hidden first, so that only StartLeave can be what makes it visible.
  hint->SetActive(false);
  stage->FingerClick = hint;
  TakeOver();
  stage->StartLeave();
  EXPECT_TRUE(hint->ActiveSelf()) << "the hint shows at once";
  // The two waits add up to 0.9 s and 1.1 s after StartLeave, one on each side of the arming at 1
  // s.
  StepGame(0.9);
  EXPECT_EQ(laser_->GetState(), LaserState::None) << "not armed yet";
  StepGame(0.2);
  EXPECT_EQ(laser_->GetState(), LaserState::Idle) << "armed a second after StartLeave";
  EXPECT_TRUE(laser_->Armed());
  stage->CloseFinger();
  EXPECT_FALSE(hint->ActiveSelf());
}

TEST_F(StageTest, TheFirstStageSolvedBeforeItsArmingStaysDisarmedAndItsHintHidden) {
  auto* stage = MakeStage<HaiShangDongXueLeave1>();
  GameObject* hint = GameObject::Create("FingerClick");
  hint->SetActive(false);
  stage->FingerClick = hint;
  TakeOver();
  stage->StartLeave();
  // The stage ends halfway to its arming. The further second stepped below reaches 1.5 s, past the
  // moment when the arming was due.
  StepGame(0.5);
  stage->EndLeave();  // no CloseFinger came
  EXPECT_FALSE(hint->ActiveSelf()) << "the end hides the hint";
  StepGame(1);
  EXPECT_EQ(laser_->GetState(), LaserState::None) << "the late arming was skipped";
  EXPECT_FALSE(laser_->Armed());
}

// A stage with its tower, treasures and blocks wired the way the scene wires it.
struct StageCase {
  const char* name;
  // Builds the stage together with its treasures and blocks. It takes the fixture as a parameter
  // because the table is made outside the test class.
  std::function<HaiShangDongXueStage*(StageTest&)> make;
  float handBack;       // seconds from EndLeave; < 0: the finale instead
  bool removed;         // the stage object goes 6 s after EndLeave
  int treasures;
};

// Adds numbered treasures and blocks. The number goes into the object's name, and the tests use
// that name to find the object again without a pointer that may dangle.
class EndTest : public StageTest {
 public:
  HaiShangDongXueShouJi* T(int i) {
    // The slowest flight a scene may give, so each arrives just in time.
    return Treasure("ShouJi" + std::to_string(i), {10.0f + i, 14, 0}, HaiShangDongXueShouJi::kMaxFlight);
  }
  HaiShangDongXueDiaoLuo* B(int i) { return Block("DiaoLuo" + std::to_string(i)); }
  HaiShangDongXueLeave8* Finale() {
    auto* f = GameObject::Create("Leave8")->AddComponent<HaiShangDongXueLeave8>();
    f->ship = engine::Ref<Ship>(ship_);
    f->captainScript = captain_;
    return f;
  }
};

// The builders cast the StageTest they receive to EndTest to reach T, B and Finale. The cast is
// unchecked, so the table may only be used from an EndTest. The values after each builder are the
// hand-back delay, the removal flag and the number of treasures: stage 1 hands back after 2 s, is
// removed, and has one treasure.
std::vector<StageCase> Cases() {
  return {
      {"stage 1", [](StageTest& t) -> HaiShangDongXueStage* {
         auto* s = t.Make<HaiShangDongXueLeave1>();
         s->haiShangDongXueShouJi = static_cast<EndTest&>(t).T(1);
         return s;
       }, 2, true, 1},
      {"stage 2", [](StageTest& t) -> HaiShangDongXueStage* {
         auto* s = t.Make<HaiShangDongXueLeave2>();
         s->haiShangDongXueShouJi1 = static_cast<EndTest&>(t).T(1);
         s->haiShangDongXueShouJi2 = static_cast<EndTest&>(t).T(2);
         return s;
       }, 1, true, 2},
      {"stage 3", [](StageTest& t) -> HaiShangDongXueStage* {
         auto* s = t.Make<HaiShangDongXueLeave3>();
         s->haiShangDongXueShouJi1 = static_cast<EndTest&>(t).T(1);
         s->haiShangDongXueShouJi2 = static_cast<EndTest&>(t).T(2);
         return s;
       }, 1, true, 2},
      {"stage 4", [](StageTest& t) -> HaiShangDongXueStage* {
         auto* s = t.Make<HaiShangDongXueLeave4>();
         s->haiShangDongXueShouJi = static_cast<EndTest&>(t).T(1);
         s->haiShangDongXueDiaoLuo = static_cast<EndTest&>(t).B(1);
         return s;
       }, 1, true, 1},
      {"stage 5", [](StageTest& t) -> HaiShangDongXueStage* { return t.Make<HaiShangDongXueLeave5>(); }, 1, false, 0},
      {"stage 6", [](StageTest& t) -> HaiShangDongXueStage* {
         auto* s = t.Make<HaiShangDongXueLeave6>();
         auto& e = static_cast<EndTest&>(t);
         s->haiShangDongXueShouJi1 = e.T(1);
         s->haiShangDongXueShouJi2 = e.T(2);
         s->haiShangDongXueShouJi3 = e.T(3);
         s->haiShangDongXueDiaoLuo1 = e.B(1);
         s->haiShangDongXueDiaoLuo2 = e.B(2);
         return s;
       }, 1, true, 3},
      {"stage 7", [](StageTest& t) -> HaiShangDongXueStage* {
         auto* s = t.Make<HaiShangDongXueLeave7>();
         auto& e = static_cast<EndTest&>(t);
         s->haiShangDongXueShouJi1 = e.T(1);
         s->haiShangDongXueShouJi2 = e.T(2);
         s->haiShangDongXueShouJi3 = e.T(3);
         s->haiShangDongXueDiaoLuo1 = e.B(1);
         // The finale replaces the hand-back here. The -1 in this row sends the test into its
         // other branch, which reads this field.
         s->haiShangDongXueLeave8 = e.Finale();
         return s;
       }, -1, false, 3},
  };
}

TEST_F(EndTest, EachStageEndsOnceHandsBackOnItsDelayAndItsTreasuresArriveBeforeItGoes) {
  for (const StageCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    // Without this, the "EndLeave again" logged for the stage before would satisfy the check for
    // this one.
    log_->Clear();
    HaiShangDongXueStage* stage = c.make(*this);
    // Most stages remove themselves, so from here on the object's life is judged by this Ref and
    // not by the raw pointer.
    engine::Ref<HaiShangDongXueStage> alive(stage);
    TakeOver();
    stage->StartLeave();
    // The first stage arms a second after StartLeave; 1.1 s covers that delay, so one check fits
    // the whole table.
    StepGame(1.1);
    EXPECT_EQ(laser_->GetState(), LaserState::Idle) << "armed (the first stage a second late)";
    // The removal is timed from this moment, whatever the steps in between add up to.
    const double end = Now();
    stage->EndLeave();
    stage->EndLeave();  // a second trigger call
    EXPECT_TRUE(log_->Contains("EndLeave again"));
    EXPECT_EQ(laser_->GetState(), LaserState::None) << "disarmed at the end";
    EXPECT_EQ(captain_->GetCaptainState(), CaptainScript::CaptainState::KaiXin) << "the captain cheers";

    if (c.handBack > 0) {
      // Steps to just before the delay and then just past it: for stage 1 that is 1.95 s and 2.05
      // s after the end.
      StepGame(c.handBack - 0.05);
      EXPECT_FALSE(ship_->IsUserControl()) << "not handed back yet";
      StepGame(0.1);
      EXPECT_TRUE(ship_->IsUserControl()) << "handed back " << c.handBack << " s after the end";
      EXPECT_EQ(ship_->GetCarState(), CarState::Inertia);
      EXPECT_TRUE(SailingFraming());
      // The boat sails into the next stage, which takes it: no second hand-back may come.
      ship_->SetUserControl(false);
    } else {
      // The cast holds because stage 7 is the one row with a negative delay. A new row without a
      // hand-back would need its own way to reach its finale.
      auto* leave8 = static_cast<HaiShangDongXueLeave7*>(stage)->haiShangDongXueLeave8.Get();
      StepGame(0.95);
      EXPECT_FALSE(leave8->Started());
      StepGame(0.1);
      EXPECT_TRUE(leave8->Started()) << "the finale starts a second after the end";
      EXPECT_FALSE(SailingFraming()) << "the last stage sets no camera step";
    }
    // Every treasure has reached the boat's slot before the stage object goes.
    while (Now() < end + 5.95 && alive) Step();
    // Find gives null once the object is destroyed, which is how a treasure ends on arrival. Stage
    // 5 has none, so the loop doesn't run for it.
    for (int i = 1; i <= c.treasures; ++i)
      EXPECT_EQ(GameObject::Find("ShouJi" + std::to_string(i)), nullptr) << "treasure " << i << " arrived";
    EXPECT_TRUE(alive) << "still there just before 6 s";
    // Goes from about 5.95 s to 6.15 s after the end, across the removal at 6 s.
    StepGame(0.2);
    // One comparison serves both outcomes: stages 5 and 7 must still be there, the others must be
    // gone.
    EXPECT_EQ(!alive, c.removed) << (c.removed ? "removed 6 s after the end" : "stays in the scene");
    if (c.handBack > 0) EXPECT_FALSE(ship_->IsUserControl()) << "a repeated end handed the boat back again";
    for (int i = 1; i <= 3; ++i)
      if (GameObject* b = GameObject::Find("DiaoLuo" + std::to_string(i))) {
        // The blocks are objects of their own and outlast the stage. They are destroyed here by
        // hand, or the next case would find an old DiaoLuo1 under the same name.
        auto* block = b->GetComponent<HaiShangDongXueDiaoLuo>();
        EXPECT_TRUE(block->Dropped()) << "block " << i << " fell";
        EXPECT_EQ(b->GetComponents<engine::Rigidbody2D>().size(), 1u) << "one body however often it was dropped";
        engine::Destroy(b);
      }
    if (alive) engine::Destroy(alive->GetGameObject());
    Step();
  }
}

// Stages 3, 4, 6 and 7 switch their tower on once the laser is armed, and the tower never outlives
// its stage, whether or not the scene's Death came.
TEST_F(EndTest, EveryTowerStartsWithItsStageAndDiesByItsEndWhetherOrNotDeathCame) {
  // The builders capture the test itself, so unlike the table above they need no cast and call
  // MakeStage directly.
  struct TowerCase {
    const char* name;
    std::function<HaiShangDongXueTowerStage*()> make;
    // Left empty (nullptr) in the rows without Death; the loop tests it before calling.
    std::function<void(HaiShangDongXueTowerStage*)> death;  // the scene's Death, where there is one
  };
  std::vector<TowerCase> cases = {
      {"stage 3", [this] { return MakeStage<HaiShangDongXueLeave3>(); }, nullptr},
      {"stage 4 without Death", [this] { return MakeStage<HaiShangDongXueLeave4>(); }, nullptr},
      {"stage 4 with Death twice", [this] { return MakeStage<HaiShangDongXueLeave4>(); },
       [](HaiShangDongXueTowerStage* s) { static_cast<HaiShangDongXueLeave4*>(s)->Death(); static_cast<HaiShangDongXueLeave4*>(s)->Death(); }},
      {"stage 6 without Death", [this] { return MakeStage<HaiShangDongXueLeave6>(); }, nullptr},
      {"stage 6 with Death", [this] { return MakeStage<HaiShangDongXueLeave6>(); },
       [](HaiShangDongXueTowerStage* s) { static_cast<HaiShangDongXueLeave6*>(s)->Death(); }},
      {"stage 7", [this] { return MakeStage<HaiShangDongXueLeave7>(); }, nullptr},
  };
  for (const TowerCase& c : cases) {
    SCOPED_TRACE(c.name);
    HaiShangDongXueTowerStage* stage = c.make();
    engine::Ref<HaiShangDongXueTowerStage> alive(stage);  // most stages remove themselves
    // Fetched while the stage exists. The tower sits on its own object, so this pointer stays
    // valid after the stage has removed itself.
    MoFaTaScript* tower = stage->moFaTaScript.Get();
    TakeOver();
    stage->StartLeave();
    // Read without a step in between, so StartLeave must have switched the tower on within the
    // call.
    EXPECT_EQ(tower->GetPaoState(), PaoState::idel) << "the tower is on with the laser";
    // Let it attack: it jams the laser and greys the boat.
    tower->SetPaoState(PaoState::fire);
    StepGame(0.8);
    EXPECT_EQ(laser_->GetState(), LaserState::CanNotFire);
    EXPECT_TRUE(ship_->BeiJi_Bool) << "the boat is hit";
    if (c.death) {
      // After this the stage's own end comes on top, so the tower is told to die more than once
      // and must simply stay dead.
      c.death(stage);
      EXPECT_EQ(tower->GetPaoState(), PaoState::death);
      // The hit lasts one more second after Death, so the flag is read at 1.1 s.
      StepGame(1.1);
      EXPECT_FALSE(ship_->BeiJi_Bool) << "Death ends the hit a second later";
    }
    // The last stage is ended here through its three gem calls, the way its receivers do it, and
    // the others through EndLeave.
    if (auto* last = dynamic_cast<HaiShangDongXueLeave7*>(stage)) {
      last->RedEnd();
      last->YellowEnd();
      last->BlueEnd();
    } else {
      stage->EndLeave();
    }
    EXPECT_EQ(tower->GetPaoState(), PaoState::death) << "the stage's end kills its tower";
    StepGame(1.3);
    EXPECT_FALSE(ship_->BeiJi_Bool) << "the boat is itself again";
    // Leaves the exact state open: what matters is that the jam from the tower's attack has been
    // lifted.
    EXPECT_NE(laser_->GetState(), LaserState::CanNotFire);
    // Long after, the dead tower never fires again.
    StepGame(20);
    // Stages 3, 4 and 6 have removed themselves by now, so their towers hold the death state with
    // no stage behind them.
    EXPECT_EQ(tower->GetPaoState(), PaoState::death);
    EXPECT_FALSE(ship_->BeiJi_Bool);
    // Only a stage that stays in the scene, here stage 7, still needs destroying.
    if (alive) engine::Destroy(alive->GetGameObject());
    engine::Destroy(tower->GetGameObject());
    Step();
  }
}

TEST_F(EndTest, TheLastStageEndsOnTheThirdDistinctGemInAnyOrder) {
  using Gem = void (HaiShangDongXueLeave7::*)();
  // Pointers to the three member functions let the orders below be written as plain data and
  // called in a loop.
  const Gem red = &HaiShangDongXueLeave7::RedEnd, yellow = &HaiShangDongXueLeave7::YellowEnd,
            blue = &HaiShangDongXueLeave7::BlueEnd;
  struct Order {
    std::vector<Gem> gems;
    size_t endsAt;  // index of the call that ends the stage
  };
  // The first six rows are the six possible orders of three gems. The last two repeat gems: red,
  // red, yellow, yellow, blue has its third distinct gem at index 4, while a simple count of calls
  // would end the stage at index 2.
  const std::vector<Order> orders = {
      {{red, yellow, blue}, 2},        {{red, blue, yellow}, 2},        {{yellow, red, blue}, 2},
      {{yellow, blue, red}, 2},        {{blue, red, yellow}, 2},        {{blue, yellow, red}, 2},
      {{red, red, yellow, yellow, blue}, 4}, {{blue, blue, blue, red, yellow}, 4},
  };
  for (size_t o = 0; o < orders.size(); ++o) {
    SCOPED_TRACE("order " + std::to_string(o));
    auto* stage = MakeStage<HaiShangDongXueLeave7>();
    stage->haiShangDongXueLeave8 = Finale();
    TakeOver();
    stage->StartLeave();
    for (size_t i = 0; i < orders[o].gems.size(); ++i) {
      (stage->*orders[o].gems[i])();
      // Checked after each call, so an end that comes too early fails as well as one that comes
      // too late.
      EXPECT_EQ(stage->Ended(), i >= orders[o].endsAt) << "after call " << i;
    }
    // Cleared first, so the message looked for below can only come from the late RedEnd.
    log_->Clear();
    stage->RedEnd();  // a late receiver event after the end
    EXPECT_TRUE(log_->Contains("EndLeave again"));
    StepGame(1.1);
    EXPECT_TRUE(stage->haiShangDongXueLeave8->Started());
    // The stage goes last, because its fields are the way to the other two objects.
    engine::Destroy(stage->haiShangDongXueLeave8->GetGameObject());
    engine::Destroy(stage->moFaTaScript->GetGameObject());
    engine::Destroy(stage->GetGameObject());
    Step();
  }
}

TEST_F(EndTest, TheLastStageTipsItsPillarsBackOrDownNeverForward) {
  auto* stage = MakeStage<HaiShangDongXueLeave7>();
  stage->haiShangDongXueLeave8 = Finale();
  std::vector<engine::Rigidbody2D*> bodies;
  // A pillar may tip either way, so there are many of them; with just a few, one of the two
  // outcomes might not turn up.
  for (int i = 0; i < 40; ++i) {
    GameObject* go = GameObject::Create("Pillar" + std::to_string(i));
    // The pillars stand 3 apart, from x = 20 to 137, and are 1 wide, so none touches its neighbour
    // and alters the velocities read below.
    go->GetTransform()->SetPosition({20.0f + i * 3, 12, 0});
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Static);
    // Without gravity, the velocity one step after the release comes from the stage's impulse
    // alone.
    body->SetGravityScale(0);
    // Has to be off for the mass of 10 to hold; otherwise the mass would be worked out from the
    // collider added below.
    body->SetUseAutoMass(false);
    body->SetMass(10);
    go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    stage->rigidbody2Ds.emplace_back(body);
    bodies.push_back(body);
  }
  stage->rigidbody2Ds.emplace_back();  // a missing entry is skipped
  TakeOver();
  stage->StartLeave();
  Step();
  for (auto* b : bodies) EXPECT_EQ(b->BodyType(), engine::RigidbodyType2D::Static) << "held until the end";
  stage->RedEnd();
  stage->YellowEnd();
  stage->BlueEnd();
  Step();
  int back = 0, down = 0;
  for (auto* b : bodies) {
    EXPECT_EQ(b->BodyType(), engine::RigidbodyType2D::Dynamic);
    // Velocity is impulse divided by mass: -100 / 10 gives x = -10 for a pillar tipped back, 0 /
    // 10 gives x = 0 for one that goes down, and 10 / 10 gives y = 1 for both.
    const engine::Vector2 v = b->Velocity();
    EXPECT_NEAR(v.y, 10.0f / 10, 0.05f) << "always 10 up (mass 10)";
    if (std::fabs(v.x + 10) < 0.05f) ++back;
    else if (std::fabs(v.x) < 0.05f) ++down;
    else ADD_FAILURE() << "a sideways impulse other than -100 or 0: " << v.x;
  }
  // Both counts must be above zero, or a stage that tips its pillars in just one of the two ways
  // would pass.
  EXPECT_GT(back, 0);
  EXPECT_GT(down, 0);
}

}  // namespace
}  // namespace game::test
