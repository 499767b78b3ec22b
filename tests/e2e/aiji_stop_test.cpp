// The Egypt boat stopping at a stage keeps its hull in sight: from the moment the stage takes it
// over, through the push to the mark and the brake, until the water has calmed, the surface drawn
// in front of the hull never rises over more than its waterline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/ship/DaPaoShipScript.h"
#include "gameplay/water/FloatingObjectQ.h"
#include "gameplay/water/Water.h"
#include "support/EngineTest.h"
#include "worlds/frame/GameStartScript.h"

namespace game {
namespace {

using CarState = Ship::CarState;

// The highest point of the water's drawn surface between world x `left` and `right`.
float DrawnSurfaceTop(const Water& water, float left, float right) {
  const auto& vertices = water.GetComponent<engine::MeshFilter>()->SharedMesh()->Vertices();
  float top = -1e9f;
  for (int i = 0; i < water.NodeCount(); ++i) {
    const engine::Vector3 p = water.GetTransform()->TransformPoint(vertices[2 * static_cast<size_t>(i) + 1]);
    if (p.x >= left && p.x <= right) top = std::max(top, p.y);
  }
  return top;
}

class AiJiStopTest : public engine::test::EngineTest {};

TEST_F(AiJiStopTest, TheHullStaysInSightThroughEveryFrameOfAStop) {
  ASSERT_TRUE(E().Scenes().LoadSceneNow("game2_aiji"));
  engine::Log::SetEnabled(true);
  auto* start = engine::FindObjectOfType<GameStartScript>();
  ASSERT_NE(start, nullptr);
  auto* ship = dynamic_cast<DaPaoShipScript*>(start->ship.Get());
  ASSERT_NE(ship, nullptr);
  Water* water = engine::FindObjectOfType<Water>();
  ASSERT_NE(water, nullptr);
  engine::Transform* hull = ship->GetTransform()->Find("Hull");
  ASSERT_NE(hull, nullptr);
  auto* hullSprite = hull->GetGameObject()->GetComponent<engine::SpriteRenderer>();
  auto* marker = ship->GetComponent<FloatingObjectQ>();
  ASSERT_TRUE(hullSprite && marker);
  // How deep the hull rests below the still surface.
  const float draft = marker->_Density * marker->_Size.y + marker->_SinikDepth;

  for (int i = 0; i < 12 * 60 && !ship->IsUserControl(); ++i) Step();
  ASSERT_TRUE(ship->IsUserControl()) << "handed over at the start marker";

  float leastFreeboard = 1e9f;
  int worstFrame = -1, frame = 0, taken = -1, braked = -1;
  // Sail right with held taps until the first stage takes the boat; then watch the stop.
  for (; frame < 60 * 60; ++frame) {
    if (ship->IsUserControl() && frame % 50 == 0) {
      const engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint(ship->GetTransform()->Position());
      engine::Input::InjectTap({s.x + 300, 300}, 0, 40);
    }
    Step();
    if (taken < 0 && !ship->IsUserControl()) taken = frame;
    if (taken >= 0 && braked < 0 && ship->GetCarState() == CarState::Brake) braked = frame;
    if (taken >= 0) {
      engine::Bounds drawn;
      ASSERT_TRUE(hullSprite->GetWorldBounds(drawn));
      const float freeboard = drawn.max.y - DrawnSurfaceTop(*water, drawn.min.x, drawn.max.x);
      if (freeboard < leastFreeboard) {
        leastFreeboard = freeboard;
        worstFrame = frame - taken;
      }
      if (braked >= 0 && frame - braked > 5 * 60) break;
    }
  }
  ASSERT_GE(braked, 0) << "the boat never braked at a stage";
  EXPECT_GE(leastFreeboard, draft) << "the surface rose over the hull " << worstFrame << " frames after the stage took the boat (braked after "
                                   << braked - taken << ")";
}

}  // namespace
}  // namespace game
