// The seabed world played headless from injected touches alone, on the world bot's table: it sails
// with taps right of the boat, holds a finger on each stage's piece (the stone ball and the towers
// where the gun's tap lands on them, the gears on their pictures) so that the electromagnetic gun
// turns and pushes, presses again after a tower's jam, and waits for the chest, the win and the
// world's ship-select request within five minutes of game time, with a picture per stage. Then 10,000
// frames of seeded random fingers and back keys, after which the world can still be played to its
// chest.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/MgrLevel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "gameplay/emgun/DianCiPaoScript.h"
#include "gameplay/ship/Ship.h"
#include "support/WorldBot.h"
#include "worlds/finale/HaiDiEndScript.h"
#include "worlds/frame/WinSceneScript.h"
#include "worlds/haidi/HaiDiChangeScript.h"
#include "worlds/haidi/HaiDiShiJieStage.h"

namespace game {
namespace {

using GunState = DianCiPaoScript::State;
using S = TreasureChestFinale::BaoXiangState;

// One stage: its object, the piece the finger holds on, and whether the finger goes on the piece's
// picture (a gear: the gun only has to point that way) or where the tap lands on the piece itself
// (a push, converted at the gun's depth of 10).
struct StageRow {
  const char* stage;
  const char* target;
  bool onPicture = false;
};

const std::vector<StageRow> kRows = {
    {"HaiDiShiJieLeave1", "ShiQiu"},          {"HaiDiShiJieLeave2", "FangYuTa"},
    {"HaiDiShiJieLeave5", "FangYuTa"},        {"HaiDiShiJieLeave6", "FangYuTa"},
    {"HaiDiShiJieLeave7", "ChiLun", true},    {"HaiDiShiJieLeave8", "ChiLun", true},
};

class HaiDiWorldBot : public test::WorldBot {
 protected:
  static constexpr float kGunDepth = 10;
  static constexpr float kPictureDepth = 14;

  static DianCiPaoScript* Gun() { return engine::FindObjectOfType<DianCiPaoScript>(); }
  static HaiDiShiJieStage* StageNamed(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go ? go->GetComponent<HaiDiShiJieStage>() : nullptr;
  }
  // Holds the finger on the row's piece while the gun pushes and presses again whenever the gun is
  // free but not pushing (a jam ended), until `solved` or `seconds` pass.
  bool PushUntil(const StageRow& row, const std::function<bool()>& solved, double seconds) {
    DianCiPaoScript* gun = Gun();
    const std::string path = std::string(row.stage) + "/" + row.target;
    const double end = Now() + seconds;
    bool down = false;
    engine::Vector2 f;
    while (gun && !solved() && Now() < end) {
      f = FingerAt(Where(path), row.onPicture ? kPictureDepth : kGunDepth);
      const GunState s = gun->GetState();
      if (!down && s == GunState::Idle) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, f);
        down = true;
      } else if (down && s != GunState::Fire && s != GunState::Zhuan) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, f);
        down = false;
      } else if (down) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Stationary, f);
      }
      Step();
    }
    if (down) engine::Input::InjectTouch(0, engine::TouchPhase::Ended, f);
    Step();
    return solved();
  }
};

// At 60 frames a second and at 40, as on a slow device.
class HaiDiWorldBotAt : public HaiDiWorldBot, public ::testing::WithParamInterface<int> {
 protected:
  HaiDiWorldBotAt() { frameRate_ = GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(FrameRates, HaiDiWorldBotAt, ::testing::Values(60, 40));

TEST_P(HaiDiWorldBotAt, TheBotPlaysTheSeabedFromTheEntryToShipSelectWithTouchesAlone) {
  ASSERT_TRUE(LoadWorld("game5_haidishijie"));
  DianCiPaoScript* gun = Gun();
  auto* change = engine::FindObjectOfType<HaiDiChangeScript>();
  auto* finale = engine::FindObjectOfType<HaiDiEndScript>();
  auto* win = engine::FindObjectOfType<WinSceneScript>();
  ASSERT_TRUE(gun && change && finale && win);
  test::BotWorld w{.name = "haidi", .tool = "Ship/DianCiPao", .aimDepth = kGunDepth,
                   .toolReady = [gun] { return gun->GetState() == GunState::Idle; }};
  for (const StageRow& row : kRows) {
    engine::GameObject* go = engine::GameObject::Find(row.stage);
    ASSERT_NE(go, nullptr) << row.stage;
    engine::Ref<HaiDiShiJieStage> stage(go->GetComponent<HaiDiShiJieStage>());
    auto ended = [stage] { return !stage || stage->Ended(); };
    const std::string target = std::string(row.stage) + "/" + row.target;
    test::BotStage st{.name = std::string(row.stage).substr(std::string("HaiDiShiJieLeave").size()),
                      .ready = [stage] { return stage && stage->ToolArmed(); },
                      .reachDepth = row.onPicture ? kPictureDepth : 0.0f};
    st.targets.push_back({target});
    const bool last = &row == &kRows.back();
    // A push is held a few seconds and pressed again after a tower's jam; a gear only needs the
    // finger on its picture.
    st.moves.push_back({.kind = test::BotMove::Kind::Hold, .target = {target}, .goal = ended,
                        .holdSeconds = last ? 1.5 : 3, .wait = last ? 9.0 : 1.0, .tries = last ? 4 : 12,
                        .depth = row.onPicture ? kPictureDepth : 0.0f});
    if (row.stage == kRows.front().stage)
      st.check = [stage] { EXPECT_TRUE(stage->FingerClick->ActiveSelf()) << "the first stage shows its hint"; };
    if (std::string(row.stage) == "HaiDiShiJieLeave6")
      st.check = [change] { EXPECT_TRUE(change->Night()) << "the boat sailed through the night lantern"; };
    if (last) st.check = [change] { EXPECT_FALSE(change->Night()) << "and back into the day"; };
    w.stages.push_back(std::move(st));
  }
  // The chest in its light column in front of the boat, framed wide once the frames have dropped.
  w.stages.push_back({.name = "chest", .entry = test::BotStage::Entry::Stay,
                      .ready = [finale] { return finale->GetChestState() != S::None; }, .readyWithin = 3, .pause = 2,
                      .settle = false, .targets = {{"HaiDiEnd/BaoXiang"}}, .reachDepth = 24,
                      .check = [] { EXPECT_LT(Cam()->GetTransform()->Position().z, -20) << "pulling back wide"; }});
  w.stages.push_back({.name = "win", .entry = test::BotStage::Entry::Stay, .ready = [win] { return win->Shown(); },
                      .readyWithin = 8, .pause = 0.9, .settle = false});
  Play(w);
  RecordProperty("game_seconds", std::to_string(Now() - t0_));
}

// Random taps, drags and back keys for 10,000 frames (a seeded generator), re-entering the world
// whenever a back key has left it; no error line and no sanitizer report may come, the boat stays in
// the world, and from wherever the fingers left it the bot still plays the world to its chest.
TEST_F(HaiDiWorldBot, TenThousandFramesOfRandomFingersAndBackKeysLeaveTheWorldPlayable) {
  ASSERT_TRUE(LoadWorld("game5_haidishijie"));
  const int reentries = RandomFingers("game5_haidishijie", 5, 10000, -45, 325);
  if (HasFatalFailure() || HasNonfatalFailure()) return;
  RecordProperty("reentries", std::to_string(reentries));
  for (const auto& line : log_->Lines()) EXPECT_NE(line.type, engine::LogType::Error) << line.message;
  if (E().Scenes().ActiveSceneName() != "game5_haidishijie") GTEST_SKIP() << "the fingers finished the world";

  // A way forward from here: every stage not ended yet is played to its end, then the chest.
  for (const StageRow& row : kRows) {
    SCOPED_TRACE(row.stage);
    HaiDiShiJieStage* stage = StageNamed(row.stage);
    if (!stage || stage->Ended()) continue;
    engine::Ref<HaiDiShiJieStage> alive(stage);
    if (!stage->Started()) {
      ASSERT_TRUE(SailUntil([&] { return alive && alive->Started(); }, 90)) << "the boat reached the stage";
    }
    StepUntil([&] { return !alive || alive->ToolArmed() || alive->Ended(); }, 10);
    ASSERT_TRUE(PushUntil(row, [&] { return !alive || alive->Ended(); }, 60))
        << "the stage can still be solved";
  }
  auto* finale = engine::FindObjectOfType<HaiDiEndScript>();
  ASSERT_NE(finale, nullptr);
  ASSERT_TRUE(StepUntil([&] { return finale->GetChestState() == S::End; }, 20)) << "the chest opened";
  for (const auto& line : log_->Lines()) EXPECT_NE(line.type, engine::LogType::Error) << line.message;
}

}  // namespace
}  // namespace game
