// The way into the seabed: on the ship select a tap on the seabed boat leads through the travel
// scene into "game5_haidishijie", which starts with the boat driving in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MgrData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/ship/DianCiPaoShipScript.h"
#include "support/RoadTest.h"

namespace game {
namespace {

class HaiDiRoadTest : public test::RoadTest {};

TEST_F(HaiDiRoadTest, TheSeabedBoatOnTheShipSelectSailsThroughTheTravelSceneIntoTheSeabed) {
  std::vector<std::string> visited;
  E().Scenes().sceneLoaded.Add([&](engine::Scene* s) {
    if (s->Name() != "Loading") visited.push_back(s->Name());
  });
  ASSERT_TRUE(TapShipSelectBoat(MgrData::MapName::game5_haidishijie));
  ASSERT_TRUE(StepUntil([&] { return Active() == "guochang"; }, 6));
  ASSERT_TRUE(StepUntil([&] { return Active() == "game5_haidishijie"; }, 8)) << "the seabed is in the build";
  EXPECT_EQ(visited, (std::vector<std::string>{"selectship", "guochang", "game5_haidishijie"}));
  Step(30);
  auto* boat = engine::FindObjectOfType<DianCiPaoShipScript>();
  ASSERT_NE(boat, nullptr) << "the seabed boat";
  EXPECT_EQ(boat->GetCarState(), Ship::CarState::MoveRight) << "it drives in";
}

}  // namespace
}  // namespace game
