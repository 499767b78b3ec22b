// The seabed stages: arming with state Idle, one end per stage however often the scene calls it,
// each stage's hand-back and removal delays, the towers stopped at their stage's end, the loose
// stones and the retag at the start, the two gears' angle rule, and the last stage's single end
// and finale.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HaiDiFixture.h"
#include "worlds/finale/HaiDiEndScript.h"
#include "worlds/haidi/HaiDiShiJieLeave1.h"
#include "worlds/haidi/HaiDiShiJieLeave6.h"
#include "worlds/haidi/HaiDiShiJieLeave7.h"
#include "worlds/haidi/HaiDiShiJieLeave8.h"
#include "worlds/haidi/HaiDiShiJieTowerStage.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::RigidbodyType2D;
using GunState = DianCiPaoScript::State;
using CarState = Ship::CarState;

// Plays the seabed stages from take-over to removal with the real gun, boat and towers, watching
// gun state, boat control, camera offset and body types. A test makes a stage with its pieces,
// takes the boat over where the framing matters, calls StartLeave to arm the gun, aims with HoldAt
// and ends the stage by EndLeave or by the stage's own timer. Delays are measured from a time
// noted at the end call or at the push. Gun and boat are shared, so cases run in a loop must clear
// away their stage before the next one.
class StageTest : public HaiDiTest {
 public:
  // What a stage trigger does before the stage starts, with the stage framing.
  void TakeOver() {
    // Qualified because this method hides the base one; a plain call would recurse without end.
    WorldRig::TakeOver();
    framing_->SetOnLeave();
  }
  // Reads an x offset of exactly 0 as the sailing framing. The stage framing must have moved it
  // off 0 first, or a wait on this would end at once.
  bool CameraSailing() const { return follow_->AddPos.x == 0; }
};

// One stage kind: how to make it with its pieces, and the delays of its end.
struct StageCase {
  const char* name;
  // Returns the stage and fills in the other two: frames may stay empty and tower null when a
  // stage has none, and the test then skips those checks.
  std::function<HaiDiShiJieStage*(StageTest&, std::vector<engine::Rigidbody2D*>& frames, FangYuTaScript*& tower)> make;
  // Both delays are in seconds from the first EndLeave.
  double cameraAt;
  double controlAt;
  bool removed;
};

// Builds the case for a stage with a tower. The lambda keeps the name as a bare pointer, so it
// must outlive the case, as a string literal does.
template <class T>
StageCase TowerCase(const char* name, bool removed) {
  return {name,
          [name](StageTest& t, std::vector<engine::Rigidbody2D*>& frames, FangYuTaScript*& tower) -> HaiDiShiJieStage* {
            T* s = t.template Stage<T>(name);
            s->followPlayerHelp = t.framing_;
            // A wait of 30 s keeps the tower from attacking during the case. An attack would put
            // the gun in CanNotFire, and the held finger could not fire.
            tower = t.Tower("FangYuTa", 30);
            s->fangYuTaScript = tower;
            // Decided at compile time: only a stage type with a MuJias member gets a frame, so the
            // same template also builds for those without one.
            if constexpr (requires(T* p) { p->MuJias; }) {
              frames.push_back(t.Body("MuJia", {12, 8, 0}));
              s->MuJias.push_back(frames.back());
            }
            return s;
          },
          1, 1, removed};
}

class StageEndTest : public StageTest {};

// Runs every kind through the same life: start, one shot, a doubled end, the delays and the
// removal. Stage 1 gives the camera back at 1 s and the boat at 2 s; the tower stages give both at
// 1 s, so there the second wait returns at once.
TEST_F(StageEndTest, EachStageEndsOnceDropsItsFramesStopsItsTowerAndHandsBackAfterItsDelays) {
  std::vector<StageCase> cases = {
      {"stage 1",
       [](StageTest& t, std::vector<engine::Rigidbody2D*>& frames, FangYuTaScript*&) -> HaiDiShiJieStage* {
         auto* s = t.Stage<HaiDiShiJieLeave1>("HaiDiShiJieLeave1");
         s->followPlayerHelp = t.framing_;
         frames.push_back(t.Body("MuJia", {12, 8, 0}));
         s->MuJia = frames.back();
         return s;
       },
       1, 2, true},
      TowerCase<HaiDiShiJieLeave2>("stage 2", true),
      TowerCase<HaiDiShiJieLeave5>("stage 5", false),
      TowerCase<HaiDiShiJieLeave6>("stage 6", false),
      TowerCase<HaiDiShiJieLeave7>("stage 7", false),
  };
  for (StageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, "EndLeave again" from an earlier case would satisfy the check in this one.
    log_->Clear();
    std::vector<engine::Rigidbody2D*> frames;
    FangYuTaScript* tower = nullptr;
    HaiDiShiJieStage* stage = c.make(*this, frames, tower);
    engine::Ref<HaiDiShiJieStage> alive(stage);
    TakeOver();
    stage->StartLeave();
    EXPECT_EQ(gun_->GetState(), GunState::Idle) << "armed with state Idle";
    if (tower) {
      EXPECT_EQ(tower->GetPaoState(), PaoState::idel) << "the tower's timer runs";
    }
    ASSERT_TRUE(HoldAt(80)) << "a held finger turns the gun and fires";
    // Lifted before the end, so the tap further down is a fresh press and tests whether a disarmed
    // gun still hears fingers.
    Up(Aim(80));
    Step();

    const double t0 = Now();
    stage->EndLeave();
    stage->EndLeave();  // the goal strip and a second piece, or the scene twice
    EXPECT_TRUE(log_->Contains("EndLeave again"));
    EXPECT_EQ(gun_->GetState(), GunState::None) << "disarmed";
    EXPECT_EQ(captain_->GetCaptainState(), CaptainScript::CaptainState::KaiXin);
    for (auto* f : frames) EXPECT_EQ(f->BodyType(), RigidbodyType2D::Dynamic) << "the frames drop";
    if (tower) {
      EXPECT_EQ(tower->GetPaoState(), PaoState::death) << "the tower stops with its stage";
    }
    Down(Aim(80));
    Step(3);
    EXPECT_EQ(gun_->GetState(), GunState::None) << "a tap after the end does nothing";
    Up(Aim(80));

    // The result is not checked here: a wait that runs out leaves the clock near 3 s, and the
    // comparison with cameraAt fails.
    StepUntil([&] { return CameraSailing(); }, 3);
    EXPECT_NEAR(Now() - t0, c.cameraAt, 0.05) << "the camera's sailing framing";
    StepUntil([&] { return ship_->IsUserControl(); }, 3);
    EXPECT_NEAR(Now() - t0, c.controlAt, 0.05) << "the boat back";
    EXPECT_EQ(ship_->GetCarState(), CarState::Inertia);
    // The boat sails into the next stage, which takes it: no second hand-back may come.
    ship_->SetUserControl(false);
    // Steps only the remainder, up to 5.5 s after the end, which is half a second past the 5 s
    // removal.
    StepGame(5.5 - (Now() - t0));
    EXPECT_FALSE(ship_->IsUserControl()) << "handed back once";
    EXPECT_EQ(!alive, c.removed) << "removed 5 s after the end, or kept";
    // Kept stages and their towers would live on beside the next case and share its gun and boat,
    // so they are destroyed by hand. The Ref guards against touching a stage that has already
    // gone.
    if (alive) engine::Destroy(alive->GetGameObject());
    if (tower) engine::Destroy(tower->GetGameObject());
    Step();
  }
}

TEST_F(StageTest, NoTowerJamsTheGunOrStunsTheBoatAfterItsStageHasEnded) {
  auto* two = Stage<HaiDiShiJieLeave2>("HaiDiShiJieLeave2");
  two->followPlayerHelp = framing_;
  // A wait of 1 s makes the tower attack soon, within the 2 s allowed below, so the stage can be
  // ended in the middle of an attack.
  FangYuTaScript* tower = Tower("FangYuTa", 1);
  two->fangYuTaScript = tower;
  TakeOver();
  two->StartLeave();
  ASSERT_TRUE(StepUntil([&] { return tower->GetPaoState() == PaoState::fire; }, 2)) << "it attacks on its timer";
  EXPECT_EQ(gun_->GetState(), GunState::CanNotFire);
  // Solved while the tower still stands and attacks (the scene's strip saw another piece).
  two->EndLeave();
  EXPECT_EQ(tower->GetPaoState(), PaoState::death);
  StepGame(1);
  EXPECT_FALSE(ship_->BeiJi_Bool) << "released";

  // The next stage arms the gun: for the rest of the world the old tower never attacks again.
  auto* five = Stage<HaiDiShiJieLeave5>("HaiDiShiJieLeave5");
  five->followPlayerHelp = framing_;
  TakeOver();
  five->StartLeave();
  bool jammed = false, stunned = false;
  // These 2400 steps are 40 s at 60 steps a second, many times the tower's 1 s wait. The flags
  // gather with |=, so even a jam or stun that lasts a single step is caught.
  for (int i = 0; i < 60 * 40; ++i) {
    Step();
    jammed |= gun_->GetState() == GunState::CanNotFire;
    stunned |= ship_->BeiJi_Bool;
  }
  EXPECT_FALSE(jammed);
  EXPECT_FALSE(stunned);
}

TEST_F(StageTest, TheTowerStagesLetTheirStonesGoAtTheStartAndStageSixTagsItsPiece) {
  for (bool second : {true, false}) {
    SCOPED_TRACE(second ? "stage 2" : "stage 5");
    // The two stage types differ, so one branch is cast to the common base to give the conditional
    // a single type.
    HaiDiShiJieTowerStage* s = second ? static_cast<HaiDiShiJieTowerStage*>(Stage<HaiDiShiJieLeave2>("Two"))
                                      : Stage<HaiDiShiJieLeave5>("Five");
    engine::Rigidbody2D* stone = Body("Stone", {10, 12, 0}, RigidbodyType2D::Dynamic);
    stone->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    s->rigidbody2Ds.push_back(stone);
    s->StartLeave();
    EXPECT_EQ(stone->Constraints(), engine::RigidbodyConstraints2D::None);
    // Ending the stage also disarms the gun, so the Idle state checked after stage 6 starts must
    // come from that stage's own arming.
    s->EndLeave();
    engine::Destroy(s->GetGameObject());
    Step();
  }
  auto* six = Stage<HaiDiShiJieLeave6>("Six");
  GameObject* piece = GameObject::Create("FangYuTa");
  piece->SetTag("Enemy");
  six->change_tag = piece;
  six->StartLeave();
  EXPECT_EQ(piece->Tag(), "hitobj") << "its fall now clangs on the anchor's hook";
  EXPECT_EQ(gun_->GetState(), GunState::Idle);
}

// The gun turns to z = -bearing: bearing 50 gives z 310 (up and to the right, above 300), bearing 90
// gives z 270 (level).
struct AngleCase {
  float bearing;
  bool turns;
};
// The limit lies at z 300: bearing 58 gives 302 and still turns the gear, while 62 gives 298 and
// does not. 105 gives 255, pointing below level.
const AngleCase kAngles[] = {{45, true}, {50, true}, {58, true}, {62, false}, {90, false}, {105, false}};

// Each angle is held, checked and released with the same stage, so the gear must also recover from
// every stop. A jam and the stage's end are then tried during a valid push, when there is
// something to stop.
TEST_F(StageTest, StageSevensGearTurnsOnlyWhileTheGunPushesUpAndToTheRightAndStopsAtOnce) {
  auto* s = Stage<HaiDiShiJieLeave7>("HaiDiShiJieLeave7");
  engine::SkeletonAnimation* gear = Gear();
  engine::Rigidbody2D* dian = Body("Dian", {15, 10, 0});
  s->skeletonAnimiaton_ChiLun = gear;
  s->rigidbody2D_Dian = dian;
  TakeOver();
  s->StartLeave();
  EXPECT_EQ(Current(gear), "yundong") << "shown once at the start";
  for (const AngleCase& c : kAngles) {
    SCOPED_TRACE(c.bearing);
    // The refusal line must come from this angle; one left by an earlier angle would spoil the
    // check for a valid push.
    log_->Clear();
    ASSERT_TRUE(HoldAt(c.bearing));
    // Euler angles are read as 0 to 360, so a turn to the right shows as 360 minus the bearing: 45
    // reads as 315.
    EXPECT_NEAR(GunZ(), 360 - c.bearing, 0.5);
    EXPECT_EQ(s->Turning(), c.turns);
    EXPECT_EQ(log_->Contains("角度不够"), !c.turns);
    // The slab is free to move only while the gear turns; at any other time it is static and holds
    // its place.
    EXPECT_EQ(dian->BodyType(), c.turns ? RigidbodyType2D::Dynamic : RigidbodyType2D::Static);
    EXPECT_FLOAT_EQ(gear->TimeScale(), c.turns ? 0.2f : 0.0f);
    EXPECT_EQ(App::GetMgrAudio()->IsPlaying("gear_turn_loop"), c.turns);
    Up(Aim(c.bearing));
    Step();
    EXPECT_FALSE(s->Turning()) << "stops the moment the finger lifts";
    EXPECT_FLOAT_EQ(gear->TimeScale(), 0);
    EXPECT_EQ(dian->BodyType(), RigidbodyType2D::Static);
    EXPECT_FALSE(App::GetMgrAudio()->IsPlaying("gear_turn_loop"));
    StepGame(0.3);
  }
  // A jam stops it too; the next valid push starts it again.
  ASSERT_TRUE(HoldAt(50));
  // The finger stays down here, so it is the jam and not a lift that stops the gear.
  gun_->SetCanNotFire(true);
  Step();
  EXPECT_FALSE(s->Turning());
  gun_->SetCanNotFire(false);
  Up(Aim(50));
  Step();
  ASSERT_TRUE(HoldAt(50));
  EXPECT_TRUE(s->Turning());
  Up(Aim(50));
  StepGame(0.3);
  // Its end: the slab sinks the rest of the way, and the gear no longer listens.
  ASSERT_TRUE(HoldAt(50));
  s->EndLeave();
  Step();
  EXPECT_EQ(dian->BodyType(), RigidbodyType2D::Dynamic) << "the slab is let go once the stage is over";
  EXPECT_FALSE(App::GetMgrAudio()->IsPlaying("gear_turn_loop"));
  // The end left the gun disarmed, so its handlers and Idle state are put back by hand. The gun
  // then fires again at a valid angle, and a gear that stays still shows that the stage no longer
  // listens.
  gun_->AddFingerHandlers();
  gun_->SetState(GunState::Idle);
  ASSERT_TRUE(HoldAt(50));
  EXPECT_FALSE(s->Turning()) << "unsubscribed at the end";
}

class LastStageTest : public StageTest {
 public:
  void SetUp() override {
    StageTest::SetUp();
    stage_ = Stage<HaiDiShiJieLeave8>("HaiDiShiJieLeave8");
    gear_ = Gear();
    stage_->skeletonAnimiaton_ChiLun = gear_;
    stage_->followPlayer = follow_;
    frame_ = Body("MuJia", {14, 8, 0});
    stage_->MuJias.push_back(frame_);
    chest_ = GameObject::Create("BaoXiang");
    chest_->AddComponent<engine::SkeletonAnimation>();
    // The box is off and the chest inactive before the start, so finding both on later shows that
    // the finale ran.
    box_ = chest_->AddComponent<engine::BoxCollider2D>();
    box_->SetEnabled(false);
    chest_->SetActive(false);
    finale_ = GameObject::Create("HaiDiEnd")->AddComponent<HaiDiEndScript>();
    finale_->skeletonAnimation = chest_->GetComponent<engine::SkeletonAnimation>();
    finale_->boxCollider2D = box_;
    stage_->haiDiEndScript = finale_;
    // The order matters for the camera: the take-over sets the common stage framing, and
    // OnSetCmaera then replaces it with this stage's wide one.
    TakeOver();
    stage_->OnSetCmaera();
    stage_->StartLeave();
  }
  HaiDiShiJieLeave8* stage_ = nullptr;
  engine::SkeletonAnimation* gear_ = nullptr;
  engine::Rigidbody2D* frame_ = nullptr;
  GameObject* chest_ = nullptr;
  engine::BoxCollider2D* box_ = nullptr;
  HaiDiEndScript* finale_ = nullptr;
};

// Follows one valid push through to the finale, with a refused push before it and an early
// EndLeave before the stage's own timer runs out. The test then runs on past that timer to show
// that the second end is only logged.
TEST_F(LastStageTest, OnePushUpAndToTheRightTurnsTheGearToItsEndAndTheChestAppearsOnce) {
  EXPECT_FLOAT_EQ(follow_->AddPos.x, 10) << "the wide framing";
  EXPECT_FLOAT_EQ(follow_->AddPos.z, -16);
  EXPECT_TRUE(follow_->AddPosBool);
  ASSERT_TRUE(HoldAt(90));
  EXPECT_TRUE(log_->Contains("角度不够"));
  EXPECT_FALSE(stage_->GearStarted()) << "a level push does nothing";
  Up(Aim(90));
  StepGame(0.4);

  ASSERT_TRUE(HoldAt(50));
  // The moment of the valid push. The stage's own end is due 7.75 s after it, so the loop to 8 s
  // below is certain to cross that step.
  const double t0 = Now();
  EXPECT_TRUE(stage_->GearStarted());
  EXPECT_EQ(Current(gear_), "yundong2");
  EXPECT_FLOAT_EQ(gear_->TimeScale(), 0.4f);
  EXPECT_TRUE(App::GetMgrAudio()->IsPlaying("gear_turn_to_end"));
  // For 0.85 s the gun hears no finger: a lift then is missed and the push runs on.
  Up(Aim(50));
  Step(2);
  EXPECT_EQ(gun_->GetState(), GunState::Fire) << "the lift inside the gap is missed";
  StepGame(0.9);
  // The real lift went unheard, so the gun still believes the finger is down. A new press and
  // lift, now past the 0.85 s gap, gives it a lift it can hear.
  Down(Aim(50));
  Up(Aim(50));
  Step();
  EXPECT_EQ(gun_->GetState(), GunState::Wait) << "the next lift is heard again";
  StepGame(0.3);

  // A later push does not restart the gear, and the scene's own EndLeave does not end it twice.
  ASSERT_TRUE(HoldAt(50));
  EXPECT_EQ(Current(gear_), "yundong2");
  Up(Aim(50));
  stage_->EndLeave();
  EXPECT_TRUE(stage_->Ended());
  EXPECT_EQ(frame_->BodyType(), RigidbodyType2D::Dynamic);
  EXPECT_EQ(gun_->GetState(), GunState::None);
  ASSERT_TRUE(StepUntil([&] { return chest_->ActiveSelf(); }, 2)) << "the chest appears in its column";
  EXPECT_TRUE(box_->Enabled());
  while (Now() - t0 < 8) Step();
  // The timer's late end has passed by now; anything it repeated could have changed the gun's
  // state.
  EXPECT_EQ(gun_->GetState(), GunState::None) << "the late end did not arm the gun again";
  EXPECT_FALSE(ship_->IsUserControl()) << "the boat is not handed back";
  EXPECT_TRUE(log_->Contains("EndLeave again")) << "the 7.75 s step found it ended";
}

// The taps take 1 + 5 × (0.3 + 0.5) = 5 s, which leaves about 2.75 s of waiting for the end.
// Bearing 70 gives z 290, below the limit, so they also show that an invalid push does not hold up
// a gear already started.
TEST_F(LastStageTest, TheStageEndsSevenAndThreeQuarterSecondsAfterTheValidPushWhateverThePlayerDoes) {
  ASSERT_TRUE(HoldAt(45));
  const double t0 = Now();
  StepGame(1);
  for (int i = 0; i < 5; ++i) {  // the player keeps tapping about
    Up(Aim(70));
    StepGame(0.3);
    Down(Aim(70));
    StepGame(0.5);
  }
  Up(Aim(70));
  ASSERT_TRUE(StepUntil([&] { return stage_->Ended(); }, 8));
  EXPECT_NEAR(Now() - t0, 7.75, 0.05);
  EXPECT_EQ(captain_->GetCaptainState(), CaptainScript::CaptainState::KaiXin);
  EXPECT_EQ(gun_->GetState(), GunState::None);
  ASSERT_TRUE(StepUntil([&] { return chest_->ActiveSelf(); }, 2));
  EXPECT_NEAR(Now() - t0, 7.75 + 1, 0.1) << "the column shows a second, then the chest";
}

// The push has started the countdown when the stage is destroyed. The chest would be due at about
// 7.75 + 1 = 8.75 s, so 9 s is long enough for a step that outlived its stage to show itself.
TEST_F(LastStageTest, AStageRemovedBeforeItsEndStepIsANoOp) {
  ASSERT_TRUE(HoldAt(50));
  engine::Destroy(stage_->GetGameObject());
  StepGame(9);
  EXPECT_FALSE(chest_->ActiveSelf());
}

}  // namespace
}  // namespace game::test
