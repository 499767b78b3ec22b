#include <gtest/gtest.h>

#include "core/SceneObjectPool.h"
#include "engine/core/Engine.h"
#include "support/EngineTest.h"

namespace game {
namespace {

// Every pooled template of the game, spawned where the worlds are linked: the worlds' own shells carry
// world scripts, the others the gameplay library's (tests/gameplay spawns those without the worlds).
class PooledTemplatesTest : public engine::test::EngineTest {
 protected:
  void Configure(engine::EngineOptions& o) override { o.assetRoots = {BOAT_SOURCE_ASSETS, BOAT_BUILD_ASSETS}; }
  void SetUp() override {
    EngineTest::SetUp();
    SceneObjectPool::ClearInstance();
  }
  void TearDown() override {
    SceneObjectPool::ClearInstance();
    EngineTest::TearDown();
  }
};

TEST_F(PooledTemplatesTest, EveryPooledTemplateOfTheGameSpawnsWithoutAnError) {
  for (const char* name : {"paodan", "huodan", "boom", "boom_huodan", "diancidan", "paodan_zhangyu", "boom_zhangyu", "feiniao",
                           "boom_feiniao", "lizidiaoluo", "lizi", "paopao", "boom_fire", "pandan_fire", "fire"}) {
    log_->Clear();
    engine::GameObject* go = SceneObjectPool::Instance().Spawn(name);
    ASSERT_NE(go, nullptr) << name;
    EXPECT_EQ(go->Name(), name);
    EXPECT_EQ(log_->Count(engine::LogType::Error), 0u) << name;
  }
  Step(2);
}

}  // namespace
}  // namespace game
