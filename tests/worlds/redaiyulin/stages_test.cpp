// The rainforest stages on their own: the first stage's hint and late arming, one end and one
// hand-back per stage with its delay however often the goals arrive, every statue stopped when a
// stage ends, stage 3's count of breaks, stage 4 in all six break orders and with a column gone,
// stage 8's framing and finale, the splash sound and the world's two loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ReDaiYuLinFixture.h"
#include "engine/physics/HingeJoint2D.h"
#include "worlds/finale/ReDaiYuLinLeave9.h"
#include "worlds/redaiyulin/ReDaiYuLinLeave1.h"
#include "worlds/redaiyulin/ReDaiYuLinLeave2.h"
#include "worlds/redaiyulin/ReDaiYuLinLeave3.h"
#include "worlds/redaiyulin/ReDaiYuLinLeave4.h"
#include "worlds/redaiyulin/ReDaiYuLinLeave5.h"
#include "worlds/redaiyulin/ReDaiYuLinLeave6.h"
#include "worlds/redaiyulin/ReDaiYuLinLeave8.h"
#include "worlds/redaiyulin/ReDaiYuLinManager.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::RigidbodyConstraints2D;
using engine::RigidbodyType2D;
using GunState = AimedCannon::GunState;
using CarState = Ship::CarState;
using PaoState = FangYuShiZhuScript::PaoState;
using Body = engine::Ref<engine::Rigidbody2D>;

// Builds the rainforest stages piece by piece without their scene and plays their goals by calling
// the methods directly. The builders are public because the case tables below reach them from
// plain lambdas through a StageTest reference.
class StageTest : public ReDaiYuLinTest {
 public:
  // Fills the four references that the stages share. T must have fields of these names; pieces and
  // statues are left to the caller.
  template <class T>
  T* MakeStage(const std::string& name) {
    T* s = GameObject::Create(name)->AddComponent<T>();
    s->followPlayerHelp = framing_;
    s->captainScript = captain_;
    s->huoDanPaoScript = cannon_;
    s->ship = ship_;
    return s;
  }
  // A statue that would not fire within a test (its first wait is long).
  FangYuShiZhuScript* QuietStatue(const std::string& name) {
    // The tests run for seconds, so a wait of 1000 keeps the statue from firing into them while
    // its state can still be read.
    FangYuShiZhuScript* s = Statue(name);
    s->waitTime = 1000;
    return s;
  }
  // The stages with every piece set: bodies held in the air, statues quiet.
  ReDaiYuLinLeave1* Stage1() {
    // These pieces are dynamic but frozen, so a stage lets them go by clearing their constraints.
    // That is what Freed looks for.
    auto* s = MakeStage<ReDaiYuLinLeave1>("ReDaiYuLinLeave1");
    s->shizhu = Held("shizhu", {10, 11, 0});
    s->muban1 = Held("muban1", {9, 10, 0});
    s->muban2 = Held("muban2", {11, 10, 0});
    s->zhijia1 = Held("zhijia1", {8, 9.5f, 0});
    s->zhjjia2 = Held("zhjjia2", {12, 9.5f, 0});
    s->fangYuShiZhuScript = QuietStatue("Statue");
    return s;
  }
  ReDaiYuLinLeave2* Stage2() {
    auto* s = MakeStage<ReDaiYuLinLeave2>("ReDaiYuLinLeave2");
    // Here the static body type does the holding, so the freeze that Held puts on is taken off
    // again.
    s->zhijia1 = Held("zhijia1", {13, 9.5f, 0}, RigidbodyType2D::Static);
    s->zhijia1->SetConstraints(RigidbodyConstraints2D::None);
    s->tuoban = Held("tuoban", {11, 10, 0});
    s->stone = Held("stone", {10, 12, 0});
    s->fangYuShiZhuScript = QuietStatue("Statue");
    return s;
  }
  ReDaiYuLinLeave3* Stage3() {
    auto* s = MakeStage<ReDaiYuLinLeave3>("ReDaiYuLinLeave3");
    // A fixed frame for both leaves to hang on. They sit at 9.75 and 12.25, each 1.25 from its
    // centre.
    engine::Rigidbody2D* frame = Held("Frame", {11, 10, 0}, RigidbodyType2D::Static);
    s->zhijia1 = Held("zhijia1", {9.75f, 10, 0}, RigidbodyType2D::Kinematic);
    s->zhjjia2 = Held("zhjjia2", {12.25f, 10, 0}, RigidbodyType2D::Kinematic);
    // Pairs each leaf with the stage field for its hinge, so both get the same set-up. The leaves
    // are held by being kinematic and not by constraints; turned dynamic, they are free to swing
    // or fall.
    for (auto [leaf, hinge] : {std::pair{&s->zhijia1, &s->hingeJoint2D1}, {&s->zhjjia2, &s->hingeJoint2D2}}) {
      (*leaf)->SetConstraints(RigidbodyConstraints2D::None);
      auto* h = (*leaf)->GetGameObject()->AddComponent<engine::HingeJoint2D>();
      h->SetConnectedBody(frame);
      *hinge = h;
    }
    s->tuoban2 = Held("tuoban2", {11, 10.4f, 0});
    s->fangYuShiZhuScript1 = QuietStatue("Statue1");
    s->fangYuShiZhuScript2 = QuietStatue("Statue2");
    return s;
  }
  ReDaiYuLinLeave4* Stage4() {
    auto* s = MakeStage<ReDaiYuLinLeave4>("ReDaiYuLinLeave4");
    // Both kinematic and frozen. A piece has to change its type and lose its constraints before it
    // can fall, and the tests check the two separately.
    s->TuoBan1 = Held("TuoBan1", {9, 10, 0}, RigidbodyType2D::Kinematic);
    s->TuoBan2 = Held("TuoBan2", {10.75f, 10, 0}, RigidbodyType2D::Kinematic);
    s->TuoBan3 = Held("TuoBan3", {12.5f, 10, 0}, RigidbodyType2D::Kinematic);
    s->ZhuZi1 = Held("ZhuZi1", {8.3f, 11, 0}, RigidbodyType2D::Kinematic);
    s->ZhuZi2 = Held("ZhuZi2", {13.7f, 11, 0}, RigidbodyType2D::Kinematic);
    s->fangYuShiZhuScript = QuietStatue("Statue");
    return s;
  }
  ReDaiYuLinLeave5* Stage5() {
    auto* s = MakeStage<ReDaiYuLinLeave5>("ReDaiYuLinLeave5");
    s->tuoban1 = Held("tuoban1", {9, 10, 0}, RigidbodyType2D::Kinematic);
    // Only this board has its freeze removed. The second one keeps it and is expected to stay
    // where it is.
    s->tuoban1->SetConstraints(RigidbodyConstraints2D::None);
    s->tuoban2 = Held("tuoban2", {13, 10, 0}, RigidbodyType2D::Kinematic);
    s->muzhuang1 = Held("muzhuang1", {7.5f, 11, 0});
    s->muzhuang2 = Held("muzhuang2", {13.4f, 11, 0});
    s->fangYuShiZhuScript1 = QuietStatue("Statue1");
    s->fangYuShiZhuScript2 = QuietStatue("Statue2");
    return s;
  }
  ReDaiYuLinLeave6* Stage6() {
    auto* s = MakeStage<ReDaiYuLinLeave6>("ReDaiYuLinLeave6");
    s->muzhuang1 = Held("muzhuang1", {11, 11, 0});
    s->tuoban1 = Held("tuoban1", {9.6f, 10, 0});
    s->tuoban2 = Held("tuoban2", {12.4f, 10, 0});
    s->fangYuShiZhuScript1 = QuietStatue("Statue1");
    s->fangYuShiZhuScript2 = QuietStatue("Statue2");
    return s;
  }
  ReDaiYuLinLeave8* Stage8() {
    auto* s = MakeStage<ReDaiYuLinLeave8>("ReDaiYuLinLeave8");
    s->fangYuShiZhuScript1 = QuietStatue("Statue");
    s->muban1 = Held("muban1", {11, 10, 0}, RigidbodyType2D::Kinematic);
    s->muban2 = Held("muban2", {14, 10, 0}, RigidbodyType2D::Kinematic);
    s->muban1->SetConstraints(RigidbodyConstraints2D::None);
    s->muban2->SetConstraints(RigidbodyConstraints2D::None);
    s->zhizhu = Held("zhizhu", {17.5f, 12, 0});
    s->shitou = Held("shitou", {14.4f, 11, 0});
    // A light stone to begin with, so that the later change to kStoneMass can be seen.
    s->shitou->SetMass(1);
    s->followPlayer = follow_;
    // The last stage hands over to a finale, which needs its own boat, captain and camera
    // references and a mark for the chest. Without them the end of stage 8 would have nothing to
    // start.
    auto* f = GameObject::Create("ReDaiYuLinLeave9")->AddComponent<ReDaiYuLinLeave9>();
    f->ship = ship_;
    f->captainScript = captain_;
    f->followPlayer = follow_;
    GameObject* mark = GameObject::Create("ChestMark");
    mark->GetTransform()->SetPosition({30, 7.19f, 0});
    f->targetPos = mark->GetTransform();
    s->reDaiYuLinLeave9 = f;
    return s;
  }

 protected:
  // Looks at the constraints alone. A kinematic or static body can be freed in this sense and
  // still not fall. The body must exist.
  static bool Freed(const Body& b) { return b->Constraints() == RigidbodyConstraints2D::None; }
  static bool Dynamic(const Body& b) { return b->BodyType() == RigidbodyType2D::Dynamic; }
  // Counts the log lines with the word "again", which is how refused repeats show up. It covers
  // the whole log, so tests clear the log before the part they want to count.
  int Repeats() const {
    return static_cast<int>(std::count_if(log_->Lines().begin(), log_->Lines().end(),
                                          [](const auto& l) { return l.message.find("again") != std::string::npos; }));
  }
};

TEST_F(StageTest, TheFirstStageShowsItsHintAtOnceAndArmsTheCannonAndTheStatueHalfASecondLater) {
  ReDaiYuLinLeave1* stage = Stage1();
  GameObject* hint = GameObject::Create("FingerClick");
  hint->SetActive(false);
  stage->FingerClick = hint;
  // A plain object that stands in the list of things to retag; it has no statue script.
  GameObject* statue = GameObject::Create("StatueObj");
  stage->TagChanges = {engine::Ref<GameObject>(statue)};
  TakeOver();
  stage->StartLeave();
  EXPECT_TRUE(hint->ActiveSelf()) << "the hint shows at once";
  EXPECT_EQ(statue->Tag(), "DiaoXiang") << "the targets are retagged at the start";
  // The checks at 0.45 s and 0.55 s close in on the arming at 0.5 s.
  StepGame(0.45);
  EXPECT_EQ(cannon_->GetGunState(), GunState::None);
  EXPECT_EQ(stage->fangYuShiZhuScript->GetPaoState(), PaoState::none);
  StepGame(0.1);
  EXPECT_EQ(cannon_->GetGunState(), GunState::Idel) << "armed half a second after StartLeave";
  EXPECT_EQ(stage->fangYuShiZhuScript->GetPaoState(), PaoState::idel) << "the statue wakes with the cannon";

  stage->BreakTW1();
  EXPECT_FALSE(hint->ActiveSelf()) << "the vine's break hides the hint";
  EXPECT_TRUE(Freed(stage->shizhu) && Freed(stage->muban1) && Freed(stage->muban2));
  EXPECT_FALSE(Freed(stage->zhijia1)) << "the braces wait for the splash";
  EXPECT_EQ(stage->fangYuShiZhuScript->GetPaoState(), PaoState::death);
  EXPECT_FALSE(stage->Ended()) << "stage 1 ends by the splash only";

  // Puts the stage's framing on by hand, so that its removal can be timed below.
  framing_->SetOnLeave();
  stage->Zhu1InWater();
  EXPECT_EQ(OneShots(ReDaiYuLinStage::kSplashSound), 1);
  EXPECT_EQ(cannon_->GetGunState(), GunState::None) << "the splash disarms";
  EXPECT_EQ(captain_->GetCaptainState(), CaptainScript::CaptainState::KaiXin);
  // One step lets the knock show up as velocity.
  Step();
  for (const Body* b : {&stage->zhijia1, &stage->zhjjia2}) {
    EXPECT_TRUE(Freed(*b));
    EXPECT_LT((*b)->Velocity().x, -0.5f) << "knocked off to the left";
    // The braces are still light when they are knocked off. Their mass goes up to 100 within the
    // next 0.2 s, after the push has done its work.
    EXPECT_LT((*b)->Mass(), 100.0f);
  }
  StepGame(0.2);
  EXPECT_FLOAT_EQ(stage->zhijia1->Mass(), 100);
  EXPECT_FLOAT_EQ(stage->zhjjia2->Mass(), 100);
  EXPECT_TRUE(stage->Ended());
  const double ended = Now();
  // The result is not checked here. If the offset never returns to zero, the time check on the
  // next line fails.
  StepUntil([&] { return follow_->AddPos == engine::Vector3{0, 0, 0}; }, 1.5);
  EXPECT_NEAR(Now() - ended, 1.0, 0.05) << "the camera slides back a second after the end";
  EXPECT_FALSE(ship_->IsUserControl());
  ASSERT_TRUE(StepUntil([&] { return ship_->IsUserControl(); }, 1.5));
  EXPECT_NEAR(Now() - ended, 2.0, 0.05) << "the boat is back a second after that";
  EXPECT_EQ(ship_->GetCarState(), CarState::Inertia);
}

TEST_F(StageTest, TheFirstStageStaysDisarmedWhenItEndedBeforeItsArming) {
  ReDaiYuLinLeave1* stage = Stage1();
  TakeOver();
  stage->StartLeave();
  StepGame(0.1);
  stage->Zhu1InWater();
  // Only 0.4 s after StartLeave, so the stage has ended before its arming is due at 0.5 s.
  StepGame(0.3);
  ASSERT_TRUE(stage->Ended());
  // Now at 0.9 s, past the time of the arming, which must have found the stage ended.
  StepGame(0.5);
  EXPECT_EQ(cannon_->GetGunState(), GunState::None) << "the late arming was skipped";
  EXPECT_NE(stage->fangYuShiZhuScript->GetPaoState(), PaoState::idel);
}

// A stage, its goals in the order a player brings them, and its end: how long after the last goal
// EndLeave runs and how long after that the boat is back.
struct EndCase {
  const char* name;
  std::function<ReDaiYuLinStage*(StageTest&)> make;
  // Called in this order, and twice each. The last one is the goal that ends the stage.
  std::vector<std::function<void(ReDaiYuLinStage*)>> goals;
  // Zero means the stage has already ended when the last goal returns.
  double endAfter;
  double handBackAfter;
};

// Wraps a stage method so that goals of different stages fit in one table. The cast is unchecked:
// a goal may only be used in a row whose make builds that same type T.
template <class T>
std::function<void(ReDaiYuLinStage*)> Goal(void (T::*g)()) {
  return [g](ReDaiYuLinStage* s) { (static_cast<T*>(s)->*g)(); };
}

using L1 = ReDaiYuLinLeave1;
using L2 = ReDaiYuLinLeave2;
using L3 = ReDaiYuLinLeave3;
using L4 = ReDaiYuLinLeave4;
using L5 = ReDaiYuLinLeave5;
using L6 = ReDaiYuLinLeave6;

// The two numbers in a row are endAfter and handBackAfter. Stage 3, for example, ends 0.2 s after
// its last vine and gives the boat back 2 s after that.
std::vector<EndCase> EndCases() {
  return {
      {"stage 1", [](StageTest& t) -> ReDaiYuLinStage* { return t.Stage1(); }, {Goal(&L1::BreakTW1), Goal(&L1::Zhu1InWater)}, 0.2, 2},
      {"stage 2", [](StageTest& t) -> ReDaiYuLinStage* { return t.Stage2(); }, {Goal(&L2::BreakTW2), Goal(&L2::Zhu1InWater)}, 0.2, 1},
      {"stage 3", [](StageTest& t) -> ReDaiYuLinStage* { return t.Stage3(); },
       {Goal(&L3::BreakTW1), Goal(&L3::BreakTW2), Goal(&L3::ZhuInWater), Goal(&L3::BreakTW3)}, 0.2, 2},
      {"stage 4", [](StageTest& t) -> ReDaiYuLinStage* { return t.Stage4(); },
       {Goal(&L4::BreakTW1), Goal(&L4::BreakTW2), Goal(&L4::ZhuInWater), Goal(&L4::BreakTW3)}, 0, 2},
      {"stage 5", [](StageTest& t) -> ReDaiYuLinStage* { return t.Stage5(); },
       {Goal(&L5::BreakTW1), Goal(&L5::ZhuInWater1), Goal(&L5::BreakTW2), Goal(&L5::ZhuInWater2), Goal(&L5::BreakTW3)}, 1, 1},
      {"stage 6", [](StageTest& t) -> ReDaiYuLinStage* { return t.Stage6(); },
       {Goal(&L6::BreakTW1), Goal(&L6::ZhuInWater), Goal(&L6::BreakTW2)}, 1, 1},
  };
}

// The stages take turns in one scene. The log is cleared for each, and the stage object is
// destroyed at the end of its turn.
TEST_F(StageTest, EveryStageEndsOnceAndHandsTheBoatBackOnceAfterItsDelayHoweverOftenItsGoalsArrive) {
  for (const EndCase& c : EndCases()) {
    SCOPED_TRACE(c.name);
    log_->Clear();
    ReDaiYuLinStage* stage = c.make(*this);
    TakeOver();
    stage->StartLeave();
    // Longer than the half second that stage 1 waits before arming, so one check suits all the
    // stages.
    StepGame(0.6);
    ASSERT_EQ(cannon_->GetGunState(), GunState::Idel);
    // Every goal arrives twice (a trigger that fires per body, a vine hit again): the repeats do nothing.
    for (const auto& goal : c.goals) {
      goal(stage);
      goal(stage);
    }
    const int splashes = OneShots(ReDaiYuLinStage::kSplashSound);
    // Stage 5 has the most splash goals, two. Had its repeats sounded too, there would be four.
    EXPECT_LE(splashes, 2) << "one splash per splash goal";
    if (c.endAfter > 0) {
      EXPECT_FALSE(stage->Ended()) << "too early";
      const double from = Now();
      ASSERT_TRUE(StepUntil([&] { return stage->Ended(); }, c.endAfter + 0.1));
      // The tolerance is little more than one frame of 1/60 s.
      EXPECT_NEAR(Now() - from, c.endAfter, 0.02);
    }
    ASSERT_TRUE(stage->Ended());
    // The stage has ended, so this extra call must not start a second hand-back.
    stage->EndLeave();  // and one more from the scene: refused
    EXPECT_EQ(cannon_->GetGunState(), GunState::None) << "disarmed";
    const double ended = Now();
    ASSERT_TRUE(StepUntil([&] { return ship_->IsUserControl(); }, c.handBackAfter + 0.2));
    EXPECT_NEAR(Now() - ended, c.handBackAfter, 0.05);
    EXPECT_EQ(ship_->GetCarState(), CarState::Inertia);
    EXPECT_GT(Repeats(), 0) << "the repeats are logged";
    // The boat sails into the next stage, which takes it: no second hand-back may come.
    TakeOver();
    // Longer than the longest hand-back delay of 2 s, so a second one that was still on its way
    // would arrive in this time.
    StepGame(3);
    EXPECT_FALSE(ship_->IsUserControl()) << "a repeated goal handed the boat back again";
    // Removes the stage alone. The held pieces are objects of their own, not its children.
    engine::Destroy(stage->GetGameObject());
    Step();
  }
}

// Stages that can end before their statues were knocked down; each must leave every statue dead.
struct EarlyEndCase {
  const char* name;
  std::function<ReDaiYuLinStage*(StageTest&)> make;
  std::function<void(ReDaiYuLinStage*)> goal;
  // Fetches the statues from the stage's own fields. Like goal, it casts to the type that make
  // built.
  std::function<std::vector<FangYuShiZhuScript*>(ReDaiYuLinStage*)> statues;
};

TEST_F(StageTest, AStageEndedBeforeItsStatuesFellStopsThemAll) {
  const std::vector<EarlyEndCase> cases = {
      {"stage 3 by its last vine first", [](StageTest& t) -> ReDaiYuLinStage* { return t.Stage3(); }, Goal(&L3::BreakTW3),
       [](ReDaiYuLinStage* s) { auto* x = static_cast<L3*>(s); return std::vector{x->fangYuShiZhuScript1.Get(), x->fangYuShiZhuScript2.Get()}; }},
      {"stage 5 by its last vine", [](StageTest& t) -> ReDaiYuLinStage* { return t.Stage5(); }, Goal(&L5::BreakTW3),
       [](ReDaiYuLinStage* s) { auto* x = static_cast<L5*>(s); return std::vector{x->fangYuShiZhuScript1.Get(), x->fangYuShiZhuScript2.Get()}; }},
      {"stage 6 by its last vine", [](StageTest& t) -> ReDaiYuLinStage* { return t.Stage6(); }, Goal(&L6::BreakTW2),
       [](ReDaiYuLinStage* s) { auto* x = static_cast<L6*>(s); return std::vector{x->fangYuShiZhuScript1.Get(), x->fangYuShiZhuScript2.Get()}; }},
      {"stage 8 by its last vine", [](StageTest& t) -> ReDaiYuLinStage* { return t.Stage8(); },
       Goal(&ReDaiYuLinLeave8::BreakTW2),
       [](ReDaiYuLinStage* s) { return std::vector{static_cast<ReDaiYuLinLeave8*>(s)->fangYuShiZhuScript1.Get()}; }},
  };
  for (const EarlyEndCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReDaiYuLinStage* stage = c.make(*this);
    TakeOver();
    stage->StartLeave();
    Step();
    // The statues must be awake first; otherwise the death seen later would not prove that the end
    // of the stage caused it.
    for (FangYuShiZhuScript* s : c.statues(stage)) ASSERT_EQ(s->GetPaoState(), PaoState::idel);
    c.goal(stage);
    ASSERT_TRUE(StepUntil([&] { return stage->Ended(); }, 1.5));
    for (FangYuShiZhuScript* s : c.statues(stage)) EXPECT_EQ(s->GetPaoState(), PaoState::death) << s->Name();
    // Lets the delayed actions after the end run out before the stage is destroyed and the next
    // one is built.
    StepGame(2.5);
    engine::Destroy(stage->GetGameObject());
    Step();
  }
}

// Which of stage 3's goals run: (breaks in order, DownAll expected, ends 0.2 s after the last).
struct CountCase {
  const char* name;
  // Vine numbers in the order they break, 1 to 3.
  std::vector<int> breaks;
  // Two breaks of any vines are enough for this, the third vine included.
  bool downAll;
  // Depends on the third vine alone, whatever the count is.
  bool ends;
};

TEST_F(StageTest, StageThreeBringsEverythingDownOnTheSecondBreakAndEndsAfterItsThirdVineEvenAsTheFirst) {
  const std::vector<CountCase> cases = {
      {"one break", {1}, false, false},
      {"two breaks", {2, 1}, true, false},
      {"all three", {1, 2, 3}, true, true},
      {"the third vine first", {3}, false, true},
      {"the third vine second", {1, 3}, true, true},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReDaiYuLinLeave3* stage = Stage3();
    TakeOver();
    stage->StartLeave();
    Step();
    // Any number other than 1 or 2 means the third vine.
    for (int b : c.breaks) (b == 1 ? stage->BreakTW1() : b == 2 ? stage->BreakTW2() : stage->BreakTW3());
    EXPECT_EQ(stage->BarekNumber, static_cast<int>(c.breaks.size()));
    EXPECT_EQ(Freed(stage->tuoban2), c.downAll) << "the latch board";
    EXPECT_EQ(stage->fangYuShiZhuScript1->GetPaoState() == PaoState::death, c.downAll) << "DownAll stops them";
    // Just past the 0.2 s between the third vine and the end.
    StepGame(0.25);
    EXPECT_EQ(stage->Ended(), c.ends);
    // There are two ways to this statue's death. When the third vine breaks first nothing comes
    // down, yet the end of the stage still stops it.
    EXPECT_EQ(stage->fangYuShiZhuScript2->GetPaoState() == PaoState::death, c.downAll || c.ends) << "and so does the end";
    EXPECT_FALSE(Dynamic(stage->zhijia1)) << "the leaves hold for a second";
    // Brings the time to 1.05 s after the breaks, just past the second for which the leaves hold.
    StepGame(0.8);
    EXPECT_EQ(Dynamic(stage->zhijia1), c.downAll);
    EXPECT_EQ(Dynamic(stage->zhjjia2), c.downAll);
    // The hinge has to go as well, or a leaf would stay tied to the static frame after turning
    // dynamic.
    EXPECT_EQ(stage->hingeJoint2D1->Enabled(), !c.downAll);
    EXPECT_EQ(stage->hingeJoint2D2->Enabled(), !c.downAll);
    if (c.downAll) {
      EXPECT_FLOAT_EQ(stage->zhijia1->Mass(), ReDaiYuLinLeave3::kLeafMass);
      EXPECT_LT(stage->zhijia1->Velocity().x, -0.5f) << "pushed left";
      // The leaf is pushed while it has the smaller mass and made heavy shortly after, so the two
      // masses are checked on either side of that change.
      StepGame(0.25);
      EXPECT_FLOAT_EQ(stage->zhijia1->Mass(), ReDaiYuLinLeave3::kHeavyMass);
      EXPECT_FLOAT_EQ(stage->zhjjia2->Mass(), ReDaiYuLinLeave3::kHeavyMass);
    }
    StepGame(2.5);
    engine::Destroy(stage->GetGameObject());
    Step();
  }
}

TEST_F(StageTest, StageFourEndsExactlyOnceInEveryOrderOfItsThreeBreaks) {
  // Starts sorted, because next_permutation returns false on wrapping round to the sorted order.
  // The do-while runs that first order too, which gives 3 * 2 * 1 = 6 in all.
  std::array<int, 3> order{1, 2, 3};
  int orders = 0;
  do {
    const std::string name = std::to_string(order[0]) + "-" + std::to_string(order[1]) + "-" + std::to_string(order[2]);
    SCOPED_TRACE(name);
    log_->Clear();
    ReDaiYuLinLeave4* stage = Stage4();
    TakeOver();
    stage->StartLeave();
    Step();
    bool one = false, two = false;
    for (size_t i = 0; i < order.size(); ++i) {
      const int b = order[i];
      (b == 1 ? stage->BreakTW1() : b == 2 ? stage->BreakTW2() : stage->BreakTW3());
      one |= b == 1;
      two |= b == 2;
      // The boards need vines 1 and 2, in either order. In the order 1-3-2 this is false, false,
      // true.
      EXPECT_EQ(stage->BoardsFreed(), one && two) << "after break " << b;
      EXPECT_EQ(Dynamic(stage->TuoBan2), one && two);
      EXPECT_EQ(stage->Ended(), i == 2) << "only the last of the three ends the stage";
    }
    EXPECT_TRUE(Dynamic(stage->ZhuZi1) && Dynamic(stage->ZhuZi2)) << "the columns fall at the end";
    EXPECT_TRUE(Freed(stage->ZhuZi1) && Freed(stage->ZhuZi2));
    EXPECT_EQ(stage->fangYuShiZhuScript->GetPaoState(), PaoState::death);
    // Unlike the test with doubled goals, each break comes once here. A logged repeat would mean
    // that the stage itself called its end twice.
    EXPECT_EQ(Repeats(), 0) << "EndLeave ran once, with nothing to refuse";
    ASSERT_TRUE(StepUntil([&] { return ship_->IsUserControl(); }, 2.2)) << "handed back";
    TakeOver();
    // Outlasts the 2 s hand-back delay, so a second hand-back from the same end would be caught.
    StepGame(2.5);
    EXPECT_FALSE(ship_->IsUserControl());
    engine::Destroy(stage->GetGameObject());
    Step();
    ++orders;
  } while (std::next_permutation(order.begin(), order.end()));
  EXPECT_EQ(orders, 6);
}

TEST_F(StageTest, StageFourSkipsAColumnThatIsGoneAndStillEnds) {
  ReDaiYuLinLeave4* stage = Stage4();
  TakeOver();
  stage->StartLeave();
  Step();
  engine::Destroy(stage->ZhuZi1->GetGameObject());
  // The step completes the destruction, so the stage's reference is empty by the time the vines
  // break.
  Step();
  stage->BreakTW1();
  stage->BreakTW2();
  stage->BreakTW3();
  EXPECT_TRUE(log_->Contains("ZhuZi1 is not set or gone"));
  // A missing piece is logged and passed over; the pieces after it and the end of the stage still
  // get their turn.
  EXPECT_TRUE(Dynamic(stage->ZhuZi2)) << "the other column still falls";
  EXPECT_TRUE(Dynamic(stage->TuoBan1));
  EXPECT_TRUE(stage->Ended());
  EXPECT_TRUE(StepUntil([&] { return ship_->IsUserControl(); }, 2.2));
}

TEST_F(StageTest, StageFiveAndSixFreeTheirPiecesOnTime) {
  ReDaiYuLinLeave5* five = Stage5();
  TakeOver();
  five->StartLeave();
  Step();
  five->BreakTW1();
  EXPECT_EQ(five->fangYuShiZhuScript1->GetPaoState(), PaoState::death);
  EXPECT_EQ(five->fangYuShiZhuScript2->GetPaoState(), PaoState::idel);
  EXPECT_TRUE(Dynamic(five->tuoban1));
  // No step lies between the two breaks, so both delays run from the same moment. The checks stand
  // at 0.45, 0.55 and 1.05 s, around post 1 at 0.5 and just after post 2 at 1 s.
  five->BreakTW2();
  StepGame(0.45);
  EXPECT_FALSE(Freed(five->muzhuang1));
  StepGame(0.1);
  EXPECT_TRUE(Freed(five->muzhuang1)) << "post 1 half a second after its vine";
  EXPECT_FALSE(Freed(five->muzhuang2));
  StepGame(0.5);
  EXPECT_TRUE(Freed(five->muzhuang2)) << "post 2 a second after its vine";
  EXPECT_FALSE(Dynamic(five->tuoban2)) << "the other board stays";
  // The third vine is what ends this stage, and it has not been broken.
  EXPECT_FALSE(five->Ended());

  // Built while stage 5 still stands. Only its own pieces and statues are looked at from here on.
  ReDaiYuLinLeave6* six = Stage6();
  six->StartLeave();
  Step();
  six->BreakTW1();
  EXPECT_EQ(six->fangYuShiZhuScript1->GetPaoState(), PaoState::death);
  EXPECT_EQ(six->fangYuShiZhuScript2->GetPaoState(), PaoState::death);
  StepGame(0.45);
  EXPECT_FALSE(Freed(six->tuoban1));
  StepGame(0.1);
  EXPECT_TRUE(Freed(six->muzhuang1) && Freed(six->tuoban1) && Freed(six->tuoban2));
  // The post is let go light and gets its full mass by the next check, half a second later.
  EXPECT_LT(six->muzhuang1->Mass(), ReDaiYuLinLeave6::kPostMass);
  StepGame(0.5);
  EXPECT_FLOAT_EQ(six->muzhuang1->Mass(), ReDaiYuLinLeave6::kPostMass);
  EXPECT_FALSE(six->Ended());
}

TEST_F(StageTest, TheLastStageIsFramedWideOnlyByItsOwnCallAndStartsTheFinaleTwoSecondsAfterItsEnd) {
  ReDaiYuLinLeave8* stage = Stage8();
  TakeOver();
  stage->StartLeave();
  Step();
  EXPECT_FALSE(follow_->AddPos == ReDaiYuLinLeave8::kFraming) << "StartLeave does not frame";
  stage->OnSetCmaera();
  EXPECT_TRUE(follow_->AddPos == ReDaiYuLinLeave8::kFraming);
  EXPECT_TRUE(follow_->AddPosBool);

  stage->BreakTW1();
  EXPECT_EQ(stage->fangYuShiZhuScript1->GetPaoState(), PaoState::death);
  EXPECT_TRUE(Dynamic(stage->muban1) && Dynamic(stage->muban2));
  // The clock from the vine's break reads 0.25 s here, then 0.35, 1.35 and 1.55 s. The stone turns
  // heavy between the first two, and the spider lets go between the last two.
  StepGame(0.25);
  EXPECT_LT(stage->shitou->Mass(), ReDaiYuLinLeave8::kStoneMass);
  StepGame(0.1);
  EXPECT_FLOAT_EQ(stage->shitou->Mass(), ReDaiYuLinLeave8::kStoneMass);
  StepGame(1.0);
  EXPECT_FALSE(Freed(stage->zhizhu));
  StepGame(0.2);
  EXPECT_TRUE(Freed(stage->zhizhu)) << "the spider lets go 1.5 s after the vine";

  stage->ZhuInWater();
  EXPECT_TRUE(App::GetMgrAudio()->IsPlaying(ReDaiYuLinStage::kSplashSound)) << "a named sound in the last stage";
  // The other stages play their splash as one-shots. This one plays it by name, so the one-shot
  // count must stay at zero.
  EXPECT_EQ(OneShots(ReDaiYuLinStage::kSplashSound), 0);

  stage->BreakTW2();
  // Checked without a step in between: the last vine ends this stage at once.
  ASSERT_TRUE(stage->Ended());
  EXPECT_EQ(cannon_->GetGunState(), GunState::None);
  StepGame(1.9);
  EXPECT_TRUE(follow_->AddPos == ReDaiYuLinLeave8::kFraming) << "still framed wide";
  // From 1.9 s to 2.05 s after the end, so the finale's own framing must have replaced the wide
  // one at about 2 s.
  StepGame(0.15);
  EXPECT_TRUE(follow_->AddPos == (engine::Vector3{0, 0, -14})) << "the finale framed its chest";
  EXPECT_FALSE(ship_->IsUserControl()) << "the last stage hands the boat to the finale, not the player";
  // The other stages give the boat back within 2 s of their end. Five seconds after this one it
  // must still be out of the player's hands.
  StepGame(3);
  EXPECT_FALSE(ship_->IsUserControl());
}

TEST_F(StageTest, TheWorldManagerLoopsTheJungleAndTheMusic) {
  GameObject::Create("ReDaiYuLinManager")->AddComponent<ReDaiYuLinManager>();
  Step(2);
  EXPECT_TRUE(App::GetMgrAudio()->IsPlaying("amb_rainforest"));
  EXPECT_TRUE(App::GetMgrAudio()->IsPlaying("bgm_level"));
  // Nothing starts the sounds again from the test during these 20 s, so they have to keep going by
  // themselves.
  StepGame(20);
  EXPECT_TRUE(App::GetMgrAudio()->IsPlaying("amb_rainforest")) << "looped";
  EXPECT_TRUE(App::GetMgrAudio()->IsPlaying("bgm_level"));
}

}  // namespace
}  // namespace game::test
