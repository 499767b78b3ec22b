// The way into the seabed: on the ship select a tap on the seabed boat leads through the travel
// scene into "game5_haidishijie", which starts with the boat driving in.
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
#include "gameplay/ship/DianCiPaoShipScript.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class HaiDiRoadTest : public engine::test::EngineTest {
 protected:
  std::string Active() { return E().Scenes().ActiveSceneName(); }
  template <class F> bool StepUntil(F done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) + 1 && !done(); ++i) Step();
    return done();
  }
};

TEST_F(HaiDiRoadTest, TheSeabedBoatOnTheShipSelectSailsThroughTheTravelSceneIntoTheSeabed) {
  std::vector<std::string> visited;
  E().Scenes().sceneLoaded.Add([&](engine::Scene* s) {
    if (s->Name() != "Loading") visited.push_back(s->Name());
  });
  ASSERT_TRUE(E().Scenes().LoadSceneNow("selectship"));
  engine::Log::SetEnabled(true);
  Step(60);
  SeletMapScript* seabed = nullptr;
  for (auto* b : engine::FindObjectsOfType<SeletMapScript>())
    if (b->mapName == MgrData::MapName::game5_haidishijie) seabed = b;
  ASSERT_NE(seabed, nullptr);
  const engine::Vector3 p = seabed->GetTransform()->Position();
  const engine::Vector2 off = seabed->m_boxCollider2D->Offset();
  const engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint({p.x + off.x, p.y + off.y, 0});
  engine::Input::InjectTap({s.x, s.y}, 0, 3);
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
