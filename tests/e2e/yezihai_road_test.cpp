// The way into the coconut sea: on the ship select a tap on the water-ship boat leads through the
// travel scene into "game3_yezihai", which starts with the boat driving in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MgrData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "frontend/SeletMapScript.h"
#include "gameplay/ship/ShuiChuanShip.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class YeZiHaiRoadTest : public engine::test::EngineTest {
 protected:
  std::string Active() { return E().Scenes().ActiveSceneName(); }
  template <class F> bool StepUntil(F done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) + 1 && !done(); ++i) Step();
    return done();
  }
};

TEST_F(YeZiHaiRoadTest, TheWaterShipOnTheShipSelectSailsThroughTheTravelSceneIntoTheCoconutSea) {
  std::vector<std::string> visited;
  E().Scenes().sceneLoaded.Add([&](engine::Scene* s) {
    if (s->Name() != "Loading") visited.push_back(s->Name());
  });
  ASSERT_TRUE(E().Scenes().LoadSceneNow("selectship"));
  engine::Log::SetEnabled(true);
  Step(60);
  SeletMapScript* waterShip = nullptr;
  for (auto* b : engine::FindObjectsOfType<SeletMapScript>())
    if (b->mapName == MgrData::MapName::game3_yezihai) waterShip = b;
  ASSERT_NE(waterShip, nullptr);
  const engine::Vector3 p = waterShip->GetTransform()->Position();
  const engine::Vector2 off = waterShip->m_boxCollider2D->Offset();
  const engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint({p.x + off.x, p.y + off.y, 0});
  engine::Input::InjectTap({s.x, s.y}, 0, 3);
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
