// The water-city world played headless by the world bot from injected touches alone: it sails with
// taps right of the boat, and at each stage taps the locks (and, on the slipway, the rope locks)
// where they are drawn, each the piece the finger touches, waiting for the claw to come home between
// taps; it taps the chest and waits for the world to ask for ship-select, all within five minutes of
// game time, with a checked screenshot per stage (every piece it will tap on screen).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/MgrData.h"
#include "core/MgrLevel.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "frontend/SeletMapScript.h"
#include "gameplay/ship/JiXieChuanScript.h"
#include "support/EngineTest.h"
#include "support/WorldBot.h"
#include "worlds/finale/FeiQiShuiChengLeave10.h"
#include "worlds/frame/WinSceneScript.h"
#include "worlds/shuicheng/FeiQiShuiChengLeave1.h"
#include "worlds/shuicheng/FeiQiShuiChengLeave2.h"
#include "worlds/shuicheng/FeiQiShuiChengLeave3.h"
#include "worlds/shuicheng/FeiQiShuiChengLeave4.h"
#include "worlds/shuicheng/FeiQiShuiChengLeave5.h"
#include "worlds/shuicheng/FeiQiShuiChengLeave6.h"
#include "worlds/shuicheng/FeiQiShuiChengLeave7.h"
#include "worlds/shuicheng/FeiQiShuiChengLeave8.h"
#include "worlds/shuicheng/FeiQiShuiChengLeave9.h"
#include "worlds/shuicheng/ZhaoHuanScript.h"
#include "worlds/shuicheng/ZhuaShouScript.h"

namespace game {
namespace {

using ArmState = ZhuaShouScript::RobotArmState;
using S = TreasureChestFinale::BaoXiangState;
using test::BotMove;
using test::BotStage;
using test::BotTarget;
using Entry = BotStage::Entry;
using PieceRef = engine::Ref<engine::GameObject>;

class ShuiChengWorldPlay : public test::WorldBot {
 protected:
  void SetUp() override {
    WorldBot::SetUp();
    ASSERT_TRUE(LoadWorld("game1_feiqishuicheng"));
    arm_ = engine::FindObjectOfType<ZhuaShouScript>();
    ASSERT_TRUE(dynamic_cast<JiXieChuanScript*>(ship_) && arm_);
  }

  bool ArmIdle() const { return arm_->GetState() == ArmState::Idle && !arm_->Retracting(); }
  // A piece the scene holds by reference (the locks' names repeat from stage to stage).
  static BotTarget At(const PieceRef& piece, const std::string& name) {
    EXPECT_TRUE(piece) << name;
    return {.path = name, .object = [piece] { return piece.Get(); }};
  }
  // Holds once the claw has gone out (seen by polling) and is home again.
  std::function<bool()> OutAndHome() {
    auto out = std::make_shared<bool>(false);
    return [this, out] {
      *out = *out || !ArmIdle();
      return *out && ArmIdle();
    };
  }
  // Grabs the lock and waits for `goal`; by default until the claw is home again.
  BotMove GrabLock(const PieceRef& lock, const std::string& name, std::function<bool()> goal = {}, double wait = 20) {
    if (!goal) goal = OutAndHome();
    return {.kind = BotMove::Kind::Grab, .target = At(lock, name), .goal = std::move(goal), .wait = wait, .tries = 1};
  }
  // Ready once the stage has taken the boat to its mark (its locks listen from then) and the arm rests.
  std::function<bool()> AtMark(Stage* stage) {
    return [this, stage] { return stage->Started() && ArmIdle(); };
  }
  // A stage solved by grabbing its locks in order (those left once it has ended are skipped).
  template <class T>
  BotStage LockStage(const std::string& name, T* stage, const std::vector<std::pair<PieceRef, const char*>>& locks, double pause = 0) {
    BotStage st{.name = name, .controlWithin = 25, .ready = AtMark(stage), .readyWithin = 20, .pause = pause,
                .goal = [stage] { return stage->Ended(); }, .goalWithin = 5};
    for (const auto& [lock, what] : locks) {
      st.targets.push_back(At(lock, name + " " + what));
      st.moves.push_back(GrabLock(lock, name + " " + what, [stage, home = OutAndHome()] { return stage->Ended() || home(); }));
    }
    return st;
  }

  ZhuaShouScript* arm_ = nullptr;
};

// At 60 frames a second and at 40, as on a slow device.
class ShuiChengWorldPlayAt : public ShuiChengWorldPlay, public ::testing::WithParamInterface<int> {
 protected:
  ShuiChengWorldPlayAt() { frameRate_ = GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(FrameRates, ShuiChengWorldPlayAt, ::testing::Values(60, 40));

TEST_P(ShuiChengWorldPlayAt, TheBotPlaysTheWaterCityFromTheEntryToShipSelectWithTouchesAlone) {
  auto* l1 = engine::FindObjectOfType<FeiQiShuiChengLeave1>();
  auto* l2 = engine::FindObjectOfType<FeiQiShuiChengLeave2>();
  auto* l3 = engine::FindObjectOfType<FeiQiShuiChengLeave3>();
  auto* l4 = engine::FindObjectOfType<FeiQiShuiChengLeave4>();
  auto* l5 = engine::FindObjectOfType<FeiQiShuiChengLeave5>();
  auto* l6 = engine::FindObjectOfType<FeiQiShuiChengLeave6>();
  auto* l7 = engine::FindObjectOfType<FeiQiShuiChengLeave7>();
  auto* l8 = engine::FindObjectOfType<FeiQiShuiChengLeave8>();
  auto* l9 = engine::FindObjectOfType<FeiQiShuiChengLeave9>();
  auto* finale = engine::FindObjectOfType<FeiQiShuiChengLeave10>();
  auto* win = engine::FindObjectOfType<WinSceneScript>();
  ASSERT_TRUE(l1 && l2 && l3 && l4 && l5 && l6 && l7 && l8 && l9 && finale && win);
  auto armIdle = [this] { return ArmIdle(); };
  test::BotWorld w{.name = "shuicheng", .tool = "Ship/RobotArm", .aimDepth = 0, .toolReady = armIdle};

  // Stages 2 and 3: the pinned lock and the right lock bring the barrier down on their own.
  w.stages = {
      LockStage("1", l1, {{l1->Lock, "Lock"}}, FeiQiShuiChengLeave1::kTapsAfter),
      LockStage("2", l2, {{l2->Lock2, "Lock2"}}),
      LockStage("3", l3, {{l3->Lock2, "Lock2"}}),
      LockStage("4", l4, {{l4->Lock1, "Lock1"}, {l4->Lock2, "Lock2"}}),
      LockStage("5", l5, {{l5->Lock1, "Lock1"}}),
      // Stage 6: the left frame, then the boat is moved under the scaffold to the third lock.
      {.name = "6", .controlWithin = 25, .ready = AtMark(l6), .readyWithin = 20, .targets = {At(l6->Lock1, "6 Lock1"), At(l6->Lock2, "6 Lock2")},
       .moves = {GrabLock(l6->Lock1, "6 Lock1", [l6] { return l6->move; })}},
      {.name = "6b", .entry = Entry::Stay, .ready = [=] { return !l6->move && armIdle(); }, .readyWithin = 20,
       .targets = {At(l6->Lock3, "6 Lock3")}, .moves = {GrabLock(l6->Lock3, "6 Lock3", [l6] { return l6->Ended(); })}},
      // Stage 7: both platforms' locks, then the gate's.
      {.name = "7", .controlWithin = 25, .ready = AtMark(l7), .readyWithin = 20,
       .targets = {At(l7->Lock1, "7 Lock1"), At(l7->Lock2, "7 Lock2"), At(l7->obj_Pao1, "7 Pao1"), At(l7->obj_Pao2, "7 Pao2")},
       .moves = {GrabLock(l7->Lock1, "7 Lock1"), GrabLock(l7->Lock2, "7 Lock2", [l7] { return l7->move; })}},
      {.name = "7b", .entry = Entry::Stay, .ready = [=] { return !l7->move && armIdle(); }, .readyWithin = 20,
       .targets = {At(l7->Lock3, "7 Lock3")}, .moves = {GrabLock(l7->Lock3, "7 Lock3", [l7] { return l7->Ended(); }, 25)}},
      // Stage 8: hauled up the slipway by one rope lock, let down into the water by the other.
      {.name = "8", .controlWithin = 25, .ready = AtMark(l8), .readyWithin = 20, .targets = {At(l8->Lock1, "8 Lock1")},
       .moves = {GrabLock(l8->Lock1, "8 Lock1", [l8] { return l8->FingerClick2->ActiveSelf(); })}},
      {.name = "8b", .entry = Entry::Stay, .ready = [] { return true; }, .targets = {At(l8->Lock2, "8 Lock2")},
       .moves = {GrabLock(l8->Lock2, "8 Lock2", [l8] { return l8->Ended(); }, 25)}},
  };
  // Stage 9: a platform with its cannon comes in; its lock brings it down; the gears' locks end the
  // world. The gears first, while the first platform is in play; then that platform's lock: the world
  // ends at the summon step after it, with no second platform to bring down.
  auto next = [l9]() -> engine::GameObject* {
    const bool broken[] = {l9->break1, l9->break2, l9->break3};
    const PieceRef gears[] = {l9->Lock1, l9->Lock2, l9->Lock3};
    for (int i = 0; i < 3; ++i)
      if (!broken[i]) return gears[i].Get();
    for (ZhaoHuanScript* p : engine::FindObjectsOfType<ZhaoHuanScript>())
      if (!p->Broken() && p->boxCollider2D && p->boxCollider2D->Enabled()) return p->Lock1.Get();
    return nullptr;
  };
  w.stages.push_back({.name = "9", .controlWithin = 25, .ready = AtMark(l9), .readyWithin = 20, .pause = 2.2,
                      .targets = {At(l9->Lock1, "9 Lock1"), At(l9->Lock2, "9 Lock2"), At(l9->Lock3, "9 Lock3")},
                      .moves = {{.kind = BotMove::Kind::Grab, .target = {.path = "9 next piece", .object = next},
                                 .goal = [l9] { return l9->Ended(); }, .wait = 0.1, .tries = 12}},
                      .goal = [l9] { return l9->Ended(); }, .goalWithin = 8});
  // The arm hands over to the finale: the chest comes down, a tap bounces it, it opens, the win shows.
  const BotTarget chest{.path = "chest", .object = [finale] { return finale->skeletonAnimation->GetGameObject(); }};
  w.stages.push_back({.name = "10_chest", .entry = Entry::Stay, .ready = [finale] { return finale->GetChestState() != S::None; },
                      .readyWithin = 60, .pause = 0.5, .settle = false, .targets = {chest},
                      .check = [finale] { EXPECT_TRUE(finale->Started()) << "the finale brought the chest"; },
                      .moves = {{.kind = BotMove::Kind::Tap, .target = {.path = "chest", .offset = {0, 1.0f, 0}, .object = chest.object},
                                 .goal = [win] { return win->Shown(); }, .wait = 8, .tries = 1}}});
  w.stages.push_back({.name = "11_win", .entry = Entry::Stay, .ready = [win] { return win->Shown(); }, .pause = 0.9, .settle = false});
  Play(w);
}

// The ship select's mechanical boat leads through the travel scene into the water city.
class ShuiChengRoad : public engine::test::EngineTest {
 protected:
  void Configure(engine::EngineOptions& o) override {
    o.screenWidth = 640;
    o.screenHeight = 360;
  }
  std::string Active() { return E().Scenes().ActiveSceneName(); }
  bool Reach(const std::string& scene, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && Active() != scene; ++i) Step();
    return Active() == scene;
  }
};

TEST_F(ShuiChengRoad, TheWaterCityBoatInTheShipSelectSailsThroughTheTravelSceneIntoTheWorld) {
  ASSERT_TRUE(E().Scenes().LoadSceneNow("selectship"));
  engine::Log::SetEnabled(true);
  Step(90);
  SeletMapScript* boat = nullptr;
  for (auto* b : engine::FindObjectsOfType<SeletMapScript>())
    if (b->mapName == MgrData::MapName::game1_feiqishuicheng) boat = b;
  ASSERT_NE(boat, nullptr);
  const engine::Vector3 p = boat->GetTransform()->Position();
  const engine::Vector2 off = boat->m_boxCollider2D->Offset();
  const engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint({p.x + off.x, p.y + off.y, 0});
  engine::Input::InjectTap({s.x, s.y}, 0, 3);
  ASSERT_TRUE(Reach("guochang", 6));
  ASSERT_TRUE(Reach("game1_feiqishuicheng", 10)) << "the travel scene sails on into the water city";
  Step(30);
  EXPECT_NE(engine::FindObjectOfType<ZhuaShouScript>(), nullptr);
  for (const auto& line : log_->Lines()) EXPECT_NE(line.type, engine::LogType::Error) << line.message;
}

}  // namespace
}  // namespace game
