// The water test scene plays: the boxes come to rest at the depths their densities give, and the
// current carries the skiff along with its bow wave.
#include <gtest/gtest.h>

#include <cmath>

#include "WaterFixture.h"

namespace game::test {
namespace {

class WaterSceneTest : public WaterFixture {};

TEST_F(WaterSceneTest, BoxesFloatAtTheirDepthsAndTheSkiffDrifts) {
  ASSERT_TRUE(E().Scenes().LoadSceneNow("water_test"));
  Water* water = engine::FindObjectOfType<Water>();
  ASSERT_NE(water, nullptr);
  ASSERT_TRUE(water->IsBuilt());
  EXPECT_NEAR(water->SurfaceLevel(), 0, 1e-5f);
  StepSeconds(12);
  EXPECT_EQ(water->Floating().Count(), 4u);
  struct Expect { const char* name; float low, high; };
  // Centre = surface - density * height + height / 2 (minus the sway of the middle box).
  const Expect boxes[] = {{"Light Crate", 0.28f - 0.1f, 0.28f + 0.1f},
                          {"Middle Box", -0.1f - 0.15f - 0.1f, -0.1f + 0.1f},
                          {"Heavy Crate", -0.48f - 0.1f, -0.48f + 0.1f}};
  for (const auto& b : boxes) {
    engine::GameObject* go = engine::GameObject::Find(b.name);
    ASSERT_NE(go, nullptr) << b.name;
    const float y = go->GetTransform()->Position().y;
    EXPECT_GE(y, b.low) << b.name;
    EXPECT_LE(y, b.high) << b.name;
  }
  engine::GameObject* skiff = engine::GameObject::Find("Skiff");
  ASSERT_NE(skiff, nullptr);
  EXPECT_GT(skiff->GetTransform()->Position().x, -8);
  EXPECT_EQ(log_->Count(engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace game::test
