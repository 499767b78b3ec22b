// The boat scene played the same way twice ends in the same poses, bit for bit, and those poses match
// a stored hash. A change in the physics (solver, contact order, water forces, the boat) shows here.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineTest.h"

namespace game {
namespace {

// The hash of every body's pose after the run below. When a change to physics or to the boat scene is
// meant to move things, run this test and paste the value it prints as the new hash.
constexpr uint64_t kBoatPoseHash = 0xf1b7b2d0aec538c3;

class DeterminismTest : public engine::test::EngineTest {
 protected:
  // Loads the boat scene, lets it settle, sails right with a held tap and coasts; then hashes the
  // name, position and angle of every body and the world position of every collider's object (by
  // type, then creation order, which is the scene's order).
  uint64_t Run() {
    Restart();
    EXPECT_TRUE(E().Scenes().LoadSceneNow("boat_test"));
    engine::Log::SetEnabled(true);
    Step(90);
    engine::Input::InjectTap({900, 300}, 0, 60);
    Step(210);
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    auto mix = [&h](uint64_t v) {
      for (int i = 0; i < 8; ++i) {
        h ^= (v >> (8 * i)) & 0xFF;
        h *= 1099511628211ull;
      }
    };
    bodies_ = 0;
    for (engine::Rigidbody2D* rb : E().FindAll<engine::Rigidbody2D>(true)) {
      for (char c : rb->GetGameObject()->Name()) mix(static_cast<unsigned char>(c));
      engine::Vector2 p = rb->Position();
      mix(std::bit_cast<uint32_t>(p.x));
      mix(std::bit_cast<uint32_t>(p.y));
      mix(std::bit_cast<uint32_t>(rb->Rotation()));
      ++bodies_;
    }
    shapes_ = 0;
    for (engine::Collider2D* c : E().FindAll<engine::Collider2D>(true)) {
      engine::Vector3 p = c->GetTransform()->Position();
      mix(std::bit_cast<uint32_t>(p.x));
      mix(std::bit_cast<uint32_t>(p.y));
      ++shapes_;
    }
    return h;
  }
  int bodies_ = 0;
  int shapes_ = 0;
};

TEST_F(DeterminismTest, TheBoatSceneEndsInTheSamePosesEveryRun) {
  uint64_t first = Run();
  ASSERT_GT(bodies_, 0) << "the boat scene has bodies to compare";
  ASSERT_GT(shapes_, 2);
  uint64_t second = Run();
  EXPECT_EQ(first, second) << "two runs of one scene differ";
  char text[32];
  std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(first));
  EXPECT_EQ(first, kBoatPoseHash) << "poses changed; if that is meant, set kBoatPoseHash to " << text;
}

}  // namespace
}  // namespace game
