// The way into the coconut sea: on the ship select a tap on the water-ship boat leads through the travel
// scene into "game3_yezihai", which starts with the boat driving in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MgrData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/ship/ShuiChuanShip.h"
#include "support/RoadTest.h"

namespace game {
namespace {

class YeZiHaiRoadTest : public test::RoadTest {};

TEST_F(YeZiHaiRoadTest, TheWaterShipOnTheShipSelectSailsThroughTheTravelSceneIntoTheCoconutSea) {
  std::vector<std::string> visited;
  E().Scenes().sceneLoaded.Add([&](engine::Scene* s) {
    if (s->Name() != "Loading") visited.push_back(s->Name());
  });
  ASSERT_TRUE(TapShipSelectBoat(MgrData::MapName::game3_yezihai));
  ASSERT_TRUE(StepUntil([&] { return Active() == "guochang"; }, 6));
  ASSERT_TRUE(StepUntil([&] { return Active() == "game3_yezihai"; }, 8)) << "the coconut sea is in the build";
  EXPECT_EQ(visited, (std::vector<std::string>{"selectship", "guochang", "game3_yezihai"}));
  Step(30);
  auto* boat = engine::FindObjectOfType<ShuiChuanShip>();
  ASSERT_NE(boat, nullptr) << "the water-ship boat";
  EXPECT_EQ(boat->GetCarState(), Ship::CarState::MoveRight) << "it drives in";
}

}  // namespace
}  // namespace game
