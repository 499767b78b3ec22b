// The coconut sea played headless from injected touches alone, on the world bot's table: it sails
// with taps right of the boat and, at each stage, holds a finger on the float until the spray has
// washed it into its catch; the button turns or slides, the gate opens and the stage ends. At the
// last stage it washes both floats down, waits for both gates and the chest, the win and the
// world's ship-select request, within five minutes of game time, with a picture per stage. Then
// 10,000 frames of seeded random fingers and back keys, after which the world can still be played
// to its chest.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "gameplay/ship/Ship.h"
#include "gameplay/watergun/WaterControl.h"
#include "support/WorldBot.h"
#include "worlds/finale/ShuiChuanLeaveEnd.h"
#include "worlds/frame/WinSceneScript.h"
#include "worlds/yezihai/ShuiChuanChangeColor.h"
#include "worlds/yezihai/ShuiChuanLeaves.h"

namespace game {
namespace {

using S = TreasureChestFinale::BaoXiangState;
using test::BotMove;
using test::BotStage;

// A stage in scene order and the float its finger holds on.
struct StageRow {
  const char* stage;
  const char* target;
};

const std::vector<StageRow> kRows = {
    {"ShuiChuanLeave1", "FuQiu"},  {"ShuiChuanLeave2", "YeZi"},     {"ShuiChuanLeave3", "FuBiao"},
    {"ShuiChuanLeave4", "ShiQiu"}, {"ShuiChuanLeave5", "MuXiang"},  {"ShuiChuanLeave7", "MuXiang"},
};

class YeZiHaiWorldBot : public test::WorldBot {
 protected:
  // Plays an armed stage from wherever its floats are now: the finger holds on each float the
  // stage still has in turn (a float washed off its perch floats in the water, where the spray
  // still pushes it) until the stage ends or `seconds` pass.
  bool SolveFromHere(ShuiChuanStage* stage, double seconds) {
    engine::Ref<ShuiChuanStage> alive(stage);
    auto* gun = engine::FindObjectOfType<WaterControl>();
    const double end = Now() + seconds;
    while (alive && !alive->Ended() && Now() < end) {
      bool held = false;
      for (engine::Transform* k : std::vector<engine::Transform*>(alive->GetTransform()->Children())) {
        if (!alive || alive->Ended()) break;
        if (!k->GetGameObject()->ActiveInHierarchy() || !k->GetGameObject()->CompareTag("AnNiu")) continue;
        if (!StepUntil([gun] { return gun->GetGunState() == WaterGunState::Idel; }, 5)) return false;
        Hold(FingerAt(k->Position(), WaterControl::kAimDepth), 2.5);
        StepSeconds(1);
        held = true;
      }
      if (!held) StepSeconds(1);
    }
    return !alive || alive->Ended();
  }

  // BOAT_E2E_SCREEN=1024x768 plays it on another screen (the pictures at 4:3, say).
  void Configure(engine::EngineOptions& o) override {
    WorldBot::Configure(o);
    if (const char* s = std::getenv("BOAT_E2E_SCREEN")) std::sscanf(s, "%dx%d", &o.screenWidth, &o.screenHeight);
  }
};

// Every stage in scene order.
const std::vector<const char*> kStages = {"ShuiChuanLeave1", "ShuiChuanLeave2", "ShuiChuanLeave3", "ShuiChuanLeave4",
                                          "ShuiChuanLeave5", "ShuiChuanLeave7", "ShuiChuanLeave6"};

// Holds while the knob has reached the local x its stage slides it to.
bool SlidTo(engine::GameObject* knob, float x) { return knob && std::fabs(knob->GetTransform()->LocalPosition().x - x) < 0.02f; }

// At 60 frames a second and at 40, as on a slow device.
class YeZiHaiWorldBotAt : public YeZiHaiWorldBot, public ::testing::WithParamInterface<int> {
 protected:
  YeZiHaiWorldBotAt() { frameRate_ = GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(FrameRates, YeZiHaiWorldBotAt, ::testing::Values(60, 40));

TEST_P(YeZiHaiWorldBotAt, TheBotPlaysTheCoconutSeaFromTheEntryToShipSelectWithTouchesAlone) {
  ASSERT_TRUE(LoadWorld("game3_yezihai"));
  auto* gun = engine::FindObjectOfType<WaterControl>();
  auto* colour = engine::FindObjectOfType<ShuiChuanChangeColor>();
  auto* l1 = engine::FindObjectOfType<ShuiChuanLeave1>();
  auto* l6 = engine::FindObjectOfType<ShuiChuanLeave6>();
  auto* finale = engine::FindObjectOfType<ShuiChuanLeaveEnd>();
  auto* win = engine::FindObjectOfType<WinSceneScript>();
  ASSERT_TRUE(gun && colour && l1 && l6 && finale && win);
  EXPECT_FALSE(colour->BlueShown()) << "the lagoon starts green";
  test::BotWorld w{.name = "yezihai", .tool = "Ship/GunMount/Gun", .aimDepth = WaterControl::kAimDepth,
                   .toolReady = [gun] { return gun->GetGunState() == WaterGunState::Idel; }};
  for (const StageRow& row : kRows) {
    engine::GameObject* go = engine::GameObject::Find(row.stage);
    ASSERT_NE(go, nullptr) << row.stage;
    engine::Ref<ShuiChuanStage> stage(go->GetComponent<ShuiChuanStage>());
    auto ended = [stage] { return !stage || stage->Ended(); };
    const std::string target = std::string(row.stage) + "/" + row.target;
    BotStage st{.name = std::string(row.stage).substr(std::string("ShuiChuanLeave").size()),
                .ready = [stage] { return stage && stage->ToolArmed(); }, .targets = {{target}}};
    // The spray washes the float off within a few seconds; the gate then takes up to 6 s.
    st.moves.push_back({.kind = BotMove::Kind::Hold, .target = {target}, .goal = ended, .holdSeconds = 3, .wait = 7,
                        .tries = 4});
    if (&row == &kRows.front())
      st.check = [l1] { EXPECT_TRUE(l1->FingerClick->ActiveSelf()) << "the first stage shows its hint"; };
    if (std::string(row.stage) == "ShuiChuanLeave4")
      st.check = [colour] { EXPECT_TRUE(colour->BlueShown()) << "the boat passed the blue flag"; };
    w.stages.push_back(std::move(st));
  }
  // The last stage: two floats, two gates; it ends once both are open, then the finale sails.
  engine::Ref<ShuiChuanLeave6> last(l6);
  BotStage six{.name = "6", .ready = [last] { return last && last->ToolArmed(); },
               .targets = {{"ShuiChuanLeave6/FuQiu1"}, {"ShuiChuanLeave6/FuQiu2"}}};
  six.check = [colour] { EXPECT_FALSE(colour->BlueShown()) << "and back past the green flag"; };
  six.moves.push_back({.kind = BotMove::Kind::Hold, .target = {"ShuiChuanLeave6/FuQiu2"},
                       .goal = [last] { return SlidTo(last->obj_AnNiu2.Get(), ShuiChuanLeave6::kButton2X); },
                       .holdSeconds = 3, .wait = 1.5, .tries = 4});
  six.moves.push_back({.kind = BotMove::Kind::Hold, .target = {"ShuiChuanLeave6/FuQiu1"},
                       .goal = [last] { return SlidTo(last->obj_AnNiu1.Get(), ShuiChuanLeave6::kButton1X); },
                       .holdSeconds = 3, .wait = 1.5, .tries = 4});
  six.moves.push_back({.kind = BotMove::Kind::Sail, .goal = [last] { return last->Ended(); }, .wait = 8, .tries = 1,
                       .after = [last] { EXPECT_TRUE(last->DrillDoorOpen() && last->GearDoorOpen()) << "both gates open"; }});
  w.stages.push_back(std::move(six));
  // The finale sails to the chest, which opens by itself a second after the arrival.
  w.stages.push_back({.name = "chest", .entry = BotStage::Entry::Stay, .ready = [finale] { return finale->GetChestState() != S::None; },
                      .readyWithin = 25, .pause = 0.6, .settle = false, .targets = {{"ShuiChuanLeaveEnd/BaoXiang"}}});
  w.stages.push_back({.name = "win", .entry = BotStage::Entry::Stay, .ready = [win] { return win->Shown(); }, .readyWithin = 12,
                      .pause = 0.9, .settle = false});
  Play(w);
}

// Random taps, drags and back keys for 10,000 frames (a seeded generator), re-entering the world
// whenever a back key has left it; no error line and no sanitizer report may come, the boat stays in
// the world, and from wherever the fingers left the floats every stage not yet ended can still be
// solved and the chest reached.
TEST_F(YeZiHaiWorldBot, TenThousandFramesOfRandomFingersAndBackKeysLeaveTheWorldPlayable) {
  constexpr const char* kWorld = "game3_yezihai";
  ASSERT_TRUE(LoadWorld(kWorld));
  const int reentries = RandomFingers(kWorld, 3, 10000, -45, 345);
  if (HasFatalFailure() || HasNonfatalFailure()) return;
  RecordProperty("reentries", std::to_string(reentries));
  for (const auto& line : log_->Lines()) EXPECT_NE(line.type, engine::LogType::Error) << line.message;
  if (E().Scenes().ActiveSceneName() != kWorld) GTEST_SKIP() << "the fingers finished the world";

  // A way forward from here: every stage not ended yet is played to its end, then the chest.
  for (const char* name : kStages) {
    SCOPED_TRACE(name);
    engine::GameObject* go = engine::GameObject::Find(name);
    ASSERT_NE(go, nullptr);
    engine::Ref<ShuiChuanStage> stage(go->GetComponent<ShuiChuanStage>());
    if (!stage || stage->Ended()) continue;
    if (!stage->Started()) ASSERT_TRUE(SailUntil([&] { return stage && stage->Started(); }, 90)) << "the boat reached the stage";
    StepUntil([&] { return !stage || stage->ToolArmed() || stage->Ended(); }, 10);
    ASSERT_TRUE(SolveFromHere(stage.Get(), 90)) << "the stage can still be solved";
  }
  auto* finale = engine::FindObjectOfType<ShuiChuanLeaveEnd>();
  ASSERT_NE(finale, nullptr);
  ASSERT_TRUE(StepUntil([&] { return finale->GetChestState() == S::End; }, 30)) << "the chest opened";
  for (const auto& line : log_->Lines()) EXPECT_NE(line.type, engine::LogType::Error) << line.message;
}

}  // namespace
}  // namespace game
