// The Egypt world played headless by the world bot from injected touches alone: it sails with taps
// right of the boat, aims the iron cannon by dragging a finger to each target (converting through
// the cannon's depth of 14) and fires by lifting it, taps the sail in the wind, taps the chest, and
// waits for the world to ask for ship-select, all within five minutes of game time, with a checked
// screenshot per stage. The table below is all that is Egypt's.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "gameplay/cannons/ZhuanTiePaoScript.h"
#include "gameplay/ship/DaPaoShipScript.h"
#include "support/WorldBot.h"
#include "worlds/aiji/AiJiLeave1.h"
#include "worlds/aiji/AiJiLeave10.h"
#include "worlds/aiji/AiJiLeave2.h"
#include "worlds/aiji/AiJiLeave4.h"
#include "worlds/aiji/AiJiLeave5.h"
#include "worlds/aiji/AiJiLeave6.h"
#include "worlds/aiji/AiJiLeave7.h"
#include "worlds/aiji/AiJiLeave8.h"
#include "worlds/finale/AiJiLeave11.h"
#include "worlds/frame/WinSceneScript.h"

namespace game {
namespace {

using GunState = AimedCannon::GunState;
using S = TreasureChestFinale::BaoXiangState;
using test::BotMove;
using test::BotStage;
using Entry = BotStage::Entry;

// At 60 frames a second and at 40, as on a slow device.
class AiJiWorldPlay : public test::WorldBot, public ::testing::WithParamInterface<int> {
 protected:
  AiJiWorldPlay() { frameRate_ = GetParam(); }
};

TEST_P(AiJiWorldPlay, TheBotPlaysEgyptFromTheEntryToShipSelectWithTouchesAlone) {
  ASSERT_TRUE(LoadWorld("game2_aiji"));
  auto* cannon = engine::FindObjectOfType<ZhuanTiePaoScript>();
  auto* l1 = engine::FindObjectOfType<AiJiLeave1>();
  auto* l2 = engine::FindObjectOfType<AiJiLeave2>();
  auto* l4 = engine::FindObjectOfType<AiJiLeave4>();
  auto* l5 = engine::FindObjectOfType<AiJiLeave5>();
  auto* l6 = engine::FindObjectOfType<AiJiLeave6>();
  auto* l8 = engine::FindObjectOfType<AiJiLeave8>();
  auto* l10 = engine::FindObjectOfType<AiJiLeave10>();
  auto* finale = engine::FindObjectOfType<AiJiLeave11>();
  auto* win = engine::FindObjectOfType<WinSceneScript>();
  ASSERT_TRUE(cannon && l1 && l2 && l4 && l5 && l6 && l8 && l10 && finale && win);
  ASSERT_TRUE(dynamic_cast<DaPaoShipScript*>(ship_));
  // The ghost stage removes itself once it is done.
  engine::Ref<AiJiLeave7> ghost(engine::FindObjectOfType<AiJiLeave7>());
  ASSERT_TRUE(ghost);
  auto armed = [=] { return cannon->GetGunState() == GunState::Idel; };
  auto shoot = [](const char* path, std::function<bool()> goal, engine::Vector3 offset = {}) {
    return BotMove{.kind = BotMove::Kind::Shoot, .target = {path, offset}, .goal = std::move(goal)};
  };

  // A second after the hit: what the shot did.
  auto afterHit = [](const char* name) {
    return BotStage{.name = name, .entry = Entry::Stay, .ready = [] { return true; }, .pause = 1, .settle = false};
  };

  test::BotWorld egypt{.name = "aiji", .tool = "Ship/ZhuanTiePao", .aimDepth = 14, .toolReady = armed};
  egypt.stages = {
      // The cat statue on its pillar; the hint shows while the cannon arms.
      {.name = "1", .targets = {{"AiJiLeave1/Statue"}},
       .check = [=] { EXPECT_TRUE(l1->FingerClick->ActiveSelf()) << "the first stage shows its hint"; },
       .moves = {shoot("AiJiLeave1/Statue", [=] { return l1->Ended(); })}},
      afterHit("1_hit"),
      // The sun god; the rope of the hanging scarab.
      {.name = "2", .targets = {{"AiJiLeave2/Rope"}, {"AiJiLeave2/ShiZhu/TaiYangShen"}},
       .moves = {shoot("AiJiLeave2/Rope", [=] { return l2->Ended(); })}},
      afterHit("2_hit"),
      // The river god on two supports; a shell at his face knocks the left one away.
      {.name = "4", .targets = {{"AiJiLeave4/HeShen/Face"}, {"AiJiLeave4/HeShen"}},
       .moves = {shoot("AiJiLeave4/HeShen/Face", [=] { return l4->Ended(); })}},
      // The ibis on the yellow pillar.
      {.name = "5", .targets = {{"AiJiLeave5/Ibis"}, {"AiJiLeave5/Falcon"}},
       .moves = {shoot("AiJiLeave5/Ibis", [=] { return l5->Ended(); })}},
      // Anubis on his column; the column above the water.
      {.name = "6", .targets = {{"AiJiLeave6/DiShiZhu", {-0.3f, 2.8f, 0}}, {"AiJiLeave6/ANuBiSi"}},
       .moves = {shoot("AiJiLeave6/DiShiZhu", [=] { return l6->Ended(); }, {-0.3f, 2.8f, 0})}},
      // The ghost ship rams the boat on the way; the bot just sails on.
      {.name = "7", .entry = Entry::Until, .arrived = [=] { return ghost && ghost->IsPushing(); },
       .ready = [] { return true; }, .pause = 0.5, .settle = false,
       .moves = {{.kind = BotMove::Kind::Sail, .goal = [=] { return !ghost || ghost->HasHit(); }, .wait = 10, .tries = 1}}},
      // The head wind holds the boat; a tap on the sail furls it and it works to the mark.
      {.name = "8_wind", .ready = [=] { return l8->FingerClick->ActiveSelf(); }, .readyWithin = 3, .pause = 1.2,
       .settle = false,
       .moves = {{.kind = BotMove::Kind::Tap, .target = {"Ship/ShouFan"}, .goal = [=] { return l8->move; }, .wait = 1,
                  .tries = 1}}},
      {.name = "8", .entry = Entry::Stay, .readyWithin = 10, .targets = {{"AiJiLeave8/FengShen/Face"}},
       .moves = {shoot("AiJiLeave8/FengShen/Face", [=] { return l8->Ended(); })}},
      // Framed wide: both gods, the river god first; a shell at a god breaks its pillar.
      {.name = "10", .readyWithin = 5, .targets = {{"AiJiLeave10/HeShen2/Face"}, {"AiJiLeave10/GouShen/Face"}},
       .check = [this] { EXPECT_LT(Cam()->GetTransform()->Position().z, -25) << "the wide framing"; },
       .moves = {shoot("AiJiLeave10/HeShen2/Face", [=] { return l10->heshen; }),
                 shoot("AiJiLeave10/GouShen/Face", [=] { return l10->goushen; })},
       .goal = [=] { return l10->Ended(); }},
      // The finale sails to the chest, which opens by itself 1.5 s after the arrival; a tap bounces it.
      {.name = "11_chest", .entry = Entry::Stay, .ready = [=] { return finale->GetChestState() != S::None; },
       .readyWithin = 25, .pause = 0.6, .settle = false, .targets = {{"AiJiLeave11/BaoXiang"}},
       .moves = {{.kind = BotMove::Kind::Tap, .target = {"AiJiLeave11/BaoXiang", {0, 1.0f, 0}},
                  .goal = [=] { return !finale->skeletonAnimation->GetGameObject()->GetComponent<engine::BoxCollider2D>()->Enabled(); },
                  .wait = 0.1, .tries = 1}}},
      // The open chest starts the win.
      {.name = "12_win", .entry = Entry::Stay, .ready = [=] { return win->Shown(); }, .readyWithin = 5, .pause = 0.9,
       .settle = false},
  };
  egypt.stages[10].moves[0].after = [=] { EXPECT_FALSE(l10->Ended()) << "one god still stands"; };
  Play(egypt);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, AiJiWorldPlay, ::testing::Values(60, 40));

}  // namespace
}  // namespace game
