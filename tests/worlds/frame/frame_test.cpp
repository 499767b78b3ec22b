// The level frame in its fixture world: the boat's entry, the common stage protocol of one stage and
// the win sequence, on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/MgrLevel.h"
#include "core/MgrPrefab.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "gameplay/camera/FollowPlayer.h"
#include "gameplay/camera/FollowPlayerHelp.h"
#include "gameplay/captain/CaptainScript.h"
#include "gameplay/ship/Ship.h"
#include "support/GameTest.h"
#include "worlds/finale/SailingChestFinale.h"
#include "worlds/frame/FrameTestLeave.h"
#include "worlds/frame/GameStartScript.h"
#include "worlds/frame/WinSceneHelp.h"
#include "worlds/frame/WinSceneScript.h"

namespace game {
namespace {

using engine::GameObject;
using CarState = Ship::CarState;
using CS = CaptainScript::CaptainState;

constexpr float kFrame = 1.0f / 60;

// Loading is kept out of SetUp so that a test can set the screen size before it, or change the
// world's fields between the load and the first step, when the Start pass reads them.
class FrameWorldTest : public game::test::GameTest {
 protected:
  // Loads the fixture world; the first frame (its Start pass) has not run yet.
  void Load() {
    ASSERT_TRUE(LoadScene("frame_test"));
    start_ = engine::FindObjectOfType<GameStartScript>();
    ASSERT_NE(start_, nullptr);
    ship_ = start_->ship.Get();
    ASSERT_NE(ship_, nullptr);
    captain_ = start_->captainScript.Get();
    ASSERT_NE(captain_, nullptr);
  }
  double Now() const { return engine::Time::GameTime(); }
  // The boat comes in by its own drive, so the hand-over goes through the real marker contact and
  // not through a direct call.
  void HandOverByDriving() { ASSERT_TRUE(StepUntil([&] { return start_->HandedOver(); }, 10)) << "the boat reached the start marker"; }

  GameStartScript* start_ = nullptr;
  Ship* ship_ = nullptr;
  CaptainScript* captain_ = nullptr;
};

// ---------------------------------------------------------------- world start

TEST_F(FrameWorldTest, TheBoatStartsTwoUnitsLeftOfTheScreenEdgeAtEveryAspectRatio) {
  struct Screen { int w, h; };
  for (Screen s : {Screen{1280, 720}, Screen{1024, 768}, Screen{1560, 720}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    // The size has to be set before the first step, because the boat's start position follows from
    // the width of the view at that moment.
    E().SetScreenSize(s.w, s.h);
    Load();
    Step();  // the Start pass places the boat; no physics step has moved it yet
    engine::Camera* cam = engine::Camera::Main();
    ASSERT_NE(cam, nullptr);
    // The camera stands 14 in front of the play plane with a 60° vertical view.
    float halfWidth = 14 * std::tan(30.0f * 3.14159265f / 180) * s.w / s.h;
    engine::Vector3 p = ship_->GetTransform()->Position();
    // For 1280x720 the half width is 14 * tan 30° * 16/9, about 14.37, so the boat stands about
    // 16.37 left of the camera. At 1024x768 the view is narrower and the distance is about 12.78.
    EXPECT_NEAR(p.x, cam->GetTransform()->Position().x - halfWidth - 2, 0.02f);
    EXPECT_NEAR(p.y, 7.19f, 1e-4f);
    EXPECT_EQ(ship_->GetCarState(), CarState::MoveRight);
    EXPECT_FALSE(ship_->IsUserControl());
    EXPECT_EQ(captain_->GetCaptainState(), CS::Kai) << "the driving pose";
  }
}

// The object is built without a scene, so this reads just the member's initial value; the test
// above checks the height the loaded world really uses.
TEST(GameStartScriptFields, ShipYDefaultsToTheWaterline) { EXPECT_FLOAT_EQ(GameStartScript().ship_y, 7.19f); }

TEST_F(FrameWorldTest, TheBoatDrivesInAndIsHandedOverOnceAtTheMarker) {
  Load();
  GameObject* marker = start_->StartEndPos.Get();
  GameObject* limit = start_->LeftLimit.Get();
  ASSERT_NE(marker, nullptr);
  ASSERT_NE(limit, nullptr);
  // The left limit stays off while the boat enters from the left and comes on with the hand-over.
  EXPECT_FALSE(limit->ActiveSelf());
  HandOverByDriving();
  EXPECT_TRUE(ship_->IsUserControl());
  EXPECT_EQ(ship_->GetCarState(), CarState::Inertia);
  EXPECT_FALSE(marker->ActiveSelf()) << "the marker fires once";
  EXPECT_TRUE(limit->ActiveSelf());

  // A stage takes the boat; a late contact with the marker cannot give it back.
  ship_->SetUserControl(false);
  engine::Collider2D* hull = ship_->GetComponent<engine::Collider2D>();
  ASSERT_NE(hull, nullptr);
  // The marker is inactive by now and cannot report a contact, so the handler is called directly
  // with the boat's own collider.
  start_->OnReachStart(marker, hull);
  EXPECT_FALSE(ship_->IsUserControl()) << "control is handed over exactly once";
}

TEST_F(FrameWorldTest, AContactOfAnythingButTheBoatLeavesTheMarkerAlone) {
  Load();
  GameObject* marker = start_->StartEndPos.Get();
  // A crate tagged as an enemy drops through the marker.
  GameObject* crate = GameObject::Create("Crate");
  // The tag sets the crate apart from the boat; its collider and falling body still make a real
  // contact with the marker possible.
  crate->SetTag("Enemy");
  crate->GetTransform()->SetPosition(marker->GetTransform()->Position() + engine::Vector3{0, 1, 0});
  crate->AddComponent<engine::Rigidbody2D>();
  crate->AddComponent<engine::BoxCollider2D>();
  // Twenty steps are a third of a second: time for the crate to fall, but short enough that the
  // boat itself has not reached the marker, as the checks below need.
  Step(20);
  EXPECT_TRUE(marker->ActiveSelf());
  EXPECT_FALSE(ship_->IsUserControl());
  EXPECT_EQ(ship_->GetCarState(), CarState::MoveRight);
  EXPECT_FALSE(start_->HandedOver());
}

TEST_F(FrameWorldTest, AWorldWithoutAUsableStartMarkerLogsAndHandsTheBoatOverAtOnce) {
  // Each `spoil` breaks the marker in one way, and `why` is the text the log must then contain.
  struct Case { const char* name; std::function<void(GameStartScript*)> spoil; const char* why; };
  const Case cases[] = {
      {"missing", [](GameStartScript* s) { s->StartEndPos = nullptr; }, "missing"},
      {"not a trigger", [](GameStartScript* s) { s->StartEndPos->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(false); },
       "not a trigger"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    // Messages from loading are dropped, so whatever is found below was logged by the Start pass
    // on the spoilt world.
    log_->Clear();
    c.spoil(start_);
    Step();
    // The quotes are part of the searched text, so the scene's name must appear quoted in the
    // message.
    EXPECT_TRUE(log_->Contains("\"frame_test\"")) << "the error names the scene";
    EXPECT_TRUE(log_->Contains(c.why));
    EXPECT_TRUE(ship_->IsUserControl()) << "the player has the boat at once";
    EXPECT_EQ(ship_->GetCarState(), CarState::Inertia) << "it does not drive right for ever";
    EXPECT_TRUE(start_->LeftLimit->ActiveSelf());
  }
}

// ---------------------------------------------------------------- stage protocol

class StageProtocolTest : public FrameWorldTest {
 protected:
  void SetUp() override {
    FrameWorldTest::SetUp();
    Load();
    HandOverByDriving();
    stage_ = engine::FindObjectOfType<FrameTestLeave>();
    ASSERT_NE(stage_, nullptr);
    // The Ref turns empty when the stage is destroyed, which the raw stage_ pointer cannot show.
    // Loops and the "removed" event therefore test stageRef_.
    stageRef_ = stage_;
    hint_ = stage_->FingerClick.Get();
    ASSERT_NE(hint_, nullptr);
    button_ = stage_->AnNiu->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(button_, nullptr);
    // What the stage trigger does before it calls StartLeave.
    ship_->SetUserControl(false);
    // The boat starts out braked and without user control, so a later Inertia state with user
    // control can only come from the hand-back.
    ship_->SetCarState(CarState::Brake);
  }
  // Records, frame by frame, when each observable step of the stage first happens.
  struct Trace {
    std::vector<std::pair<std::string, double>> events;
    // Keeps the first time a condition holds and ignores it afterwards, so a hint visible for 150
    // frames gives one event. The events end up in the order in which they happened.
    void Mark(const std::string& what, bool now, double t) {
      if (!now) return;
      for (auto& e : events)
        if (e.first == what) return;
      events.push_back({what, t});
    }
  };
  // Conditions that become true in the same frame are recorded in the order of these lines, and
  // the test compares that order too.
  void Observe(Trace& tr, double t0) {
    double t = Now() - t0;
    tr.Mark("hint shown", hint_->ActiveSelf(), t);
    tr.Mark("armed", button_->Enabled(), t);
    tr.Mark("cheer", captain_->GetCaptainState() == CS::KaiXin, t);
    // Both conditions are needed: control without Inertia, or Inertia without control, is not yet
    // a finished hand-back.
    tr.Mark("handed back", ship_->IsUserControl() && ship_->GetCarState() == CarState::Inertia, t);
    tr.Mark("removed", !stageRef_, t);
  }
  FrameTestLeave* stage_ = nullptr;
  engine::Ref<FrameTestLeave> stageRef_;
  GameObject* hint_ = nullptr;
  engine::BoxCollider2D* button_ = nullptr;
};

TEST_F(StageProtocolTest, OneStageRunsItsStepsOnTheProtocolsDelays) {
  stage_->finale = nullptr;  // a stage that is not the world's last hands the boat back
  Trace tr;
  double t0 = Now();
  stage_->StartLeave();
  EXPECT_EQ(stage_->AnNiu->Tag(), "DiaoXiang") << "targets retagged when the stage starts";
  // 150 steps are 2.5 s, well past the arming at 1 s. Observing before stepping makes the first
  // look fall at time 0, when the hint must already be visible.
  for (int i = 0; i < 150; ++i) {
    Observe(tr, t0);
    Step();
  }
  double tGoal = Now() - t0;
  stage_->OpenAnNiu();
  stage_->OpenAnNiu();  // a goal event may repeat; the stage ends once
  EXPECT_FALSE(hint_->ActiveSelf()) << "the goal hides the hint";
  EXPECT_FALSE(button_->Enabled()) << "disarmed";
  // Runs for at most 6 s, enough for the removal 5 s after the goal, and stops as soon as the
  // stage is gone.
  for (int i = 0; i < 6 * 60 && stageRef_; ++i) {
    Observe(tr, t0);
    Step();
  }
  // The loop ends on the empty reference before it can observe it, so this last look is what
  // records "removed".
  Observe(tr, t0);

  // With the goal at about 2.5 s the cheer is due at 2.5, the hand-back at 3.5 and the removal at
  // 7.5 s.
  const std::pair<const char*, double> expected[] = {
      {"hint shown", 0}, {"armed", 1}, {"cheer", tGoal}, {"handed back", tGoal + 1}, {"removed", tGoal + 5}};
  std::string seen;
  for (auto& e : tr.events) seen += e.first + " @" + std::to_string(e.second) + "; ";
  // A missing step and an unexpected one both change the count. It is checked before the loop,
  // which indexes both lists in parallel.
  ASSERT_EQ(tr.events.size(), std::size(expected)) << seen;
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(tr.events[i].first, expected[i].first);
    EXPECT_NEAR(tr.events[i].second, expected[i].second, 2 * kFrame) << expected[i].first;
  }
  FollowPlayerHelp* framing = engine::FindObjectOfType<FollowPlayerHelp>();
  ASSERT_NE(framing, nullptr);
  EXPECT_EQ(framing->followPlayer->AddPos, framing->onmove) << "the camera went back to its sailing framing";
}

TEST_F(StageProtocolTest, TheLastStageStartsTheFinaleInsteadOfHandingTheBoatBack) {
  SailingChestFinale* finale = stage_->finale.Get();
  ASSERT_NE(finale, nullptr);
  stage_->StartLeave();
  // Half a second more than the arming delay, so the goal comes while the button is armed.
  StepSeconds(1.5);
  stage_->OpenAnNiu();
  // The two waits bracket the delay of 1 s: the first look is at about 0.967 s, the second at
  // about 1.033 s.
  StepSeconds(1 - 2 * kFrame);
  EXPECT_FALSE(finale->Started());
  StepSeconds(4 * kFrame);
  EXPECT_TRUE(finale->Started()) << "1 s after the end";
  EXPECT_FALSE(ship_->IsUserControl()) << "the finale keeps the boat";
  EXPECT_EQ(ship_->GetCarState(), CarState::MoveRight);
}

TEST_F(StageProtocolTest, AStageDestroyedBeforeItsDelaysRunLeavesThemAsNoOps) {
  stage_->StartLeave();
  // About 0.17 s, so the arming due at 1 s is still pending when the stage is destroyed.
  Step(10);
  engine::Destroy(stage_->GetGameObject());
  StepSeconds(2);
  EXPECT_FALSE(button_->Enabled()) << "the arming step of a dead stage did not run";

  // And after its end: the hand-back of a destroyed stage never comes.
  Load();
  HandOverByDriving();
  // The second Load replaced the world, so the stage has to be looked up again; stage_ still
  // points to the one from SetUp.
  auto* stage = engine::FindObjectOfType<FrameTestLeave>();
  // Without a finale the stage would hand the boat back after 1 s, and that is the step which must
  // stay away here.
  stage->finale = nullptr;
  ship_->SetUserControl(false);
  stage->StartLeave();
  stage->OpenAnNiu();
  Step(5);
  engine::Destroy(stage->GetGameObject());
  // Six seconds cover both the hand-back at 1 s and the removal at 5 s after the goal.
  StepSeconds(6);
  EXPECT_FALSE(ship_->IsUserControl());
}

// ---------------------------------------------------------------- win sequence

class WinSequenceTest : public FrameWorldTest {
 protected:
  void SetUp() override {
    FrameWorldTest::SetUp();
    Load();
    // One step runs the Start pass. The win tests do not need the boat, so they do not wait for
    // its hand-over.
    Step();
    win_ = engine::FindObjectOfType<WinSceneScript>();
    ASSERT_NE(win_, nullptr);
    audio_ = App::GetMgrAudio();
    level_ = App::GetMgrLevel();
    ASSERT_NE(audio_, nullptr);
    ASSERT_NE(level_, nullptr);
    // The count is kept behind static calls and not in the loaded world, so it is reset to keep
    // one test's win out of the next test's result.
    MgrPrefab::SetReviewCount(0);
  }
  // Live one-shots of a name.
  int OneShots(const std::string& name) const {
    // Counts the children of the shared audio root by name. IsPlaying could only tell whether a
    // sound is playing, not how many copies overlap.
    int n = 0;
    for (engine::Transform* c : MgrAudio::MultAudioRoot()->GetTransform()->Children()) n += c->GetGameObject()->Name() == "MultAudio:" + name;
    return n;
  }
  // Joins the name on track 0 with its loop mode, so "shengli once" and "idle loop" check both in
  // one comparison. With no current track it gives an empty string.
  std::string Mascot() const {
    auto* help = win_->Overlay()->GetComponent<WinSceneHelp>();
    auto e = help->_dinosaur->GetAnimationState()->GetCurrent(0);
    return e ? e->AnimationName() + (e->Loop() ? " loop" : " once") : "";
  }
  // Targets are measured from t0 and not from the last stop, so rounding to whole frames does not
  // add up over many calls. The 1e-6 avoids an extra step when the clock is a rounding error short
  // of the target.
  void StepTo(double t0, double t) {
    while (Now() - t0 + 1e-6 < t) Step();
  }
  WinSceneScript* win_ = nullptr;
  MgrAudio* audio_ = nullptr;
  MgrLevel* level_ = nullptr;
};

TEST_F(WinSequenceTest, SoundsOverlayReviewAndReturnComeInOrderAndOnTime) {
  audio_->PlayAudio("bgm_level", true, 1, false);
  Step();
  double t0 = Now();
  win_->ShowWin();
  win_->ShowWin();  // a finale reaching the win twice shows it once
  Step();
  EXPECT_FALSE(audio_->IsPlaying("bgm_level")) << "the world's music stops";
  EXPECT_TRUE(audio_->IsPlaying("win_music"));
  EXPECT_TRUE(audio_->IsPlaying("dino_throw_coin"));

  GameObject* overlay = win_->Overlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->GetTransform()->Parent(), engine::Camera::Main()->GetTransform());
  EXPECT_EQ(overlay->GetTransform()->LocalPosition(), (engine::Vector3{0, 0, 10}));
  EXPECT_TRUE(overlay->ActiveInHierarchy());
  int overlays = 0;
  // rfind with position 0 tests whether the name begins with "winscene", so a suffix on the name
  // does not matter. A second overlay from the repeated ShowWin would raise the count to 2.
  for (engine::Transform* c : engine::Camera::Main()->GetTransform()->Children()) overlays += c->GetGameObject()->Name().rfind("winscene", 0) == 0;
  EXPECT_EQ(overlays, 1);

  // The three counts at 0.4, 0.6 and 0.8 s, each its own one-shot, overlapping.
  struct At { double t; int counts; };
  // Each pair of times lies 0.02 s either side of a count. Three at 0.82 s also means that the one
  // from 0.4 s is still alive and was not replaced by the later ones.
  for (At a : {At{0.38, 0}, At{0.42, 1}, At{0.58, 1}, At{0.62, 2}, At{0.78, 2}, At{0.82, 3}}) {
    StepTo(t0, a.t);
    EXPECT_EQ(OneShots("star_count"), a.counts) << "at " << a.t;
  }
  // The mascot cheers 0.2 s after the overlay appears, then idles.
  EXPECT_EQ(Mascot(), "shengli once");
  // The cheer runs from 0.2 s for 1.667 s and so ends at 1.867 s; the looks at about 1.837 and
  // 1.897 s fall on either side of the change.
  StepTo(t0, 0.2 + 1.667 - 0.03);
  EXPECT_EQ(Mascot(), "shengli once");
  StepTo(t0, 0.2 + 1.667 + 0.03);
  EXPECT_EQ(Mascot(), "idle loop");
  StepTo(t0, 2.03);

  EXPECT_EQ(MgrPrefab::GetReviewCount(), 1) << "counted once, at 2 s";
  StepTo(t0, 3.95);
  // The return is due at 4 s: nothing is loading at 3.95 s, and at 4.03 s the ship selection is.
  EXPECT_FALSE(level_->isLoading);
  StepTo(t0, 4.03);
  EXPECT_TRUE(level_->isLoading);
  EXPECT_EQ(level_->targetScene, "selectship");
  EXPECT_EQ(MgrPrefab::GetReviewCount(), 1);
}

TEST_F(WinSequenceTest, TheReviewCountWaitsForTwoSecondsOfGameTime) {
  double t0 = Now();
  win_->ShowWin();
  StepTo(t0, 1.95);
  EXPECT_EQ(MgrPrefab::GetReviewCount(), 0);
  StepTo(t0, 2.03);
  EXPECT_EQ(MgrPrefab::GetReviewCount(), 1);
}

TEST_F(WinSequenceTest, LeavingTheWorldBeforeFourSecondsAsksForNoShipSelect) {
  win_->ShowWin();
  StepSeconds(1);
  // The world is left 1 s after the win. The 4 s that follow go past the moment when the return
  // was due, so a surviving timer would show in the level manager.
  ASSERT_TRUE(E().Scenes().LoadSceneNow("boat_test"));
  StepSeconds(4);
  EXPECT_FALSE(level_->isLoading);
  EXPECT_NE(level_->targetScene, "selectship");
}

TEST_F(WinSequenceTest, WithTheGameClockStoppedNothingAdvances) {
  win_->ShowWin();
  Step();
  engine::Time::SetTimeScale(0);
  // Frames go on for six seconds while game time stands still. Steps timed by anything but the
  // game clock would have run by the end of this.
  StepSeconds(6);
  EXPECT_EQ(OneShots("star_count"), 0);
  EXPECT_EQ(MgrPrefab::GetReviewCount(), 0);
  EXPECT_FALSE(level_->isLoading);
  engine::Time::SetTimeScale(1);
  // None of the delay passed during the stop, so after 4.2 s of running time both the count due at
  // 2 s and the return due at 4 s have come.
  StepSeconds(4.2);
  EXPECT_EQ(MgrPrefab::GetReviewCount(), 1);
  EXPECT_TRUE(level_->isLoading);
}

}  // namespace
}  // namespace game
