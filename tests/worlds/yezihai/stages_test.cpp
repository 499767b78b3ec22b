// The water-ship stages: arming, each button once and each stage's end once (a second float or a
// repeated trigger must not hand the boat back again mid take-over), the door timings and hand-back,
// stage 6's two doors in either order, its buttons' slide wherever their holder stands, and the boxes
// that fall into the water.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "YeZiHaiFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "gameplay/gears/MenChiLunZhuanDong.h"
#include "worlds/finale/ShuiChuanLeaveEnd.h"
#include "worlds/yezihai/ShuiChuanLeaves.h"
#include "worlds/yezihai/YeZiHaiManager.h"

namespace game::test {
namespace {

using engine::GameObject;
using CarState = Ship::CarState;

// Base of the suites below. Its members are public because the free Make functions, which are not
// part of the class, build stages through a StageTest reference.
class StageTest : public YeZiHaiTest {
 public:
  // A stage with every piece its button and door need; `press` runs its button handler.
  struct Built {
    ShuiChuanStage* stage;
    std::function<void()> press;
    // When true, the sail framing must still be absent at the moment the stage ends and may show
    // up only with the hand-back. When false it must already be there at the end.
    bool cameraAtHandBack;  // stages 5 and 7 frame the sail themselves before their end
  };
  // Works on any stage type that has these two fields, and returns the same pointer with its
  // concrete type kept, so it can wrap MakeStage in one expression.
  template <class T> T* Gear(T* s) {
    s->menChiLunZhuanDong = Obj("Gears")->AddComponent<MenChiLunZhuanDong>();
    s->skeletonAnimation_door = Obj("GearDoor")->AddComponent<engine::SkeletonAnimation>();
    return s;
  }
  // The drill is stopped on purpose: a time scale read later then shows what the stage did to it.
  engine::SkeletonAnimation* Drill(const std::string& name) {
    auto* d = Obj(name)->AddComponent<engine::SkeletonAnimation>();
    d->SetTimeScale(0);
    return d;
  }
};

// The parameters exist before any fixture does, so a case carries a factory that the test body
// calls with itself, not a ready stage.
struct StageCase {
  const char* name;
  std::function<StageTest::Built(StageTest&)> make;
  double endsAfter;  // seconds from the button to EndLeave
};

// Covers the stages that one button finishes. Stage 6 needs two buttons and has its own fixture,
// LastStage.
class EveryStage : public StageTest, public ::testing::WithParamInterface<StageCase> {};

StageTest::Built Make1(StageTest& t);
StageTest::Built Make2(StageTest& t);
StageTest::Built Make3(StageTest& t);
StageTest::Built Make4(StageTest& t);
StageTest::Built Make5(StageTest& t);
StageTest::Built Make7(StageTest& t);

// A stage with a drill door: a Door object that moves, plus a drill, and no gears. Stage 4 is
// built the same way with two drills; both take 6 s, against 3.5 s for the stages built with Gear.
StageTest::Built Make1(StageTest& t) {
  auto* s = t.MakeStage<ShuiChuanLeave1>();
  s->Door = t.Obj("Door", {30, 8, 0});
  s->obj_AnNiu = t.Obj("AnNiu");
  s->skeletonAnimation_DianZuan = t.Drill("Drill");
  // The lambda copies the pointer s, so press still works after this function has returned, for as
  // long as the stage component lives.
  return {s, [s] { s->OpenAnNiu(); }, true};
}
StageTest::Built Make2(StageTest& t) {
  auto* s = t.Gear(t.MakeStage<ShuiChuanLeave2>());
  s->obj_AnNiu = t.Obj("AnNiu");
  return {s, [s] { s->OpenAnNiu(); }, true};
}
StageTest::Built Make3(StageTest& t) {
  auto* s = t.Gear(t.MakeStage<ShuiChuanLeave3>());
  s->obj_AnNiu = t.Obj("AnNiu");
  return {s, [s] { s->OpenAnNiu(); }, true};
}
StageTest::Built Make4(StageTest& t) {
  auto* s = t.MakeStage<ShuiChuanLeave4>();
  s->Door = t.Obj("Door", {30, 8, 0});
  s->obj_AnNiu = t.Obj("AnNiu");
  s->skeletonAnimation_DianZuan1 = t.Drill("Drill1");
  s->skeletonAnimation_DianZuan2 = t.Drill("Drill2");
  return {s, [s] { s->OpenAnNiu(); }, true};
}
StageTest::Built Make5(StageTest& t) {
  auto* s = t.Gear(t.MakeStage<ShuiChuanLeave5>());
  s->obj_AnNiu = t.Obj("AnNiu");
  return {s, [s] { s->OpenAnNiu(); }, false};
}
StageTest::Built Make7(StageTest& t) {
  auto* s = t.Gear(t.MakeStage<ShuiChuanLeave7>());
  // This stage names its button and handler with a trailing 1, but one press is still all it
  // needs.
  s->obj_AnNiu1 = t.Obj("AnNiu");
  return {s, [s] { s->OpenAnNiu1(); }, false};
}

// Runs two rounds on one stage. The first follows the normal course from arming to hand-back; the
// second takes the boat over again and shows that the finished stage no longer touches it.
TEST_P(EveryStage, ArmsAtOnceOpensItsDoorEndsOnceAndHandsTheBoatBackASecondLater) {
  const StageCase& c = GetParam();
  Built b = c.make(*this);
  // Comes before StartLeave so that the hand-back checked further down is a change brought about
  // by the stage and not the starting state.
  TakeOver();
  b.stage->StartLeave();
  EXPECT_TRUE(gun_->Armed());
  EXPECT_EQ(gun_->GetGunState(), WaterGunState::Idel);

  b.press();
  b.press();  // a second float in the button's trigger
  // Time counts from the presses above, as no step runs in between. The limit of 10 s lies well
  // past the longest case, 6 s, so a stage that does not end fails the check instead of hanging
  // the test.
  const double ended = SecondsUntil([&] { return b.stage->Ended(); }, 10);
  EXPECT_NEAR(ended, c.endsAfter, 0.05);
  EXPECT_FALSE(gun_->Armed());
  EXPECT_EQ(gun_->GetGunState(), WaterGunState::None);
  EXPECT_EQ(SailingFraming(), !b.cameraAtHandBack) << "stages 5 and 7 frame the sail before their end";
  EXPECT_FALSE(HandedBack());
  // The hand-back is due 1 s after the end; the extra 0.05 s allows for the size of a step.
  StepGame(1.05);
  EXPECT_TRUE(HandedBack());
  EXPECT_TRUE(SailingFraming());

  // The next stage takes the boat over; this stage's button, fired again, must not release it.
  TakeOver();
  // Both ways into the ending are tried again, the button and a direct EndLeave, because either
  // could start a second hand-back.
  b.press();
  b.stage->EndLeave();
  // Waits longer than a whole second run would take: 6 + 1 = 7 s against 7.5 s for a drill door,
  // 3.5 + 1 = 4.5 s against 5 s for a gear door. A wrongly restarted hand-back would therefore
  // have happened by now.
  StepGame(c.endsAfter + 1.5);
  EXPECT_FALSE(ship_->IsUserControl());
  EXPECT_EQ(ship_->GetCarState(), CarState::Brake);
  EXPECT_TRUE(b.stage->GetGameObject()->ActiveSelf()) << "stage objects stay in the scene";
}

// The lambda at the end turns the case's name into the test's suffix in place of an index.
// GoogleTest wants these suffixes unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stages, EveryStage,
                         ::testing::Values(StageCase{"Stage1", Make1, 6}, StageCase{"Stage2", Make2, 3.5},
                                           StageCase{"Stage3", Make3, 3.5}, StageCase{"Stage4", Make4, 6},
                                           StageCase{"Stage5", Make5, 3.5}, StageCase{"Stage7", Make7, 3.5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Checks one timeline, counted from the press: at 0.55 s the button has slid and the ripple is on
// while the drill stands, at 2.15 s the drill runs at full speed, at 4.15 s the ripple is off, and
// at 7.15 s the door is down and the stage over.
TEST_F(StageTest, TheDrillDoorSinksTheDrillsSpeedUpAndTheFirstStageRipplesForItsTime) {
  auto* s = MakeStage<ShuiChuanLeave1>();
  GameObject* door = Obj("Door", {30, 8, 0});
  s->Door = door;
  GameObject* button = Obj("AnNiu", {2, 1, 0});
  s->obj_AnNiu = button;
  engine::SkeletonAnimation* drill = Drill("Drill");
  s->skeletonAnimation_DianZuan = drill;
  GameObject* hint = Obj("FingerClick");
  // Hidden first, so that finding it active afterwards proves StartLeave showed it.
  hint->SetActive(false);
  s->FingerClick = hint;
  s->StartLeave();
  EXPECT_TRUE(hint->ActiveSelf());
  s->OpenAnNiu();
  EXPECT_FALSE(hint->ActiveSelf()) << "the hint goes with the button";
  StepGame(0.55);
  EXPECT_NEAR(button->GetTransform()->LocalPosition().x, ShuiChuanLeave1::kButtonX, 1e-3);
  EXPECT_TRUE(s->bool_ShuiBo);
  EXPECT_FLOAT_EQ(drill->TimeScale(), 0) << "the drills wait out the door's delay";
  StepGame(1.6);
  EXPECT_NEAR(drill->TimeScale(), ShuiChuanStage::kDrillSpeed, 1e-4);
  // Two more seconds, which makes 0.55 + 1.6 + 2 = 4.15 s since the press.
  StepGame(3.6 - 1.6);
  EXPECT_FALSE(s->bool_ShuiBo);
  StepGame(3);
  EXPECT_NEAR(door->GetTransform()->Position().y, 0, 1e-3);
  EXPECT_TRUE(s->Ended());
}

TEST_F(StageTest, TheFourthStageSinksItsDoorLowerAndSpinsBothDrills) {
  Built b = Make4(*this);
  // Built keeps just the base pointer; the cast is valid because Make4 creates exactly this type.
  auto* s = static_cast<ShuiChuanLeave4*>(b.stage);
  s->StartLeave();
  b.press();
  StepUntil([&] { return s->Ended(); }, 10);
  // The other drill doors in these tests come to rest at y 0, this one at its own kDoorY.
  EXPECT_NEAR(s->Door.Get()->GetTransform()->Position().y, ShuiChuanLeave4::kDoorY, 1e-3);
  EXPECT_NEAR(s->skeletonAnimation_DianZuan1.Get()->TimeScale(), ShuiChuanStage::kDrillSpeed, 1e-4);
  EXPECT_NEAR(s->skeletonAnimation_DianZuan2.Get()->TimeScale(), ShuiChuanStage::kDrillSpeed, 1e-4);
}

// ---------------------------------------------------------------- stage 6

struct OrderCase {
  const char* name;
  // The first button is the drill door's, OpenAnNiu1; the second, OpenAnNiu2, belongs to the gear
  // door.
  bool firstButtonFirst;
};

class LastStage : public StageTest, public ::testing::WithParamInterface<OrderCase> {
 protected:
  // Gives the stage both kinds of door and a complete finale object, since the end of this stage
  // starts the finale instead of handing the boat back.
  ShuiChuanLeave6* Make() {
    auto* s = Gear(MakeStage<ShuiChuanLeave6>());
    s->Door = Obj("Door", {30, 8, 0});
    s->skeletonAnimation_DianZuan = Drill("Drill");
    // A child at local x kButton1X under this holder stands at world x 50, half a unit from the
    // button's 49.5. The second holder does the same for 55 and 54.5.
    GameObject* holder1 = Obj("Holder1", {50 - ShuiChuanLeave6::kButton1X, 2, 0});
    GameObject* holder2 = Obj("Holder2", {55 - ShuiChuanLeave6::kButton2X, 2, 0});
    s->obj_AnNiu1 = Obj("AnNiu1", {49.5f, 2, 0}, holder1->GetTransform());
    s->obj_AnNiu2 = Obj("AnNiu2", {54.5f, 2, 0}, holder2->GetTransform());
    GameObject* endGo = Obj("End");
    end_ = endGo->AddComponent<ShuiChuanLeaveEnd>();
    end_->ship = engine::Ref<Ship>(ship_);
    end_->captainScript = captain_;
    end_->targetPos = Obj("Chest mark", {80, 7, 0})->GetTransform();
    s->shuiChuanLeaveEnd = end_;
    return s;
  }
  // Null until Make has run; the scene object owns the component.
  ShuiChuanLeaveEnd* end_ = nullptr;
};

TEST_P(LastStage, EndsOnlyOnceBothDoorsHaveOpenedThenStartsTheFinale) {
  auto* s = Make();
  TakeOver();
  s->StartLeave();
  std::function<void()> first = [s] { s->OpenAnNiu1(); };
  std::function<void()> second = [s] { s->OpenAnNiu2(); };
  // Swapping the two handlers lets one test body serve both orders.
  if (!GetParam().firstButtonFirst) std::swap(first, second);
  first();
  // Longer than the slower door's 6 s, so the first door is fully open whichever it is, and
  // nothing but the unpressed button can hold the stage back.
  StepGame(7);
  EXPECT_FALSE(s->Ended()) << "one door is still shut";
  EXPECT_TRUE(gun_->Armed());
  second();
  second();
  const double ended = SecondsUntil([&] { return s->Ended(); }, 10);
  // The gear door ends 3.5 s after its button, the drill door 6 s after its own.
  EXPECT_NEAR(ended, GetParam().firstButtonFirst ? 3.5 : 6, 0.05);
  EXPECT_TRUE(s->DrillDoorOpen());
  EXPECT_TRUE(s->GearDoorOpen());
  EXPECT_NEAR(s->Door.Get()->GetTransform()->Position().y, 0, 1e-3);
  // The finale must wait out the same second that the other stages leave before their hand-back.
  EXPECT_FALSE(end_->move);
  StepGame(1.05);
  EXPECT_TRUE(SailingFraming());
  EXPECT_TRUE(end_->move) << "the finale sails the boat to the chest";
  // Unlike after the other stages, the player does not get the boat back here, as the finale
  // steers it.
  EXPECT_FALSE(ship_->IsUserControl());
}

INSTANTIATE_TEST_SUITE_P(Orders, LastStage,
                         ::testing::Values(OrderCase{"DrillButtonFirst", true}, OrderCase{"GearButtonFirst", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HolderCase {
  const char* name;
  float holderX;  // where the scene stands the button's holder, as an offset from the slide's far end
};

class LastStageButtons : public StageTest, public ::testing::WithParamInterface<HolderCase> {};

// The slide's target is a local x under the holder. If a stage took it for a world x, the button
// would miss its mark by the holder's own position, which the three placements would reveal.
TEST_P(LastStageButtons, SlideAShortWayWhereverTheirHolderStands) {
  auto* s = MakeStage<ShuiChuanLeave6>();
  // The value serves as the world x where both slides end, and the holders are placed back from
  // it. For 640 the buttons start at 639.4 and must arrive at 640.
  const float endX = GetParam().holderX;
  GameObject* holder1 = Obj("Holder1", {endX - ShuiChuanLeave6::kButton1X, 2, 0});
  GameObject* holder2 = Obj("Holder2", {endX - ShuiChuanLeave6::kButton2X, 3, 0});
  GameObject* b1 = Obj("AnNiu1", {endX - 0.6f, 2, 0}, holder1->GetTransform());
  GameObject* b2 = Obj("AnNiu2", {endX - 0.6f, 3, 0}, holder2->GetTransform());
  s->obj_AnNiu1 = b1;
  s->obj_AnNiu2 = b2;
  s->StartLeave();
  s->OpenAnNiu1();
  s->OpenAnNiu2();
  StepGame(0.6);
  EXPECT_NEAR(b1->GetTransform()->Position().x, endX, 1e-2);
  EXPECT_NEAR(b2->GetTransform()->Position().x, endX, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Holders, LastStageButtons,
                         ::testing::Values(HolderCase{"NearTheStart", 12}, HolderCase{"FarAlong", 640},
                                           HolderCase{"LeftOfTheOrigin", -20}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- boxes

class BoxStage : public StageTest {
 protected:
  ShuiChuanLeave7* Make() {
    auto* s = Gear(MakeStage<ShuiChuanLeave7>());
    // Marks the water height for the tests below: a box at y 9 is still above it, one at y 3 has
    // sunk.
    s->obj_wavaPos = Obj("WavaPos", {20, 6.5f, 0});
    pattern_ = Obj("muXiang", {20, 12, 0});
    pattern_->AddComponent<engine::BoxCollider2D>()->SetSize({1.2f, 1.2f});
    // The inactive pattern is what the stage copies; it must not count as a box itself.
    pattern_->SetActive(false);
    s->objmuXiang = pattern_;
    return s;
  }
  // Moves every live copy away from the pattern's place, as if it had fallen.
  void FallAway(float y) {
    // Only boxes above y 11 move, that is those still at the pattern's y 12. Boxes that fell
    // earlier keep their place.
    for (GameObject* go : Copies())
      if (go->GetTransform()->Position().y > 11) go->GetTransform()->SetPosition({26, y, 0});
  }
  // Finds the copies by the collider they take over from the pattern. Needs pattern_, so Make must
  // come first.
  std::vector<GameObject*> Copies() {
    std::vector<GameObject*> out;
    for (engine::BoxCollider2D* c : engine::FindObjectsOfType<engine::BoxCollider2D>())
      if (c->GetGameObject() != pattern_ && c->GetGameObject()->ActiveInHierarchy()) out.push_back(c->GetGameObject());
    return out;
  }
  GameObject* pattern_ = nullptr;
};

TEST_F(BoxStage, NoCopyIntoAStandingBoxAtMostThreeAndSunkCopiesGo) {
  auto* s = Make();
  s->AddLang();
  // An ASSERT, because the next line indexes the first copy and must not run on an empty list.
  ASSERT_EQ(Copies().size(), 1u);
  EXPECT_NEAR(Copies()[0]->GetTransform()->Position().x, 20, 1e-4);
  s->AddLang();  // the first copy still stands in the pattern's place
  EXPECT_EQ(Copies().size(), 1u);
  FallAway(9);  // fallen, still above the water
  s->AddLang();
  FallAway(9);
  s->AddLang();
  EXPECT_EQ(s->LiveBoxes(), 3);
  FallAway(9);
  // The pattern's place is free again here, so the limit of three is the one reason left to refuse
  // a copy.
  s->AddLang();
  EXPECT_EQ(s->LiveBoxes(), 3) << "at most three copies";
  for (GameObject* go : Copies()) go->GetTransform()->SetPosition({26, 3, 0});  // sunk
  // Together with the 0.3 s below this brackets the delay: all three are still there at 4.9 s and
  // gone at 5.2 s.
  StepGame(4.9);
  EXPECT_EQ(s->LiveBoxes(), 3);
  StepGame(0.3);
  EXPECT_EQ(s->LiveBoxes(), 0) << "sunk copies go 5 s later";
  // Removed copies must free their places under the limit, or no box could ever fall again.
  s->AddLang();
  EXPECT_EQ(s->LiveBoxes(), 1);
}

TEST_F(StageTest, TheManagerLoopsTheWorldMusic) {
  Obj("Manager")->AddComponent<YeZiHaiManager>();
  // One frame is enough for the manager to have the music playing.
  Step();
  EXPECT_TRUE(App::GetMgrAudio()->IsPlaying("bgm_level"));
}

}  // namespace
}  // namespace game::test
