// The six treasure-chest finales in the fixture world: each one's chest timeline from its table,
// the tap, the sparkle, the falling chest and the gears, the seabed's appearance, the arrival rule
// and the start-once and weak-handle guards.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/camera/FollowPlayer.h"
#include "gameplay/captain/CaptainScript.h"
#include "gameplay/ship/Ship.h"
#include "support/GameTest.h"
#include "worlds/finale/AiJiLeave11.h"
#include "worlds/finale/FeiQiShuiChengLeave10.h"
#include "worlds/finale/HaiDiEndScript.h"
#include "worlds/finale/HaiShangDongXueLeave8.h"
#include "worlds/finale/ReDaiYuLinLeave9.h"
#include "worlds/finale/ShuiChuanLeaveEnd.h"
#include "worlds/frame/GameStartScript.h"
#include "worlds/frame/WinSceneScript.h"

namespace game {
namespace {

using engine::GameObject;
using S = TreasureChestFinale::BaoXiangState;
using CarState = Ship::CarState;
// The time tolerances below are multiples of this step: 2 * kFrame is about 0.033 s. Watch counts
// on the same 60 steps a second.
constexpr double kFrame = 1.0 / 60;

// The AiJiLeave11 already in the scene is used just to find the chest, sparkle, win script and
// camera follower. Each test then builds its own finale with Make, so a test can choose the class
// and the distance to the mark without touching the scene's own finale.
class FinaleTest : public game::test::GameTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(LoadScene("frame_test"));
    auto* start = engine::FindObjectOfType<GameStartScript>();
    ASSERT_NE(start, nullptr);
    ship_ = start->ship.Get();
    captain_ = start->captainScript.Get();
    auto* scenes = engine::FindObjectOfType<AiJiLeave11>();
    ASSERT_NE(scenes, nullptr);
    chest_ = scenes->skeletonAnimation.Get();
    sparkle_ = scenes->particleSystem1.Get();
    win_ = scenes->winSceneScript.Get();
    follow_ = scenes->followPlayer.Get();
    ASSERT_TRUE(chest_ && sparkle_ && win_ && follow_);
    // The boat has to finish its entry before a finale can take it, so up to 600 steps (10 s) are
    // run until the hand-over. The half second after that keeps the end of the entry apart from
    // the start of the test.
    for (int i = 0; i < 600 && !start->HandedOver(); ++i) Step();
    ASSERT_TRUE(start->HandedOver());
    StepSeconds(0.5);
    // The listener is added after the entry, so starts_ holds the animations started from here on.
    // Keeping name and game time lets the tests check the skeleton separately from the chest's
    // state.
    chest_->GetAnimationState()->started.Add([this](engine::TrackEntry* e) { starts_.push_back({e->AnimationName(), Now()}); });
  }
  double Now() const { return engine::Time::GameTime(); }
  float BoatX() const { return ship_->GetTransform()->Position().x; }

  // A finale of class T wired to the scene's boat, chest, sparkle and win; the mark `ahead` of the boat.
  template <class T> T* Make(float ahead = 1) {
    // The object stays inactive while the component is added and wired, so that whatever runs on
    // activation finds its references set. Activating it before the assignments would break that
    // order.
    GameObject* go = GameObject::Create(std::string("Test") + T::StaticType().name);
    go->SetActive(false);
    T* f = go->AddComponent<T>();
    f->skeletonAnimation = chest_;
    f->particleSystem1 = sparkle_;
    f->winSceneScript = win_;
    // Just the finales derived from SailingChestFinale get a boat, a captain and a mark. With if
    // constexpr the block is dropped for other types, so HaiDiEndScript compiles without needing
    // those members.
    if constexpr (std::is_base_of_v<SailingChestFinale, T>) {
      f->ship = ship_;
      f->captainScript = captain_;
      GameObject* mark = GameObject::Create("TestMark");
      // The mark is placed at height 0 on purpose: StartLeave is expected to bring it to the
      // boat's height. A negative `ahead` puts it behind the boat.
      mark->GetTransform()->SetPosition({BoatX() + ahead, 0, 0});
      f->targetPos = mark->GetTransform();
    }
    go->SetActive(true);
    return f;
  }
  // A body held at world height y until a finale frees it.
  engine::Rigidbody2D* Hanging(float y) {
    // FreezeAll keeps the body in place until a finale loosens the constraints. Callers pick y
    // just above the height at which their finale reacts, for instance 21 for the limit of 20 and
    // 25 or 26 for the limit of 24.
    GameObject* go = GameObject::Create("Hanging");
    go->GetTransform()->SetPosition({BoatX() + 8, y, 0});
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    go->AddComponent<engine::BoxCollider2D>();
    body->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    return body;
  }
  // Steps `seconds`, noting when the chest first enters each state.
  void Watch(const TreasureChestFinale* f, double seconds, std::map<S, double>& entered,
             std::function<void(S)> onEnter = nullptr) {
    // The state is polled once after each step, so a recorded time is the end of the step in which
    // the state was first seen. States already in `entered` are skipped, which lets a caller put
    // in a start time of its own. onEnter runs in that same step, while short-lived effects such
    // as a sound can still be observed.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Step();
      if (entered.count(f->GetChestState())) continue;
      entered[f->GetChestState()] = Now();
      if (onEnter) onEnter(f->GetChestState());
    }
  }
  int Starts(const std::string& anim) const {
    int n = 0;
    for (auto& s : starts_) n += s.first == anim;
    return n;
  }
  // Gives the first start if there are several. The -1 for an animation that did not start lies
  // before every expected time, so a comparison with the table fails instead of passing by
  // accident.
  double StartTime(const std::string& anim) const {
    for (auto& s : starts_)
      if (s.first == anim) return s.second;
    return -1;
  }

  Ship* ship_ = nullptr;
  CaptainScript* captain_ = nullptr;
  engine::SkeletonAnimation* chest_ = nullptr;
  engine::ParticleSystem* sparkle_ = nullptr;
  WinSceneScript* win_ = nullptr;
  FollowPlayer* follow_ = nullptr;
  std::vector<std::pair<std::string, double>> starts_;
};

// ---------------------------------------------------------------- timelines

// Times after the chest starts (its first Idle): jump, open, "2_chixu", the closing animation, end.
struct Timeline {
  const char* name;
  std::function<TreasureChestFinale*(FinaleTest&)> make;  // made and started
  // Zero would be a real jump time, so the absence of a jump is marked by a negative value.
  double jump;  // < 0: never jumps before it opens
  double open, chixu, closing, end;
  // The spelling differs from finale to finale (3_jeishu, 3_jiehsu, 3_jieshu) and is compared
  // exactly. Evening out the spelling here alone would make Starts return 0 and fail the row.
  const char* closingName;
  const char* openSound;
};

// GoogleTest finds this overload through the namespace of Timeline and prints the row's name in
// messages. Without it a failing row would be shown as raw bytes.
void PrintTo(const Timeline& c, std::ostream* os) { *os << c.name; }

class FinaleTimelineTest : public FinaleTest, public ::testing::WithParamInterface<Timeline> {};

TEST_P(FinaleTimelineTest, TheChestRunsItsTableFromStartToWin) {
  const Timeline& t = GetParam();
  TreasureChestFinale* f = t.make(*this);
  ASSERT_NE(f, nullptr);
  // The wait covers the sail and, for some rows, a falling body. Its length is not checked,
  // because the table's times count from the moment the chest leaves None.
  ASSERT_TRUE(StepUntil([&] { return f->GetChestState() != S::None; }, 20)) << "the chest started";
  EXPECT_EQ(f->GetChestState(), S::Idle);
  double t0 = Now();
  EXPECT_TRUE(sparkle_->GetGameObject()->ActiveSelf()) << "sparkling by the time the chest runs";
  // Idle is put in by hand because Watch looks only after its first step and would record it one
  // step late.
  std::map<S, double> entered{{S::Idle, t0}};
  bool openSounded = false;
  // The extra half second after the end gives a repeated opening or closing animation the chance
  // to show up in the counts below.
  Watch(f, t.end + 0.5, entered, [&](S s) {
    // The sound is sampled as the chest enters Open, since it may be over by the time the checks
    // below run.
    if (s == S::Open) openSounded = App::GetMgrAudio()->IsPlaying(t.openSound);
  });

  // Turns absolute game times into times since the chest started before comparing. With a
  // tolerance of two frames, an opening due at 1.5 s may be seen from about 1.467 to 1.533 s.
  auto near = [&](double at, double want, const char* what) { EXPECT_NEAR(at - t0, want, 2 * kFrame) << what; };
  if (t.jump >= 0) {
    ASSERT_TRUE(entered.count(S::Tiao));
    near(entered[S::Tiao], t.jump, "jump");
  } else {
    // State and animation are both checked, so a jump animation played without the Tiao state
    // would also fail.
    EXPECT_FALSE(entered.count(S::Tiao)) << "no jump";
    EXPECT_EQ(Starts("4_tiao"), 0);
  }
  ASSERT_TRUE(entered.count(S::Open));
  near(entered[S::Open], t.open, "open");
  near(StartTime("1_kaishi"), t.open, "1_kaishi");
  near(StartTime("2_chixu"), t.chixu, "2_chixu");
  near(StartTime(t.closingName), t.closing, t.closingName);
  ASSERT_TRUE(entered.count(S::End));
  near(entered[S::End], t.end, "end");
  EXPECT_EQ(Starts("1_kaishi"), 1) << "a second open request schedules no second opening";
  EXPECT_EQ(Starts(t.closingName), 1);
  EXPECT_TRUE(win_->Shown()) << "the end starts the win sequence";
  EXPECT_FALSE(chest_->GetGameObject()->GetComponent<engine::BoxCollider2D>()->Enabled()) << "no taps after the end";
  EXPECT_TRUE(openSounded) << t.openSound;
  EXPECT_FLOAT_EQ(f->SparkleRate(), 0) << "the sparkle faded when the chest opened";
}

// The cast is unchecked, so this may be used only for finales derived from SailingChestFinale; the
// seabed row calls StartAppear instead. Returning the same pointer lets a row build and start its
// finale in one expression.
TreasureChestFinale* SailTo(TreasureChestFinale* f) {
  static_cast<SailingChestFinale*>(f)->StartLeave();
  return f;
}

// There are seven rows for six finales, because AiJi is run with both values of its flag. Times
// written as sums add up the steps before them: the ReDaiYuLin row opens at 0.5, reaches 2_chixu
// at 1.167, closes at 2.167 and ends at 3.0. The last lambda makes each row's name part of the
// test name, so names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    AllSix, FinaleTimelineTest,
    ::testing::Values(
        Timeline{"AiJiOpensAfterItsJump",
                 [](FinaleTest& t) {
                   auto* f = t.Make<AiJiLeave11>();
                   f->BaoXiangEnd = true;
                   return SailTo(f);
                 },
                 0.5, 1.5, 2.1, 2.5, 2.9, "3_jeishu", "treasure_click"},
        Timeline{"AiJiIdlesAfterItsJumpAndStillOpens",
                 [](FinaleTest& t) {
                   // Apart from the flag this row equals the one above, times included:
                   // BaoXiangEnd must neither delay nor cancel the opening.
                   auto* f = t.Make<AiJiLeave11>();
                   f->BaoXiangEnd = false;
                   return SailTo(f);
                 },
                 0.5, 1.5, 2.1, 2.5, 2.9, "3_jeishu", "treasure_click"},
        Timeline{"ReDaiYuLinOpensHalfASecondAfterItsChestLands",
                 [](FinaleTest& t) {
                   auto* f = t.Make<ReDaiYuLinLeave9>();
                   // One unit above the limit of 20, so the body has a short fall before the chest
                   // starts. The fall lies before t0 and does not shift the row's times.
                   f->MovePos = t.Hanging(21);
                   return SailTo(f);
                 },
                 -1, 0.5, 0.5 + 0.667, 1.5 + 0.667, 1.5 + 0.667 + 0.833, "3_jiehsu", "treasure_click"},
        Timeline{"FeiQiShuiChengOpensASecondAfterItsPlatformStops",
                 [](FinaleTest& t) {
                   auto* f = t.Make<FeiQiShuiChengLeave10>();
                   // The platform starts at 25 and has to sink below 24 before the chest starts.
                   // From there the sums give 3.16 s for the closing animation and 3.76 s for the
                   // end.
                   f->MovePos = t.Hanging(25);
                   return SailTo(f);
                 },
                 -1, 1, 1.8, 1.8 + 1.36, 1.8 + 1.36 + 0.6, "3_jieshu", "treasure_chest_open_lv6"},
        Timeline{"ShuiChuanOpensASecondAfterArriving", [](FinaleTest& t) { return SailTo(t.Make<ShuiChuanLeaveEnd>()); }, -1, 1, 1.9,
                 2.9, 2.9 + 0.833, "3_jieshu", "treasure_click"},
        Timeline{"HaiDiOpensASecondAfterItsChestAppears",
                 [](FinaleTest& t) {
                   auto* f = t.Make<HaiDiEndScript>();
                   // The light column is left unset in this row, and the chest is still expected
                   // to run its whole table. The delay before the chest appears is not counted, as
                   // t0 is taken when the state becomes Idle.
                   f->boxCollider2D = t.chest_->GetGameObject()->GetComponent<engine::BoxCollider2D>();
                   f->StartAppear();
                   return static_cast<TreasureChestFinale*>(f);
                 },
                 -1, 1, 1.667, 2.667, 2.667 + 0.833, "3_jieshu", "treasure_click"},
        Timeline{"HaiShangDongXueNeverJumps", [](FinaleTest& t) { return SailTo(t.Make<HaiShangDongXueLeave8>()); }, -1, 1, 1.733,
                 2.666, 3.166, "3_jieshu", "treasure_click_lv4"}),
    [](const ::testing::TestParamInfo<Timeline>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------- the sail and its arrival

TEST_F(FinaleTest, StartLeaveTakesTheBoatFramesTheChestAndSailsOnce) {
  auto* f = Make<AiJiLeave11>(12);
  // Make leaves the camera follower unset; it is wired here because this test checks the framing.
  f->followPlayer = follow_;
  f->StartLeave();
  // No step is run between StartLeave and the checks down to f->move, so all these effects must
  // happen inside the call itself and not a frame later.
  EXPECT_TRUE(captain_->end) << "the captain stops blinking and yawning";
  EXPECT_FALSE(ship_->IsUserControl());
  EXPECT_EQ(ship_->GetCarState(), CarState::MoveRight);
  EXPECT_EQ(follow_->AddPos, (engine::Vector3{0, 0, -14}));
  EXPECT_TRUE(follow_->AddPosBool);
  EXPECT_FLOAT_EQ(f->targetPos->Position().y, ship_->GetTransform()->Position().y) << "the mark moved to the boat's height";
  EXPECT_TRUE(f->move);
  ASSERT_TRUE(StepUntil([&] { return f->GetChestState() == S::Idle; }, 15));
  EXPECT_FALSE(f->move);
  // On arrival the drive is taken off and the boat is left to its inertia.
  EXPECT_EQ(ship_->GetCarState(), CarState::Inertia);
  // The last stage's goal may repeat: a second start neither sails again nor restarts the chest.
  ship_->SetUserControl(true);
  f->StartLeave();
  EXPECT_FALSE(f->move);
  EXPECT_TRUE(ship_->IsUserControl());
}

TEST_F(FinaleTest, TheSailingFinalesWithoutDriveHandTheBoatToThePushAlone) {
  auto* f = Make<ShuiChuanLeaveEnd>(8);
  f->StartLeave();
  // SystemControl, unlike the MoveRight of AiJi, adds no drive to the right, so reaching Idle
  // below depends on the finale's own push.
  EXPECT_EQ(ship_->GetCarState(), CarState::SystemControl);
  EXPECT_FALSE(ship_->IsUserControl());
  EXPECT_TRUE(sparkle_->GetGameObject()->ActiveSelf());
  ASSERT_TRUE(StepUntil([&] { return f->GetChestState() == S::Idle; }, 15)) << "the push alone reaches the mark";
}

TEST_F(FinaleTest, ABoatAtOrPastTheMarkArrivesHoweverItGotThere) {
  struct Case {
    const char* name;
    float ahead;
    float speed;  // set on the boat when the sail starts
  };
  // Right of the mark from the start; and so fast that it jumps the 0.6 window in one step.
  for (Case c : {Case{"starts right of the mark", -4, 0}, Case{"jumps the window", 0.5f, 120}}) {
    SCOPED_TRACE(c.name);
    auto* f = Make<AiJiLeave11>(c.ahead);
    f->StartLeave();
    // At 120 units a second one 1/60 s frame covers about 2 units. From 0.5 left of the mark the
    // boat lands some 1.5 right of it, so a test for being within 0.3 of the mark would miss it.
    if (c.speed > 0) ship_->ShipBody->SetVelocity({c.speed, 0});
    ASSERT_TRUE(StepUntil([&] { return f->GetChestState() != S::None; }, 1)) << "arrived within a second";
    EXPECT_FALSE(f->move) << "the push stopped";
    // 0.3 is half of the 0.6 window, the furthest left of the mark at which the boat counts as
    // arrived.
    EXPECT_GE(BoatX(), f->targetPos->Position().x - 0.3f);
    // Both cases use the same boat and chest, so the first finale has to be gone before the next
    // one is made.
    engine::Destroy(f->GetGameObject());
    Step();
  }
}

TEST_F(FinaleTest, ArrivalIsAtOrPastTheMarkLessTheWindow) {
  // For a mark at 10 the limit lies at 10 - 0.3 = 9.7: 9.6 is short of it and 9.71 has arrived. A
  // boat at 25 has arrived too, as there is no limit on the right.
  struct Case { float boat, mark; bool arrived; };
  for (Case c : {Case{9.6f, 10, false}, Case{9.71f, 10, true}, Case{10, 10, true}, Case{25, 10, true}, Case{-3, 10, false}})
    EXPECT_EQ(SailingChestFinale::HasArrived(c.boat, c.mark), c.arrived) << c.boat << " vs " << c.mark;
}

// ---------------------------------------------------------------- chest details

TEST_F(FinaleTest, ATapBouncesTheChestOnceAndTheChestStillOpensOnTime) {
  auto* f = Make<AiJiLeave11>();
  f->BaoXiangEnd = true;
  f->StartLeave();
  ASSERT_TRUE(StepUntil([&] { return f->GetChestState() == S::Idle; }, 5));
  double t0 = Now();
  GameObject* chest = chest_->GetGameObject();
  chest->GetTransform()->SetPosition({BoatX() + 7, 7, 0});  // on screen
  auto tapChest = [&] {
    // The tap aims 2 units above the chest's origin and is converted through the main camera,
    // because InjectTap takes screen coordinates. The four steps after it give the input time to
    // be handled before anything is checked.
    engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint(chest->GetTransform()->Position() + engine::Vector3{0, 2, 0});
    engine::Input::InjectTap({s.x, s.y});
    Step(4);
  };
  tapChest();
  MgrTool* tool = App::GetMgrTool();
  EXPECT_TRUE(tool->IsBouncing(chest)) << "the first tap bounces";
  // The collider goes off with the first tap, which is what keeps later taps from reaching the
  // chest.
  EXPECT_FALSE(chest->GetComponent<engine::BoxCollider2D>()->Enabled());
  EXPECT_EQ(f->GetChestState(), S::Idle) << "a tap does not change the state";
  StepSeconds(0.6);
  // The first bounce has to be over here, or the check after the second tap could not tell an old
  // bounce from a new one.
  ASSERT_FALSE(tool->IsBouncing(chest));
  tapChest();
  EXPECT_FALSE(tool->IsBouncing(chest)) << "further taps do nothing";
  std::map<S, double> entered;
  // The two taps and the pause take about 0.73 s, so the chest is still closed here. Another 1.5 s
  // of watching runs to about 2.2 s, past the opening due 1.5 s after t0.
  Watch(f, 1.5, entered);
  ASSERT_TRUE(entered.count(S::Open));
  EXPECT_NEAR(entered[S::Open] - t0, 1.5, 2 * kFrame);
}

TEST_F(FinaleTest, TheSparkleRisesToEightInHalfASecondAndFallsInATenth) {
  // The mark is far away so that the boat is still sailing throughout; an arrival would start the
  // chest, whose opening fades the sparkle by itself.
  auto* f = Make<AiJiLeave11>(30);
  f->StartLeave();
  EXPECT_TRUE(sparkle_->GetGameObject()->ActiveSelf());
  StepSeconds(0.25);
  // Halfway through the rise only loose bounds are set, which leaves the shape of the curve open.
  // At 0.55 s in all the rate must be exactly 8.
  EXPECT_GT(f->SparkleRate(), 0.5f);
  EXPECT_LT(f->SparkleRate(), 8);
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(f->SparkleRate(), 8);
  // The finale's own value and the rate set on the particle system are compared separately, so a
  // value that is not passed on would be caught.
  EXPECT_FLOAT_EQ(sparkle_->RateOverTime(), 8);
  f->FadeOutSparkle();
  StepSeconds(0.15);
  EXPECT_FLOAT_EQ(f->SparkleRate(), 0);
  EXPECT_FLOAT_EQ(sparkle_->RateOverTime(), 0);
}

TEST_F(FinaleTest, TheSeaCaveFinaleSparklesTwiceAndCountsItsStatesWithoutAJump) {
  GameObject* second = GameObject::Create("Sparkle2");
  auto* ps2 = second->AddComponent<engine::ParticleSystem>();
  // Switched off beforehand, so that finding it active after StartLeave proves the finale turned
  // it on.
  second->SetActive(false);
  auto* f = Make<HaiShangDongXueLeave8>();
  f->particleSystem2 = ps2;
  f->StartLeave();
  EXPECT_TRUE(second->ActiveSelf());
  StepSeconds(0.55);
  EXPECT_FLOAT_EQ(f->SparkleRate(), 8);
  // The second sparkle rises to 1, not to 8 like the first, and must also fade when the chest
  // opens.
  EXPECT_FLOAT_EQ(f->SecondSparkleRate(), 1);
  ASSERT_TRUE(StepUntil([&] { return f->GetChestState() == HaiShangDongXueLeave8::BaoXiangState::Open; }, 5));
  // The number itself is pinned, so adding a state ahead of Open or changing the order in the enum
  // fails here.
  EXPECT_EQ(static_cast<int>(f->GetChestState()), 2) << "Open is 2 in the sea cave";
  StepSeconds(0.15);
  EXPECT_FLOAT_EQ(f->SecondSparkleRate(), 0);
}

TEST_F(FinaleTest, TheRainforestChestStartsOnlyWhenItHasDroppedBelowTwenty) {
  auto* f = Make<ReDaiYuLinLeave9>();
  // 30 leaves enough height for the body to be still above 20 after 0.3 s of falling; the 21 of
  // the timeline row would be too close to check that.
  engine::Rigidbody2D* drop = Hanging(30);
  f->MovePos = drop;
  f->StartLeave();
  EXPECT_FALSE(sparkle_->GetGameObject()->ActiveSelf()) << "no sparkle before the chest lands";
  ASSERT_TRUE(StepUntil([&] { return f->Falling(); }, 5)) << "the boat arrived and the chest was let go";
  // Letting go means freeing both position axes while the rotation stays locked, so the chest
  // drops upright.
  EXPECT_EQ(drop->Constraints(), engine::RigidbodyConstraints2D::FreezeRotation);
  StepSeconds(0.3);
  EXPECT_EQ(f->GetChestState(), S::None) << "still above 20";
  ASSERT_TRUE(StepUntil([&] { return f->GetChestState() == S::Idle; }, 5));
  EXPECT_LT(drop->GetTransform()->LocalPosition().y, 20.0f);
  // After landing the height is locked again, but the horizontal axis stays free.
  EXPECT_EQ(drop->Constraints(), engine::RigidbodyConstraints2D::FreezePositionY | engine::RigidbodyConstraints2D::FreezeRotation);
  EXPECT_TRUE(sparkle_->GetGameObject()->ActiveSelf());
}

TEST_F(FinaleTest, TheWaterCityGearsTurnAtFiftyDegreesOnlyWhileThePlatformComesDown) {
  auto* f = Make<FeiQiShuiChengLeave10>();
  GameObject* gears[3];
  for (int i = 0; i < 3; ++i) gears[i] = GameObject::Create("Gear" + std::to_string(i));
  f->ChiLun1 = gears[0];
  f->ChiLun2 = gears[1];
  f->ChiLun3 = gears[2];
  engine::Rigidbody2D* platform = Hanging(26);
  f->MovePos = platform;
  f->StartLeave();
  ASSERT_TRUE(StepUntil([&] { return f->Check; }, 5));
  MgrAudio* audio = App::GetMgrAudio();
  // The gears may already have turned by the time Check is seen, so the turn is measured from this
  // angle and not from zero.
  float a0 = f->GearAngle();
  StepSeconds(0.2);
  // 50 degrees a second for 0.2 s gives 10 degrees. The tolerance is what two frames of turning
  // amount to, about 1.67 degrees.
  EXPECT_NEAR(f->GearAngle() - a0, 50 * 0.2, 50 * 2 * kFrame);
  for (GameObject* g : gears) EXPECT_NEAR(g->GetTransform()->LocalEulerAngles().z, f->GearAngle(), 0.01f);
  EXPECT_TRUE(audio->IsPlaying("gear_treasure"));
  ASSERT_TRUE(StepUntil([&] { return !f->Check; }, 5)) << "the platform came below 24";
  EXPECT_LT(platform->GetTransform()->LocalPosition().y, 24.0f);
  // Unlike the rainforest chest, the platform is locked on all axes once it is down.
  EXPECT_EQ(platform->Constraints(), engine::RigidbodyConstraints2D::FreezeAll);
  EXPECT_EQ(f->GetChestState(), S::Idle);
  float stopped = f->GearAngle();
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(f->GearAngle(), stopped) << "the gears stop with the platform";
  EXPECT_FALSE(audio->IsPlaying("gear_treasure")) << "and their sound";
}

TEST_F(FinaleTest, TheSeabedChestAppearsFromItsLightColumn) {
  GameObject* columnObj = engine::Instantiate(engine::Engine::Current().Resources().LoadTemplate("Finale/GuangZhu"));
  auto* column = columnObj->GetComponent<engine::SkeletonAnimation>();
  GameObject* chest = chest_->GetGameObject();
  // The chest is hidden and its collider switched off first, so the checks at the end show that
  // the finale itself brings both back.
  chest->SetActive(false);
  auto* box = chest->GetComponent<engine::BoxCollider2D>();
  box->SetEnabled(false);
  auto* f = Make<HaiDiEndScript>();
  f->skeletonAnimation_BaoXiangChuXian = column;
  f->boxCollider2D = box;
  double t0 = Now();
  f->StartAppear();
  f->StartAppear();  // once
  MgrAudio* audio = App::GetMgrAudio();
  Step();
  EXPECT_EQ(column->GetAnimationState()->GetCurrent(0)->AnimationName(), "yanshi");
  EXPECT_TRUE(audio->IsPlaying("light_column_appear"));
  EXPECT_FALSE(audio->IsPlaying("treasure_box_appear"));
  while (Now() - t0 < 0.7 + kFrame) Step();
  // At about 0.72 s the chest's sound is already playing while the chest is still hidden. The
  // column gives way to the chest only at 1 s.
  EXPECT_TRUE(audio->IsPlaying("treasure_box_appear"));
  EXPECT_FALSE(chest->ActiveSelf());
  while (Now() - t0 < 1 + 2 * kFrame) Step();
  EXPECT_TRUE(chest->ActiveSelf());
  EXPECT_FALSE(columnObj->ActiveSelf());
  EXPECT_TRUE(box->Enabled());
  EXPECT_EQ(f->GetChestState(), S::Idle);
  EXPECT_TRUE(ship_->IsUserControl()) << "the seabed finale does not touch the boat";
}

TEST_F(FinaleTest, AnOpenedChestOnlyFinishesAndFinishesOnce) {
  auto* f = Make<ShuiChuanLeaveEnd>();
  f->StartLeave();
  ASSERT_TRUE(StepUntil([&] { return f->GetChestState() == S::Open; }, 5));
  // The requests cover both earlier states and Open itself. No step runs between them, and the
  // chest must still reach End afterwards, so refused requests may not disturb the closing steps
  // already due.
  for (S late : {S::Idle, S::Tiao, S::Open}) f->SetChestState(late);
  EXPECT_EQ(f->GetChestState(), S::Open) << "no going back once open";
  ASSERT_TRUE(StepUntil([&] { return f->GetChestState() == S::End; }, 5));
  f->SetChestState(S::Idle);
  EXPECT_EQ(f->GetChestState(), S::End);
  EXPECT_EQ(Starts("1_kaishi"), 1);
  // The single start is the one from the arrival; the Idle requests after opening and after the
  // end must not play it again.
  EXPECT_EQ(Starts("5_idle"), 1);
}

TEST_F(FinaleTest, AFinaleDestroyedBeforeItsTimedStepsLeavesThemAsNoOps) {
  auto* f = Make<AiJiLeave11>();
  f->BaoXiangEnd = true;
  f->StartLeave();
  ASSERT_TRUE(StepUntil([&] { return f->GetChestState() == S::Idle; }, 5));
  // Ten steps are about 0.17 s, before the jump due at 0.5 s, so jump, opening and end are all
  // still pending when the finale is destroyed.
  Step(10);
  engine::Destroy(f->GetGameObject());
  // Four seconds run past the 2.9 s at which this finale would have ended. The chest and the win
  // script belong to the scene, so a late step would still be visible on them.
  StepSeconds(4);
  EXPECT_EQ(Starts("4_tiao"), 0);
  EXPECT_EQ(Starts("1_kaishi"), 0);
  EXPECT_FALSE(win_->Shown());
}

}  // namespace
}  // namespace game
