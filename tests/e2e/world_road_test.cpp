// The road into a world from the ship select: a tap on the world's boat leads through the travel
// scene into the world's scene, where the world's own boat drives in and is handed to the player.
// (The win's way back to "selectship" is played by each world's bot.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MgrData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frontend/GuoChangManager.h"
#include "gameplay/ship/DianCiPaoShipScript.h"
#include "gameplay/ship/PenHuoShipScript.h"
#include "gameplay/ship/ShuiChuanShip.h"
#include "support/RoadTest.h"
#include "worlds/frame/GameStartScript.h"

namespace game {
namespace {

struct Road {
  const char* name;
  MgrData::MapName map;
  const char* scene;
  bool (*isWorldsBoat)(Ship*);
};

template <class Boat> bool Is(Ship* o) { return dynamic_cast<Boat*>(o) != nullptr; }

const Road kRoads[] = {
    {"Rainforest", MgrData::MapName::game4_redaiyulin, "game4_redaiyulin", &Is<PenHuoShipScript>},
    {"Seabed", MgrData::MapName::game5_haidishijie, "game5_haidishijie", &Is<DianCiPaoShipScript>},
    {"CoconutSea", MgrData::MapName::game3_yezihai, "game3_yezihai", &Is<ShuiChuanShip>},
};

class WorldRoadTest : public test::RoadTest, public ::testing::WithParamInterface<Road> {};

TEST_P(WorldRoadTest, TheWorldsBoatOnTheShipSelectSailsThroughTheTravelSceneIntoTheWorld) {
  const Road& road = GetParam();
  ASSERT_TRUE(GuoChangManager::SceneInBuild(road.scene)) << "the world is packed with the game";
  std::vector<std::string> visited;
  E().Scenes().sceneLoaded.Add([&](engine::Scene* s) {
    if (s->Name() != "Loading") visited.push_back(s->Name());
  });
  ASSERT_TRUE(TapShipSelectBoat(road.map));
  ASSERT_TRUE(StepUntil([&] { return Active() == "guochang"; }, 6));
  ASSERT_TRUE(StepUntil([&] { return Active() == road.scene; }, 8));
  EXPECT_EQ(visited, (std::vector<std::string>{"selectship", "guochang", road.scene}));
  Step(30);
  auto* start = engine::FindObjectOfType<GameStartScript>();
  ASSERT_NE(start, nullptr);
  auto* ship = start->ship.Get();
  ASSERT_NE(ship, nullptr);
  EXPECT_TRUE(road.isWorldsBoat(ship)) << "the world's own boat";
  EXPECT_EQ(ship->GetCarState(), Ship::CarState::MoveRight) << "it drives in";
  EXPECT_TRUE(StepUntil([&] { return ship->IsUserControl(); }, 12)) << "and is handed over";
  for (const auto& line : log_->Lines()) EXPECT_NE(line.type, engine::LogType::Error) << line.message;
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldRoadTest, ::testing::ValuesIn(kRoads),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
