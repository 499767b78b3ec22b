// The water-city world played headless by a bot from injected touches alone: it sails with taps right
// of the boat, and at each stage taps the locks (and, on the slipway, the rope locks) where they are
// on screen, waiting for the claw to come home between taps; it taps the chest and waits for the
// world to ask for ship-select, all within five minutes of game time. At every stage it takes a
// screenshot (to $BOAT_E2E_SHOTS, else the test's data folder) that must not be blank nor the same as
// the one before, with every piece it will tap on screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/MgrLevel.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "frontend/SeletMapScript.h"
#include "gameplay/ship/JiXieChuanScript.h"
#include "support/EngineTest.h"
#include "support/WorldBot.h"
#include "worlds/finale/FeiQiShuiChengLeave10.h"
#include "worlds/frame/Stage.h"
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

// At 60 frames a second and at 40, as on a slow device.
class ShuiChengWorldPlay : public test::WorldBot, public ::testing::WithParamInterface<int> {
 protected:
  static constexpr double kGameLimit = 300;

  ShuiChengWorldPlay() { frameRate_ = GetParam(); }

  // $BOAT_E2E_SCREEN (e.g. "1024x768") plays the world at another screen size.
  void Configure(engine::EngineOptions& o) override {
    WorldBot::Configure(o);
    const char* size = std::getenv("BOAT_E2E_SCREEN");
    int w = 0, h = 0;
    if (size && std::sscanf(size, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
      o.screenWidth = w;
      o.screenHeight = h;
    }
  }

  void SetUp() override {
    WorldBot::SetUp();
    ASSERT_TRUE(LoadWorld("game1_feiqishuicheng"));
    arm_ = engine::FindObjectOfType<ZhuaShouScript>();
    ASSERT_TRUE(dynamic_cast<JiXieChuanScript*>(ship_) && arm_);
  }

  // The arm hands the boat back slowly: up to 25 s until the boat is the player's again.
  bool SailIntoStage() {
    if (!StepUntil([&] { return ship_->IsUserControl(); }, 25)) return false;
    return SailUntil([&] { return !ship_->IsUserControl(); }, 40);
  }
  bool ArmIdle() const { return arm_->GetState() == ArmState::Idle && !arm_->Retracting(); }

  // Taps a piece where it is on screen (the UI's tap block over) and checks the arm took the aim.
  bool TapPiece(const engine::Ref<engine::GameObject>& piece) {
    if (!piece) return false;
    StepUntil([&] { return ArmIdle(); }, 20);
    StepSeconds(0.6);
    const engine::Vector2 at = ScreenOf(piece->GetTransform()->Position());
    EXPECT_TRUE(OnScreen(at)) << piece->Name() << " is off screen";
    EXPECT_EQ(engine::UICamera::Raycast(at), piece.Get()) << piece->Name() << " is not what the finger touches";
    engine::Input::InjectTap(at, 0, 3);
    Step(4);
    return arm_->GetState() != ArmState::Idle;
  }
  // Taps and waits until `done`.
  bool TapUntil(const engine::Ref<engine::GameObject>& piece, const std::function<bool()>& done, double seconds = 20) {
    if (!TapPiece(piece)) return false;
    return StepUntil(done, seconds);
  }

  // The bot's picture with every piece it will tap on screen.
  void Picture(const std::string& name, const std::vector<engine::Ref<engine::GameObject>>& pieces) {
    WorldBot::Picture(name, {}, 0);
    for (const auto& p : pieces) {
      if (p) EXPECT_TRUE(OnScreen(ScreenOf(p->GetTransform()->Position()))) << name << ": " << p->Name() << " is off screen";
    }
  }
  // Once the stage has taken the boat to its mark (its locks listen from then, or `armAfter` later)
  // the picture holds still at `piece` until the first tap.
  void ReadyAndStill(const std::string& name, Stage* stage, const engine::Ref<engine::GameObject>& piece, double armAfter = 0) {
    ASSERT_TRUE(StepUntil([&] { return stage->Started(); }, 8)) << name << " started";
    StepSeconds(armAfter);
    ASSERT_TRUE(piece) << name;
    SettleStill(name, piece->GetTransform()->Position(), 0);
  }
  // Sails in, frames, pictures the stage and taps its locks in order until the stage has ended.
  template <class T>
  void PlayLockStage(const std::string& picture, T* stage, const std::vector<engine::Ref<engine::GameObject>>& locks,
                     double armAfter = 0) {
    ASSERT_TRUE(SailIntoStage()) << picture << " took the boat";
    ReadyAndStill(picture, stage, locks.front(), armAfter);
    Picture(picture, locks);
    RecordProperty(picture, std::to_string(Now() - t0_));
    for (const auto& lock : locks) {
      if (stage->Ended()) break;
      ASSERT_TRUE(TapPiece(lock)) << picture << ": the arm took no aim at " << (lock ? lock->Name() : "?");
      StepUntil([&] { return ArmIdle(); }, 20);
    }
    ASSERT_TRUE(StepUntil([&] { return stage->Ended(); }, 5)) << picture << " solved";
  }

  ZhuaShouScript* arm_ = nullptr;
};

TEST_P(ShuiChengWorldPlay, TheBotPlaysTheWaterCityFromTheEntryToShipSelectWithTouchesAlone) {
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

  ASSERT_TRUE(StepUntil([&] { return ship_->IsUserControl(); }, 12)) << "handed over at the start marker";
  Picture("shuicheng_0_entry", {});

  PlayLockStage("shuicheng_1", l1, {l1->Lock}, FeiQiShuiChengLeave1::kTapsAfter);
  // Stages 2 and 3: the pinned lock and the right lock bring the barrier down on their own.
  PlayLockStage("shuicheng_2", l2, {l2->Lock2});
  PlayLockStage("shuicheng_3", l3, {l3->Lock2});
  PlayLockStage("shuicheng_4", l4, {l4->Lock1, l4->Lock2});
  PlayLockStage("shuicheng_5", l5, {l5->Lock1});

  // Stage 6: the left frame, then the boat is moved under the scaffold to the third lock.
  ASSERT_TRUE(SailIntoStage()) << "stage 6 took the boat";
  ReadyAndStill("shuicheng_6", l6, l6->Lock1);
  Picture("shuicheng_6", {l6->Lock1, l6->Lock2});
  ASSERT_TRUE(TapUntil(l6->Lock1, [&] { return l6->move; })) << "the boat sails on under the scaffold";
  ASSERT_TRUE(StepUntil([&] { return !l6->move && ArmIdle(); }, 20)) << "at the second mark";
  SettleCamera();
  Picture("shuicheng_6b", {l6->Lock3});
  ASSERT_TRUE(TapUntil(l6->Lock3, [&] { return l6->Ended(); })) << "stage 6 solved";

  // Stage 7: both platforms' locks, then the gate's.
  ASSERT_TRUE(SailIntoStage()) << "stage 7 took the boat";
  ReadyAndStill("shuicheng_7", l7, l7->Lock1);
  Picture("shuicheng_7", {l7->Lock1, l7->Lock2, l7->obj_Pao1, l7->obj_Pao2});
  ASSERT_TRUE(TapPiece(l7->Lock1));
  ASSERT_TRUE(TapUntil(l7->Lock2, [&] { return l7->move; })) << "both platforms down: the boat sails on";
  ASSERT_TRUE(StepUntil([&] { return !l7->move && ArmIdle(); }, 20)) << "at the gate";
  SettleCamera();
  Picture("shuicheng_7b", {l7->Lock3});
  ASSERT_TRUE(TapUntil(l7->Lock3, [&] { return l7->Ended(); }, 25)) << "stage 7 solved";

  // Stage 8: hauled up the slipway by one rope lock, let down into the water by the other.
  ASSERT_TRUE(SailIntoStage()) << "stage 8 took the boat";
  ReadyAndStill("shuicheng_8", l8, l8->Lock1);
  Picture("shuicheng_8", {l8->Lock1});
  ASSERT_TRUE(TapUntil(l8->Lock1, [&] { return l8->FingerClick2->ActiveSelf(); }, 20)) << "up at the top";
  SettleCamera();
  Picture("shuicheng_8b", {l8->Lock2});
  ASSERT_TRUE(TapUntil(l8->Lock2, [&] { return l8->Ended(); }, 25)) << "down into the water";

  // Stage 9: a platform with its cannon comes in; its lock brings it down; the gears' locks end the world.
  ASSERT_TRUE(SailIntoStage()) << "stage 9 took the boat";
  ReadyAndStill("shuicheng_9", l9, l9->Lock1, 2.2);
  Picture("shuicheng_9", {l9->Lock1, l9->Lock2, l9->Lock3});
  // The gears first, while the first platform is in play; then that platform's lock: the world ends
  // at the summon step after it, with no second platform to bring down.
  auto next = [&]() -> engine::Ref<engine::GameObject> {
    const bool broken[] = {l9->break1, l9->break2, l9->break3};
    const engine::Ref<engine::GameObject> gears[] = {l9->Lock1, l9->Lock2, l9->Lock3};
    for (int i = 0; i < 3; ++i)
      if (!broken[i]) return gears[i];
    for (ZhaoHuanScript* p : engine::FindObjectsOfType<ZhaoHuanScript>())
      if (!p->Broken() && p->boxCollider2D && p->boxCollider2D->Enabled()) return p->Lock1;
    return {};
  };
  int taps = 0;
  while (!l9->Ended() && taps < 12) {
    ASSERT_TRUE(StepUntil([&] { return l9->Ended() || (ArmIdle() && next()); }, 12)) << "something to tap";
    if (l9->Ended()) break;
    const engine::Ref<engine::GameObject> piece = next();
    ASSERT_TRUE(TapPiece(piece)) << "the arm took no aim at " << piece->Name();
    ++taps;
    StepUntil([&] { return ArmIdle() || l9->Ended(); }, 20);
  }
  ASSERT_TRUE(StepUntil([&] { return l9->Ended(); }, 8)) << "all gears torn out";

  // The arm hands over to the finale: the chest comes down, a tap bounces it, it opens, the win shows.
  ASSERT_TRUE(StepUntil([&] { return finale->Started(); }, 30)) << "the finale started";
  ASSERT_TRUE(StepUntil([&] { return finale->GetChestState() != S::None; }, 30)) << "the chest came down";
  engine::GameObject* chest = finale->skeletonAnimation->GetGameObject();
  StepSeconds(0.5);
  Picture("shuicheng_10_chest", {engine::Ref<engine::GameObject>(chest)});
  engine::Input::InjectTap(ScreenOf(chest->GetTransform()->Position() + engine::Vector3{0, 1.0f, 0}));
  Step(4);
  ASSERT_TRUE(StepUntil([&] { return win->Shown(); }, 8)) << "the open chest starts the win";
  StepSeconds(0.9);
  Picture("shuicheng_11_win", {});

  MgrLevel* level = App::GetMgrLevel();
  ASSERT_TRUE(StepUntil([&] { return level->isLoading; }, 6)) << "the world asks for ship-select";
  EXPECT_EQ(level->targetScene, "selectship");
  EXPECT_LT(Now() - t0_, kGameLimit) << "the world took too long to play";
  RecordProperty("game_seconds", std::to_string(Now() - t0_));
  for (const auto& line : log_->Lines()) EXPECT_NE(line.type, engine::LogType::Error) << line.message;
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ShuiChengWorldPlay, ::testing::Values(60, 40));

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
