// The road into the rainforest from the ship select: a tap on the rainforest boat leads through the
// travel scene into "game4_redaiyulin", where the boat drives in and is handed to the player. (The
// win's way back to "selectship" is played by the rainforest bot.)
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
#include "frontend/GuoChangManager.h"
#include "frontend/SeletMapScript.h"
#include "gameplay/ship/PenHuoShipScript.h"
#include "support/EngineTest.h"
#include "worlds/frame/GameStartScript.h"

namespace game {
namespace {

class ReDaiYuLinRoadTest : public engine::test::EngineTest {
 protected:
  std::string Active() { return E().Scenes().ActiveSceneName(); }
  // The condition is asked before each step, so one that already holds costs no frame. Seconds are
  // counted as 60 frames each: 6 seconds allow at most 361 steps. It is asked once more for the
  // result, so it must still hold then.
  template <class F> bool StepUntil(F done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) + 1 && !done(); ++i) Step();
    return done();
  }
  bool Reach(const std::string& scene, double seconds) { return StepUntil([&] { return Active() == scene; }, seconds); }
};

TEST_F(ReDaiYuLinRoadTest, TheRainforestBoatOfTheShipSelectSailsThroughTheTravelSceneIntoTheRainforest) {
  // Checked first, so that a missing scene fails here with its reason and not later as a time-out.
  ASSERT_TRUE(GuoChangManager::SceneInBuild("game4_redaiyulin")) << "the rainforest is packed with the game";
  std::vector<std::string> visited;
  // Added before the first load so that "selectship" is recorded too; "Loading" is skipped to keep
  // the list to the scenes of the road.
  E().Scenes().sceneLoaded.Add([&](engine::Scene* s) {
    if (s->Name() != "Loading") visited.push_back(s->Name());
  });
  ASSERT_TRUE(E().Scenes().LoadSceneNow("selectship"));
  engine::Log::SetEnabled(true);
  Step(90);
  SeletMapScript* boat = nullptr;
  // The boats share one script, so the map name tells them apart.
  for (auto* b : engine::FindObjectsOfType<SeletMapScript>())
    if (b->mapName == MgrData::MapName::game4_redaiyulin) boat = b;
  ASSERT_NE(boat, nullptr);
  // The tap goes to the middle of the boat's collider, which may lie away from the object's
  // position: a boat at (3, 1) with an offset of (0.5, -0.2) is tapped at (3.5, 0.8).
  const engine::Vector3 p = boat->GetTransform()->Position();
  const engine::Vector2 off = boat->m_boxCollider2D->Offset();
  const engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint({p.x + off.x, p.y + off.y, 0});
  engine::Input::InjectTap({s.x, s.y}, 0, 3);
  ASSERT_TRUE(Reach("guochang", 6));
  ASSERT_TRUE(Reach("game4_redaiyulin", 8));
  // The whole list is compared, so a detour or a scene loaded twice fails as well as a wrong
  // order.
  EXPECT_EQ(visited, (std::vector<std::string>{"selectship", "guochang", "game4_redaiyulin"}));
  auto* start = engine::FindObjectOfType<GameStartScript>();
  ASSERT_NE(start, nullptr);
  // The cast gives null for another kind of boat, so the next check also proves which boat this
  // world starts with.
  auto* ship = dynamic_cast<PenHuoShipScript*>(start->ship.Get());
  ASSERT_NE(ship, nullptr) << "the rainforest's boat";
  EXPECT_TRUE(StepUntil([&] { return ship->IsUserControl(); }, 12)) << "it drives in and is handed over";
  for (const auto& line : log_->Lines()) EXPECT_NE(line.type, engine::LogType::Error) << line.message;
}

}  // namespace
}  // namespace game
