// The second water surface: splashes, spreading, water level, buoyancy and the missing material.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "WaterFixture.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;

// The tests drive a Water2D through its public calls and through bodies falling into it, then read
// back its nodes, mesh and trigger. Each node is a spring pulled towards its targetHeight: a
// splash sets velocities at once, and the following steps turn them into heights and move the top
// row of the mesh. SetWaterLevel changes the rest heights immediately, while the surface itself
// needs time to follow. Most tests turn the idle waves off, so that any movement comes from what
// the test did.
class Water2DTest : public WaterFixture {
 protected:
  // The default water, calm: no idle waves.
  Water2D* MakeCalm(int neighbours = 2) {
    return MakeWater2D([&](Water2D& w) {
      w.idleWaveForce = 0;
      w.m_Neighbours = neighbours;
    });
  }
  // World position of node k's top vertex.
  Vector3 TopOf(Water2D* w, int k) {
    // Read from the mesh and not from the nodes, so checks made with it also show that the drawn
    // surface follows the simulation. The top row starts at FirstTopVertex(), after all the bottom
    // vertices.
    auto mesh = w->GetComponent<engine::MeshFilter>()->SharedMesh();
    return w->GetTransform()->TransformPoint(mesh->Vertices()[w->FirstTopVertex() + k]);
  }
};

TEST_F(Water2DTest, BuildMakesTwoRowsOfVertices) {
  Water2D* w = MakeCalm();
  auto mesh = w->GetComponent<engine::MeshFilter>()->SharedMesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->Name(), "WaterMesh");
  // 241 nodes with a bottom and a top vertex each. The 240 gaps between them are quads of two
  // triangles, hence 6 indices per gap below.
  EXPECT_EQ(mesh->Vertices().size(), 482u);
  EXPECT_EQ(mesh->Triangles().size(), 6u * 240);
  EXPECT_EQ(w->FirstTopVertex(), 241);
  // The bottom row comes first, from left to right, so vertex 0 is the lower left corner and 481
  // the upper right one.
  EXPECT_EQ(mesh->Vertices()[0], (Vector3{-27.5f, -5, 0}));
  EXPECT_EQ(mesh->Vertices()[481], (Vector3{27.5f, 5, 0}));
  ASSERT_EQ(w->Nodes().size(), 241u);
  EXPECT_FLOAT_EQ(w->Nodes()[100].targetHeight, 5);
  EXPECT_EQ(w->Nodes()[100].index, 100);
  EXPECT_EQ(w->Nodes()[100].owner.Get(), w);
  EXPECT_NE(GameObject::Find("Splash Container"), nullptr);
}

TEST_F(Water2DTest, SplashPushesTheNodeAndSetsItsNeighboursWithinTheRadius) {
  struct Case {
    const char* what;
    float radius;
    int eachSide;
  };
  // Spacing 55 / 240 = 0.229: radius 2 gives count 8 (7 a side), radius 1 count 4 (3 a side).
  const Case cases[] = {{"an entering body 2 wide", 2, 7}, {"the same body leaving", 1, 3}, {"a point", 0, 0}};
  for (const auto& c : cases) {
    Water2D* w = MakeCalm();
    // The middle node, far enough from both ends for the whole radius to fit on either side.
    const int m = 120;
    // The 0.01 offset is tiny beside the 0.229 spacing, so the splash still belongs to node 120.
    // No step runs before the checks, so the velocities are exactly those the splash set.
    w->Splash(TopOf(w, m) + Vector3{0.01f, 0.2f, 0}, -1, c.radius, false);
    const auto& nodes = w->Nodes();
    EXPECT_FLOAT_EQ(nodes[m].velocity, -1) << c.what;
    for (int k = 1; k <= c.eachSide; ++k) {
      // The push fades with distance: -1 at the centre, then -0.5, -0.333, -0.25 and so on.
      EXPECT_FLOAT_EQ(nodes[m + k].velocity, -1.0f / (k + 1)) << c.what << " +" << k;
      EXPECT_FLOAT_EQ(nodes[m - k].velocity, -1.0f / (k + 1)) << c.what << " -" << k;
    }
    EXPECT_FLOAT_EQ(nodes[m + c.eachSide + 1].velocity, 0) << c.what;
    EXPECT_FLOAT_EQ(nodes[m - c.eachSide - 1].velocity, 0) << c.what;
  }
}

// Twenty hard splashes in one step, side by side: the surface never rises past its crest limit nor
// sinks to the bottom of the mesh, and it calms again.
TEST_F(Water2DTest, ManySplashesAtOnceLeaveABoundedSurface) {
  Water2D* w = MakeCalm();
  for (int i = 0; i < 20; ++i) w->Splash(TopOf(w, 100 + i), -6, 1.2f, false);
  const float bottom = w->GetComponent<engine::MeshFilter>()->SharedMesh()->Vertices()[0].y;
  float highest = -1e9f, lowest = 1e9f;
  for (int frame = 0; frame < 300; ++frame) {
    Step();
    for (const auto& n : w->Nodes()) {
      // Measured from the rest height, while the lowest value is an absolute height; the limits
      // below are written to match.
      highest = std::max(highest, n.height - n.targetHeight);
      lowest = std::min(lowest, n.height);
    }
  }
  EXPECT_LE(highest, w->maxWaveHeight);
  // A trough may go twice as deep as a crest may rise.
  EXPECT_GE(lowest, w->WaterLevel() - 2 * w->maxWaveHeight);
  EXPECT_GT(lowest, bottom);
  float still = 0;
  StepSeconds(20);
  for (const auto& n : w->Nodes()) still = std::max(still, std::fabs(n.height - n.targetHeight));
  EXPECT_LT(still, 0.02f) << "the surface calms";
}

TEST_F(Water2DTest, SplashNearAnEndStaysInsideTheNodes) {
  Water2D* w = MakeCalm();
  // The point lies 3 units left of the first node, so the push lands on node 0. Radius 5 then
  // reaches only to the right, as there are no nodes on the other side.
  w->Splash(TopOf(w, 0) + Vector3{-3, 0, 0}, -1, 5, false);
  EXPECT_FLOAT_EQ(w->Nodes()[0].velocity, -1);
  EXPECT_FLOAT_EQ(w->Nodes()[1].velocity, -0.5f);
}

TEST_F(Water2DTest, WithoutSpreadPassesAWaveStaysWhereItWasMade) {
  struct Case { int neighbours; bool spreads; };
  const Case cases[] = {{0, false}, {2, true}};
  for (const auto& c : cases) {
    Water2D* w = MakeCalm(c.neighbours);
    // With radius 0 only node 100 gets a velocity, so any movement next to it must come from
    // spreading.
    w->Splash(TopOf(w, 100), -1, 0, false);
    StepSeconds(0.5);
    EXPECT_NE(w->Nodes()[100].height, 5) << c.neighbours;
    // An exact comparison is intended: a node that nothing has touched still holds exactly 5.
    EXPECT_EQ(w->Nodes()[99].height != 5, c.spreads) << c.neighbours;
    EXPECT_EQ(w->Nodes()[101].height != 5, c.spreads) << c.neighbours;
  }
}

TEST_F(Water2DTest, SetWaterLevelMovesEveryRestHeightAndTheTrigger) {
  Water2D* w = MakeCalm();
  auto* box = w->GetComponent<engine::BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  w->SetWaterLevel(2);
  for (const auto& n : w->Nodes()) EXPECT_FLOAT_EQ(n.targetHeight, 2);
  // The bed stays at -5, so a surface at 2 gives a height of 7 and a centre at (2 - 5) / 2 = -1.5.
  EXPECT_EQ(box->Size(), (engine::Vector2{55, 7}));
  EXPECT_EQ(box->Offset(), (engine::Vector2{0, -1.5f}));
  // The surface swings to the new level through its springs.
  StepSeconds(0.5);
  // Half a second later the node has left its old height of 5 but is not yet at rest. Only the
  // rest heights and the trigger change at once.
  EXPECT_LT(w->Nodes()[50].height, 4.5f);
  StepSeconds(40);
  for (int k : {0, 50, 120, 240}) EXPECT_NEAR(w->Nodes()[k].height, 2, 0.02f) << k;
  EXPECT_NEAR(TopOf(w, 50).y, 2, 0.02f);
}

TEST_F(Water2DTest, AFloatingBoxSettlesAtTheNewLevelAfterSetWaterLevel) {
  Water2D* w = MakeWater2D([](Water2D& x) {
    x.idleWaveForce = 0;
    x.haveFloatingPhysics = true;
  });
  // Its lower edge starts exactly at the surface, 5.5 - 0.5 = 5.
  engine::Rigidbody2D* box = MakeBox("Box", {3, 5.5f});
  box->GetGameObject()->AddComponent<FloatingObject2DQ>();  // density 0.5
  StepSeconds(2);
  ASSERT_TRUE(w->Floating().Contains(box));
  w->SetWaterLevel(0);
  EXPECT_FLOAT_EQ(w->WaterLevel(), 0);
  // The trigger now ends at y 0; a lift still measured at the old top would throw the box out of
  // it and let it fall back in for ever.
  StepSeconds(30);
  // After the settling time, 300 more steps are sampled. The extremes show whether the box rests
  // or still bobs, which a single reading could not tell.
  float low = 1e9f, high = -1e9f;
  for (int i = 0; i < 300; ++i) {
    Step();
    low = std::min(low, Bottom(box));
    high = std::max(high, Bottom(box));
  }
  EXPECT_TRUE(w->Floating().Contains(box));
  // The level is 0, so the negated lower edge is the depth.
  EXPECT_NEAR(-low, 0.5f, 0.05f) << "resting half under the new level";
  EXPECT_LT(high - low, 0.05f) << "still bobbing";
}

TEST_F(Water2DTest, WithoutMaterialItComplainsAndStaysStill) {
  // Made without MakeWater2D, which would supply a material.
  Water2D* w = MakeConfigured<Water2D>("Water2D", {}, [](Water2D&) {});
  EXPECT_TRUE(log_->Contains("Please add water material"));
  EXPECT_TRUE(w->Nodes().empty());
  // With no nodes to work on, these calls only have to return; there is no result to check.
  w->Splash({0, 0, 0}, -1, 2, true);
  w->SetWaterLevel(1);
  w->Ripple({0, 0, 0}, 1, 1, false);
  StepSeconds(0.2);
}

TEST_F(Water2DTest, ABodyFallingInDipsTheSurfaceAndFloats) {
  Water2D* w = MakeWater2D([](Water2D& x) {
    x.idleWaveForce = 0;
    x.haveFloatingPhysics = true;
  });
  // The lower edge starts 1 unit above the surface, so the box hits the water with some speed.
  engine::Rigidbody2D* box = MakeBox("Box", {3, 6.5f});
  box->GetGameObject()->AddComponent<FloatingObject2DQ>();  // density 0.5
  float lowest = 0;
  const int under = 133;  // x = 3
  for (int i = 0; i < 120; ++i) {
    Step();
    // The strongest downward push is kept, because the node swings back and a reading at the end
    // could miss it.
    lowest = std::min(lowest, w->Nodes()[under].velocity);
  }
  EXPECT_LT(lowest, -0.2f);
  StepSeconds(30);
  EXPECT_TRUE(w->Floating().Contains(box));
  EXPECT_NEAR(5 - Bottom(box), 0.5f, 0.03f);
}

TEST_F(Water2DTest, SplashEmitsParticlesOnlyWhenAsked) {
  GameObject* fx = GameObject::Create("Drops");
  auto* templatePs = fx->AddComponent<engine::ParticleSystem>();
  // The system emits nothing by itself, so every particle counted later comes from a splash.
  templatePs->SetEmissionEnabled(false);
  fx->SetActive(false);
  Water2D* w = MakeWater2D([&](Water2D& x) {
    x.idleWaveForce = 0;
    x.intoWaterSplash = fx;
  });
  engine::ParticleSystem* ps = w->SplashParticles();
  ASSERT_NE(ps, nullptr);
  // Activated by hand, as the template was left inactive.
  ps->GetGameObject()->SetActive(true);
  w->Ripple(TopOf(w, 60), 1, -0.5f, false);
  EXPECT_EQ(ps->ParticleCount(), 0);
  w->Splash(TopOf(w, 60), -0.5f, 1, true);
  // The number of drops is checked as a range from 10 to 19, not as one fixed value.
  EXPECT_GE(ps->ParticleCount(), 10);
  EXPECT_LE(ps->ParticleCount(), 19);
  EXPECT_NEAR(ps->GetTransform()->Position().x, TopOf(w, 60).x, 1e-4f);
}

TEST_F(Water2DTest, SwayingMarkerDriftsItsDepthWithTheGameClock) {
  auto* marker = MakeConfigured<FloatingObject2DQ>("Float", {}, [](FloatingObject2DQ& m) {
    m.m_SinikDepth = 0.3f;
    m.isSway = true;
    m.m_FloatingRange = 0.2f;
    m.m_FloatingSpeed = 0.25f;
  });
  StepSeconds(1);
  // The clock is read instead of assuming exactly 1 second, as the sway follows absolute game
  // time.
  const double t = engine::Time::GameTime();
  // The depth swings between 0.3 and 0.3 - 0.2 = 0.1. At t = 1 the sine is at its peak, so the
  // result is 0.1.
  EXPECT_NEAR(marker->m_SinikDepth, 0.3f - 0.1f * (std::sin(2 * 3.14159265 * 0.25 * t) + 1), 1e-5f);
  // The marker keeps its configured depth apart from the drifting one.
  EXPECT_FLOAT_EQ(marker->RestingDepth(), 0.3f);
}

}  // namespace
}  // namespace game::test
