// The sea-cave scene's wiring that the stages' mends rely on: treasures live outside their stages and
// fly within the stage's removal delay, the prism stage ends only beyond the place the boat comes
// out (behind a wall the boat cannot pass), and the towers of stages 4 and 6 have a scene-bound Death.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "gameplay/beams/BaoShiJieShouScript.h"
#include "gameplay/beams/SanLengJingJieShouScript.h"
#include "gameplay/ship/Ship.h"
#include "gameplay/triggers/TriggerDoSomeThing.h"
#include "support/EngineTest.h"
#include "worlds/dongxue/HaiShangDongXueLeaves.h"
#include "worlds/dongxue/HaiShangDongXueShouJi.h"

namespace game {
namespace {

class DongXueSceneTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(E().Scenes().LoadSceneNow("game6_haishangdongxue"));
  }
  // The receivers whose full event calls `method` on `stage`.
  static int Bound(engine::Component* stage, const std::string& method) {
    int n = 0;
    for (auto* r : engine::FindObjectsOfType<BaoShiJieShouScript>())
      for (const auto& c : r->stageEvent.PersistentCalls()) n += c.target.Get() == stage && c.method == method;
    return n;
  }
};

TEST_F(DongXueSceneTest, EveryTreasureHangsOutsideItsStageAndArrivesBeforeTheStageGoes) {
  const auto treasures = engine::FindObjectsOfType<HaiShangDongXueShouJi>();
  EXPECT_EQ(treasures.size(), 12u);
  for (auto* t : treasures) {
    SCOPED_TRACE(t->GetGameObject()->Name());
    for (engine::Transform* p = t->GetTransform()->Parent(); p; p = p->Parent())
      EXPECT_EQ(p->GetGameObject()->GetComponent<Stage>(), nullptr) << "under the stage " << p->GetGameObject()->Name();
    // The last treasure of a stage is collected 0.6 s after its end; the stage goes at 6 s.
    EXPECT_LE(t->time + 0.6f, HaiShangDongXueStage::kRemoveAfter - 0.2f);
    ASSERT_TRUE(t->go1 && t->parent && t->ship);
    EXPECT_TRUE(t->parent->GetTransform()->IsChildOf(t->ship->GetTransform())) << "it flies into the boat";
  }
}

TEST_F(DongXueSceneTest, ThePrismStageEndsOnlyBeyondTheWallWhereTheBoatComesOut) {
  auto* stage = engine::FindObjectOfType<HaiShangDongXueLeave5>();
  auto* prism = engine::FindObjectOfType<SanLengJingJieShouScript>();
  ASSERT_TRUE(stage && prism && prism->ChuXianPos);
  const float out = prism->ChuXianPos->GetTransform()->Position().x;
  int ends = 0;
  for (auto* t : engine::FindObjectsOfType<TriggerDoSomeThing>())
    for (const auto& c : t->m_event.PersistentCalls())
      if (c.target.Get() == stage && c.method == "EndLeave") {
        ++ends;
        EXPECT_GT(t->GetTransform()->Position().x, out + 2) << "the boat reappears clear of it";
      }
  EXPECT_EQ(ends, 1) << "one trigger ends the prism stage";
  EXPECT_EQ(Bound(stage, "EndLeave"), 0) << "no receiver ends it during the teleport";
  // A solid wall between the prism and the place the boat comes out: only the teleport gets past.
  engine::GameObject* wall = stage->GetTransform()->Find("ShiBi")->GetGameObject();
  auto* box = wall->GetComponent<engine::BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->IsTrigger());
  EXPECT_GT(wall->GetTransform()->Position().x, prism->GetTransform()->Position().x);
  EXPECT_LT(wall->GetTransform()->Position().x, out - 2);
}

TEST_F(DongXueSceneTest, TheTowersOfStagesFourAndSixHaveTheirDeathBoundAndEveryStageItsEnd) {
  EXPECT_EQ(Bound(engine::FindObjectOfType<HaiShangDongXueLeave4>(), "Death"), 1);
  EXPECT_EQ(Bound(engine::FindObjectOfType<HaiShangDongXueLeave6>(), "Death"), 1);
  auto* last = engine::FindObjectOfType<HaiShangDongXueLeave7>();
  for (const char* m : {"RedEnd", "YellowEnd", "BlueEnd"}) EXPECT_EQ(Bound(last, m), 1) << m;
  EXPECT_EQ(Bound(engine::FindObjectOfType<HaiShangDongXueLeave1>(), "EndLeave"), 1);
  EXPECT_EQ(Bound(engine::FindObjectOfType<HaiShangDongXueLeave2>(), "EndLeave"), 1);
  EXPECT_EQ(Bound(engine::FindObjectOfType<HaiShangDongXueLeave3>(), "EndLeave"), 1);
  EXPECT_EQ(Bound(engine::FindObjectOfType<HaiShangDongXueLeave4>(), "EndLeave"), 1);
  EXPECT_EQ(Bound(engine::FindObjectOfType<HaiShangDongXueLeave6>(), "EndLeave"), 1);
  for (auto* t : engine::FindObjectsOfType<HaiShangDongXueTowerStage>()) EXPECT_TRUE(t->moFaTaScript) << t->Name();
}

}  // namespace
}  // namespace game
