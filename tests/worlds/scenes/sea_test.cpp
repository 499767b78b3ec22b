// Every world's sea stays a sea when many things fall in at once: twenty bodies dropped together
// ahead of the boat never push a surface node to the bed or above the boat's freeboard, and the
// drawn sea keeps covering its bed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "WorldScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/ship/Ship.h"
#include "gameplay/water/Water.h"
#include "gameplay/water/Water2D.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::Vector3;

class WorldSeaTest : public engine::test::EngineTest {
 protected:
  struct Worst {
    float highest = -1e9f;  // above the rest height
    float nearestBed = 1e9f;  // surface over the bed
    float drawnOverBottom = 1e9f;  // drawn surface over the drawn bottom
  };

  // Every node of a spring water, in world units.
  static void Measure(const Water& w, Worst& worst) {
    const engine::Transform* t = w.GetTransform();
    const auto* filter = w.GetComponent<engine::MeshFilter>();
    const auto& drawn = filter->SharedMesh()->Vertices();
    for (int i = 0; i < w.NodeCount(); ++i) {
      const float y = t->TransformPoint({w._NodeXs[i], w._NodeYs[i], 0}).y;
      const float rest = t->TransformPoint({w._NodeXs[i], w._Tops[i], 0}).y;
      const float bed = t->TransformPoint({w._NodeXs[i], w._Bottoms[i], 0}).y;
      worst.highest = std::max(worst.highest, y - rest);
      worst.nearestBed = std::min(worst.nearestBed, y - bed);
      worst.drawnOverBottom = std::min(worst.drawnOverBottom, drawn[2 * static_cast<size_t>(i) + 1].y - drawn[2 * static_cast<size_t>(i)].y);
    }
  }
  static void Measure(const Water2D& w, Worst& worst) {
    const engine::Transform* t = w.GetTransform();
    const auto& drawn = w.GetComponent<engine::MeshFilter>()->SharedMesh()->Vertices();
    const int h0 = w.FirstTopVertex();
    for (size_t i = 0; i < w.Nodes().size() && static_cast<int>(i) < h0; ++i) {
      const auto& node = w.Nodes()[i];
      const float scale = t->LossyScale().y;
      worst.highest = std::max(worst.highest, (node.height - node.targetHeight) * scale);
      worst.nearestBed = std::min(worst.nearestBed, (node.height - drawn[i].y) * scale);
      worst.drawnOverBottom = std::min(worst.drawnOverBottom, drawn[h0 + i].y - drawn[i].y);
    }
  }
};

TEST_F(WorldSeaTest, TwentyBodiesFallingInAtOnceLeaveAPlausibleSurface) {
  const auto scenes = test::WorldSceneNames();
  ASSERT_FALSE(scenes.empty()) << "no world scene found";
  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene);
    Restart();
    ASSERT_TRUE(E().Scenes().LoadSceneNow(scene));
    auto* ship = engine::FindObjectOfType<Ship>();
    ASSERT_NE(ship, nullptr);
    engine::Transform* hull = ship->GetTransform()->Find("Hull");
    ASSERT_NE(hull, nullptr) << "the boat has no Hull";
    auto* hullSprite = hull->GetGameObject()->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(hullSprite, nullptr);
    const auto waters = engine::FindObjectsOfType<Water>();
    const auto waters2d = engine::FindObjectsOfType<Water2D>();
    ASSERT_FALSE(waters.empty() && waters2d.empty()) << "no water";
    // Past the splash triggers' first second, the boat floating still.
    StepSeconds(2);
    engine::Bounds hullBounds;
    ASSERT_TRUE(hullSprite->GetWorldBounds(hullBounds));
    float still = -1e9f;
    for (Water* w : waters) still = std::max(still, w->SurfaceLevel());
    for (Water2D* w : waters2d) still = std::max(still, w->GetTransform()->TransformPoint({0, w->WaterLevel(), 0}).y);
    const float freeboard = hullBounds.max.y - still;
    ASSERT_GT(freeboard, 0.2f) << "the boat floats with its hull above the water";

    // Twenty stones and statues at once, ahead of the boat and falling fast.
    const Vector3 boat = ship->GetTransform()->Position();
    for (int i = 0; i < 20; ++i) {
      engine::GameObject* go = engine::GameObject::Create("Stone" + std::to_string(i));
      go->SetTag("DiaoXiang");
      go->GetTransform()->SetPosition({boat.x + 3.5f + 0.4f * static_cast<float>(i), still + 2.5f + 0.1f * static_cast<float>(i % 3), 0});
      auto* body = go->AddComponent<engine::Rigidbody2D>();
      go->AddComponent<engine::BoxCollider2D>()->SetSize({0.35f, 0.35f});
      body->SetMass(8);
      body->SetVelocity({0, -12});
    }
    Worst worst;
    for (int frame = 0; frame < 6 * 60; ++frame) {
      Step();
      for (Water* w : waters) Measure(*w, worst);
      for (Water2D* w : waters2d) Measure(*w, worst);
    }
    EXPECT_LT(worst.highest, freeboard) << "a mound rose over the boat's freeboard of " << freeboard;
    EXPECT_GT(worst.nearestBed, 0.0f) << "the surface reached the bed";
    EXPECT_GT(worst.drawnOverBottom, 0.0f) << "the drawn sea opened down to its bottom";
    EXPECT_GT(worst.highest, 0.02f) << "the bodies made no splash at all";
  }
}

}  // namespace
}  // namespace game
