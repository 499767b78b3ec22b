// Spring-surface water: building, the camera window, idle waves, splashes, ripples and buoyancy.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "WaterFixture.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/water/WaterDetector.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

int CountChildren(GameObject* go, const std::string& name) {
  int n = 0;
  for (Transform* t : go->GetTransform()->Children()) n += t->GetGameObject()->Name() == name;
  return n;
}

bool SurfaceIsFlat(const Water& w) {
  for (size_t i = 0; i < w._NodeYs.size(); ++i)
    if (std::fabs(w._NodeYs[i] - w._Tops[i]) > 1e-6f) return false;
  return true;
}

class WaterTest : public WaterFixture {};

TEST_F(WaterTest, TooFewSegmentsAreRefusedWithAClearMessage) {
  struct Case { int edges; bool built; };
  const Case cases[] = {{0, false}, {5, false}, {10, false}, {11, true}, {12, true}};
  for (const auto& c : cases) {
    log_->Clear();
    Water* w = MakeWater([&](Water& x) {
      x._EdgeCount = c.edges;
      x._Size = {10, 4};
    });
    EXPECT_EQ(w->IsBuilt(), c.built) << c.edges;
    EXPECT_EQ(log_->Contains("needs at least 11 segments"), !c.built) << c.edges;
    EXPECT_EQ(CountChildren(w->GetGameObject(), "Trigger"), c.built ? 1 : 0) << c.edges;
    // An unbuilt water takes splashes and steps without harm.
    w->Splash(0, {0, -20});
    w->Ripple({0, 0, 0}, 1, -1, false);
    Step(3);
  }
}

TEST_F(WaterTest, BuildLaysOutNodesMeshTriggerAndDetectors) {
  Water* w = MakeWater([](Water& x) {
    x._EdgeCount = 20;
    x._Size = {10, 4};
  });
  ASSERT_TRUE(w->IsBuilt());
  ASSERT_EQ(w->NodeCount(), 21);
  EXPECT_FLOAT_EQ(w->_NodeXs[0], -5);
  EXPECT_FLOAT_EQ(w->_NodeXs[7], -1.5f);
  EXPECT_FLOAT_EQ(w->_NodeXs[20], 5);
  auto* box = w->GetComponent<engine::BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->IsTrigger());
  EXPECT_EQ(box->Size(), (Vector2{10, 4}));
  EXPECT_TRUE(w->GetComponent<engine::PolygonCollider2D>()->IsTrigger());

  auto mesh = w->GetComponent<engine::MeshFilter>()->SharedMesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->Name(), "WaterMesh");
  EXPECT_EQ(mesh->Vertices().size(), 42u);
  EXPECT_EQ(mesh->Triangles().size(), 6u * 20);
  EXPECT_EQ(mesh->Vertices()[2], (Vector3{-4.5f, -2, 0}));
  EXPECT_EQ(mesh->Vertices()[3], (Vector3{-4.5f, 2, 0}));

  // One trigger band under the whole surface, one unit deep, however many segments there are.
  ASSERT_EQ(CountChildren(w->GetGameObject(), "Trigger"), 1);
  Transform* band = w->GetTransform()->GetChild(0);
  EXPECT_EQ(band->LocalPosition(), (Vector3{0, 0, 0}));
  auto* bandBox = band->GetGameObject()->GetComponent<engine::BoxCollider2D>();
  ASSERT_NE(bandBox, nullptr);
  EXPECT_TRUE(bandBox->IsTrigger());
  EXPECT_EQ(bandBox->Size(), (Vector2{10, 1}));
  EXPECT_EQ(bandBox->Offset(), (Vector2{0, 1.5f}));
  auto* detector = band->GetGameObject()->GetComponent<WaterDetector>();
  ASSERT_NE(detector, nullptr);
  EXPECT_EQ(detector->GetWater(), w);

  // Building again replaces the band instead of adding another.
  ASSERT_TRUE(w->Build());
  EXPECT_EQ(CountChildren(w->GetGameObject(), "Trigger"), 1);
}

TEST_F(WaterTest, ShapesSetTopsAndBottoms) {
  struct Case {
    WaterShape shape;
    float bottom0, bottomMid, bottomLast, top0, topMid;
  };
  // w = 10, h = 4, E = 20: node 10 is the middle.
  const Case cases[] = {
      {WaterShape::Rectangle, -2, -2, -2, 2, 2},
      {WaterShape::BottomEllipse, 2, -2, 2, 2, 2},
      {WaterShape::RightHalfBottomEllipse, -2, 2 - std::sqrt(12.0f), 2, 2, 2},
      {WaterShape::LeftHalfBottomEllipse, 2, 2 - std::sqrt(12.0f), -2, 2, 2},
      {WaterShape::TopEllipse, -2, -2, -2, -2, 2},
  };
  for (const auto& c : cases) {
    Water* w = MakeWater([&](Water& x) {
      x._EdgeCount = 20;
      x._Size = {10, 4};
      x._Shape = c.shape;
    });
    const int s = static_cast<int>(c.shape);
    EXPECT_NEAR(w->_Bottoms[0], c.bottom0, 1e-4f) << s;
    EXPECT_NEAR(w->_Bottoms[10], c.bottomMid, 1e-4f) << s;
    EXPECT_NEAR(w->_Bottoms[20], c.bottomLast, 1e-4f) << s;
    EXPECT_NEAR(w->_Tops[0], c.top0, 1e-4f) << s;
    EXPECT_NEAR(w->_Tops[10], c.topMid, 1e-4f) << s;
    for (float y : w->_NodeYs) EXPECT_FALSE(std::isnan(y)) << s;
    if (c.shape == WaterShape::TopEllipse) {
      auto* polygon = w->GetComponent<engine::PolygonCollider2D>();
      EXPECT_EQ(polygon->PointCount(), 21);
      EXPECT_EQ(w->_ColliderPoints.size(), 21u);
    }
  }
}

TEST_F(WaterTest, BuiltSurfaceCarriesIdleWavesOnlyWithTenNodesPerWave) {
  struct Case { int edges; bool waves; };
  // 3 waves: 30 nodes are enough, 29 are not.
  const Case cases[] = {{29, true}, {28, false}};
  for (const auto& c : cases) {
    Water* w = MakeWater([&](Water& x) {
      x._EdgeCount = c.edges;
      x._Size = {10, 4};
      x._IdleWaveNum = 3;
      x._IdleWaveForce = 0.01f;
      x._IdleWavesSpeed = 50;
    });
    EXPECT_EQ(!SurfaceIsFlat(*w), c.waves) << c.edges + 1 << " nodes";
    Step(30);
    EXPECT_EQ(!SurfaceIsFlat(*w), c.waves) << c.edges + 1 << " nodes after play";
  }
}

TEST_F(WaterTest, SplashChangesTheNearestNodesVelocity) {
  struct Case {
    const char* what;
    float localX;
    Vector2 velocity;
    int node;
    float delta;
  };
  // E = 20 over 10 units: nodes every 0.5 from -5.
  const Case cases[] = {
      {"falling in fast", 0.26f, {0, -20}, 11, -1.2f},
      {"at the left end", -5, {0, -10}, 0, -0.8f},
      {"at the right end", 5, {0, 10}, 20, 0.8f},
      {"left of the water", -5.01f, {0, -20}, -1, 0},
      {"right of the water", 5.5f, {0, -20}, -1, 0},
  };
  for (const auto& c : cases) {
    Water* w = MakeWater([](Water& x) {
      x._EdgeCount = 20;
      x._Size = {10, 4};
    });
    w->Splash(c.localX, c.velocity);
    for (int i = 0; i < w->NodeCount(); ++i) EXPECT_FLOAT_EQ(w->_Velocities[i], i == c.node ? c.delta : 0.0f) << c.what << ", node " << i;
  }
}

TEST_F(WaterTest, AnimationModeMakesNoSplashNoRippleNoBuoyancyButWaves) {
  MakeMainCamera();
  Water* w = MakeWater([](Water& x) {
    x._Type = WaterMode::Animation;
    x._EdgeCount = 40;
    x._Size = {20, 6};
    x._IdleWaveNum = 2;
    x._IdleWaveForce = 0.01f;
    x._IdleWavesSpeed = 40;
  });
  EXPECT_EQ(CountChildren(w->GetGameObject(), "Trigger"), 0);
  auto velocitiesBefore = w->_Velocities;
  w->Splash(0, {0, -20});
  w->Ripple({0, 3, 0}, 2, -1, false);
  EXPECT_EQ(w->_Velocities, velocitiesBefore);
  engine::Rigidbody2D* box = MakeFloatingBox("Box", {2, 2}, 0.5f);
  auto heightsBefore = w->_NodeYs;
  StepSeconds(2);
  EXPECT_NE(w->_NodeYs, heightsBefore);
  EXPECT_LT(box->GetTransform()->Position().y, -10) << "the box sinks straight through";
}

TEST_F(WaterTest, CameraBeyondHalfAWindowFreezesTheSurfaceButKeepsSplashes) {
  // 401 nodes over 40 units: window limits at -30 and 30.
  engine::Camera* cam = MakeMainCamera(31);
  Water* w = MakeWater([](Water& x) {
    x._EdgeCount = 400;
    x._Size = {40, 4};
  });
  Step(2);
  EXPECT_EQ(w->ActiveNodes(), (WaterMath::NodeWindow{0, 0}));
  w->Splash(0, {0, -20});
  EXPECT_FLOAT_EQ(w->_Velocities[200], -1.2f);
  Step(10);
  EXPECT_FLOAT_EQ(w->_Velocities[200], -1.2f);
  EXPECT_FLOAT_EQ(w->_NodeYs[200], 2);

  cam->GetTransform()->SetPosition({0, 0, -14});
  Step(3);
  EXPECT_EQ(w->ActiveNodes(), (WaterMath::NodeWindow{100, 300}));
  EXPECT_LT(w->_NodeYs[200], 2);
}

// Each step rewrites only the window's stretch of the mesh; what is drawn must still be the surface
// everywhere, the crest band's too.
TEST_F(WaterTest, TheDrawnMeshFollowsTheSurfaceAsTheWindowMoves) {
  engine::Camera* cam = MakeMainCamera(-10);
  // 401 nodes over 40 units, a window of 100 nodes (10 units).
  Water* w = MakeWater([](Water& x) {
    x._EdgeCount = 400;
    x._Size = {40, 4};
    x._MaxActiveNodes = 100;
    x._IdleWaveNum = 4;
    x._IdleWaveForce = 0.02f;
    x._IdleWavesSpeed = 30;
    x.crestWidth = 0.2f;
  });
  auto mesh = w->GetComponent<engine::MeshFilter>()->SharedMesh();
  ASSERT_EQ(mesh->Vertices().size(), 4u * 401);
  for (float x : {-10.0f, -4.0f, 3.5f, 12.0f}) {
    cam->GetTransform()->SetPosition({x, 0, -14});
    w->Splash(x, {0, -20});
    Step(20);
    const auto& drawn = mesh->Vertices();
    for (int i = 0; i < w->NodeCount(); ++i) {
      const Vector3 surface = w->_Vertices[2 * static_cast<size_t>(i) + 1];
      ASSERT_EQ(drawn[2 * static_cast<size_t>(i)], w->_Vertices[2 * static_cast<size_t>(i)]) << "camera " << x << ", node " << i;
      ASSERT_EQ(drawn[2 * static_cast<size_t>(i) + 1], surface) << "camera " << x << ", node " << i;
      ASSERT_EQ(drawn[802 + 2 * static_cast<size_t>(i)], (Vector3{surface.x, surface.y - 0.2f, 0})) << "crest, node " << i;
      ASSERT_EQ(drawn[803 + 2 * static_cast<size_t>(i)], surface) << "crest, node " << i;
    }
    float top = -1e9f;
    for (const Vector3& v : drawn) top = std::max(top, v.y);
    EXPECT_EQ(mesh->GetBounds().max.y, top) << "the bounds follow the rewritten stretches";
  }
}

TEST_F(WaterTest, RippleSetsTheNeighboursWithinItsWidth) {
  Water* w = MakeWater([](Water& x) {
    x._EdgeCount = 20;
    x._Size = {10, 4};
  });
  // Node 10 is at world x 3 (the water is moved 3 right); width 1.2 covers two nodes each side.
  w->GetTransform()->SetPosition({3, 0, 0});
  w->Ripple({3.1f, 2, 0}, 1.2f, -0.3f, false);
  EXPECT_FLOAT_EQ(w->_Velocities[10], -0.3f);
  EXPECT_FLOAT_EQ(w->_Velocities[9], -0.15f);
  EXPECT_FLOAT_EQ(w->_Velocities[11], -0.15f);
  EXPECT_FLOAT_EQ(w->_Velocities[8], 0);
  EXPECT_FLOAT_EQ(w->_Velocities[12], 0);
  // Made again, the centre adds up but the neighbours are set.
  w->Ripple({3.1f, 2, 0}, 1.2f, -0.3f, false);
  EXPECT_FLOAT_EQ(w->_Velocities[10], -0.6f);
  EXPECT_FLOAT_EQ(w->_Velocities[9], -0.15f);
}

TEST_F(WaterTest, SplashEffectCarriesTheSplashValuesAndGoesAway) {
  GameObject* fxTemplate = GameObject::Create("Splash FX");
  fxTemplate->AddComponent<engine::ParticleSystem>();
  fxTemplate->SetActive(false);
  Water* w = MakeWater([&](Water& x) {
    x._EdgeCount = 20;
    x._Size = {10, 4};
    x._Splash = fxTemplate;
    x._SplashRate = 1.1f;  // always
    x._SplashColor = engine::Color(0.2f, 0.4f, 1, 1);
  });
  w->Splash(0, {0, -20});
  GameObject* fx = nullptr;
  for (Transform* t : w->GetTransform()->Children())
    if (t->GetGameObject()->Name() != "Trigger") fx = t->GetGameObject();
  ASSERT_NE(fx, nullptr);
  auto* ps = fx->GetComponent<engine::ParticleSystem>();
  ASSERT_NE(ps, nullptr);
  EXPECT_FLOAT_EQ(ps->StartLifetime().min, 6.5f);
  EXPECT_FLOAT_EQ(ps->StartSpeed().min, std::pow(1.5f * 2.5f + 1, 2.0f) + 5);
  EXPECT_EQ(ps->StartColor().min, (engine::Color{0.2f, 0.4f, 1, 1}));
  EXPECT_NEAR(fx->GetTransform()->Position().y, 1.5f, 1e-4f);
  engine::Ref<GameObject> alive(fx);
  StepSeconds(6.6);
  EXPECT_FALSE(alive);
}

class FloatingTest : public WaterFixture, public ::testing::WithParamInterface<std::pair<float, float>> {};

// The still surface is at y = 3. A box of height 1 settles where its submerged share equals its
// density, plus the sink depth.
TEST_P(FloatingTest, ABoxSettlesAtTheDepthItsDensityGives) {
  const auto [density, sink] = GetParam();
  Water* w = MakeWater([](Water& x) {
    x._EdgeCount = 40;
    x._Size = {20, 6};
  });
  engine::Rigidbody2D* box = MakeFloatingBox("Box", {4, 4.5f}, density, sink);
  StepSeconds(30);
  EXPECT_TRUE(w->Floating().Contains(box));
  EXPECT_NEAR(3 - Bottom(box), density + sink, 0.03f) << "density " << density << ", sink " << sink;
  EXPECT_NEAR(box->Velocity().y, 0, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Densities, FloatingTest,
                         ::testing::Values(std::pair{0.3f, 0.0f}, std::pair{0.5f, 0.0f}, std::pair{0.8f, 0.0f}, std::pair{0.5f, 0.2f}));

// A drawn pose a step behind the simulation must not feed the bobbing: a lightly damped body whose
// lift came from its interpolated transform would bob higher and higher.
TEST_F(WaterTest, AnInterpolatedBodyFloatsOnItsSimulatedPoseAndSettles) {
  struct Case { const char* water; bool second; };
  for (const Case c : {Case{"Water", false}, Case{"Water2D", true}}) {
    Restart();
    engine::Rigidbody2D* box = nullptr;
    float surface = 0;
    if (c.second) {
      MakeWater2D([](Water2D& x) {
        x.idleWaveForce = 0;
        x.haveFloatingPhysics = true;
        x.m_DragFactor = 0.2f;
      });
      surface = 5;
      box = MakeBox("Box", {3, 5.3f});
      box->GetGameObject()->AddComponent<FloatingObject2DQ>()->m_Density = 0.25f;
    } else {
      MakeWater([](Water& x) {
        x._EdgeCount = 40;
        x._Size = {20, 6};
        x._Drag = 0.2f;
      });
      surface = 3;
      box = MakeFloatingBox("Box", {4, 3.3f}, 0.25f);
    }
    box->SetInterpolation(engine::RigidbodyInterpolation2D::Interpolate);
    StepSeconds(40);
    float fastest = 0;
    for (int i = 0; i < 120; ++i) {
      Step();
      fastest = std::max(fastest, std::fabs(box->Velocity().y));
    }
    EXPECT_LT(fastest, 0.05f) << c.water;
    EXPECT_NEAR(surface - Bottom(box), 0.25f, 0.03f) << c.water;
  }
}

TEST_F(WaterTest, ABodyWithTwoCollidersKeepsFloatingWhenOneLeaves) {
  Water* w = MakeWater([](Water& x) {
    x._EdgeCount = 40;
    x._Size = {20, 6};
  });
  engine::Rigidbody2D* box = MakeFloatingBox("Box", {4, 4.5f}, 0.5f);
  // A second half-size collider on the same body.
  auto* second = box->GetGameObject()->AddComponent<engine::BoxCollider2D>();
  second->SetSize({0.5f, 0.5f});
  StepSeconds(20);
  ASSERT_TRUE(w->Floating().Contains(box));
  EXPECT_EQ(w->Floating().Overlaps(box), 2);

  second->SetEnabled(false);
  Step();
  EXPECT_TRUE(w->Floating().Contains(box)) << "one collider leaving must not take the buoyancy away";
  StepSeconds(5);
  EXPECT_NEAR(3 - Bottom(box), 0.5f, 0.03f);

  // Destroying the body drops it from the list.
  engine::Destroy(box->GetGameObject());
  Step(2);
  EXPECT_EQ(w->Floating().Count(), 0u);
}

TEST_F(WaterTest, AFloatingMarkerWithoutABodyIsReportedOnceAndIgnored) {
  // A kinematic water meets static colliders, so a marker without a body can reach its trigger.
  Water* w = MakeConfigured<Water>("Water", {}, [](Water& x) {
    x._EdgeCount = 40;
    x._Size = {20, 6};
    x.GetGameObject()->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  });
  for (const char* name : {"Crate A", "Crate B"}) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetPosition({2, 2, 0});
    go->AddComponent<engine::BoxCollider2D>();
    go->AddComponent<FloatingObjectQ>();
  }
  Step(4);
  EXPECT_EQ(w->Floating().Count(), 0u);
  size_t warnings = 0;
  for (const auto& line : log_->Lines()) warnings += line.message.find("cannot float") != std::string::npos;
  EXPECT_EQ(warnings, 1u);
}

// The detector band tells which segments a body comes into and leaves. With the camera far away the
// surface stands still and only the splashes change the nodes' velocities, so they add up exactly:
// a body moving sideways at 2.5 gives every splash |vx| * 0.1 * 0.2 = 0.05.
TEST_F(WaterTest, ABodySailingThroughTheBandSplashesEachSegmentAsItComesInAndLeaves) {
  MakeMainCamera(1000);
  // 40 segments of 0.5 from x -10; the band reaches from y 2 to the still surface at 3.
  Water* w = MakeWater([](Water& x) {
    x._EdgeCount = 40;
    x._Size = {20, 6};
  });
  auto* detector = w->GetComponentInChildren<WaterDetector>();
  ASSERT_NE(detector, nullptr);
  engine::Rigidbody2D* boat = MakeBox("Boat", {-12, 2.6f});  // 1 x 1: from y 2.1 to 3.1
  boat->SetGravityScale(0);
  boat->SetVelocity({2.5f, 0});
  auto* hull = boat->GetComponent<engine::BoxCollider2D>();
  auto splashes = [&] {
    float sum = 0;
    for (float v : w->_Velocities) sum += v;
    return sum / 0.05f;
  };
  struct Checkpoint { float x; std::vector<int> segments; int splashes; };
  // The box spans x - 0.5 to x + 0.5: at 0.1 it is over segments 19 to 21 (-0.5 to 1), having come
  // into 22 segments and left 19.
  const Checkpoint checkpoints[] = {
      {-10.4f, {0}, 1},
      {-8.75f, {1, 2, 3}, 4 + 1},
      {0.1f, {19, 20, 21}, 22 + 19},
      {9.9f, {38, 39}, 40 + 38},
      {11.0f, {}, 80},
  };
  for (const auto& c : checkpoints) {
    while (boat->GetTransform()->Position().x < c.x) Step();
    EXPECT_EQ(detector->SegmentsOf(hull), c.segments) << "at x " << c.x;
    EXPECT_NEAR(splashes(), static_cast<float>(c.splashes), 1e-3f) << "at x " << c.x;
  }
  EXPECT_EQ(detector->TrackedCount(), 0u);
}

TEST_F(WaterTest, TheBandFollowsARoundTopAndTurnedShapes) {
  MakeMainCamera(1000);
  // A top-ellipse water 20 wide and 6 high: the rest height is -3 at the ends and 3 in the middle
  // (-1.13 at node 1, -0.39 at node 2); segment e's stretch of the band lies one unit under node e's.
  Water* w = MakeWater([](Water& x) {
    x._EdgeCount = 40;
    x._Size = {20, 6};
    x._Shape = WaterShape::TopEllipse;
  });
  auto* detector = w->GetComponentInChildren<WaterDetector>();
  ASSERT_NE(detector, nullptr);
  struct Case { const char* what; Vector2 at; float angle; std::vector<int> segments; };
  const Case cases[] = {
      // In the middle the band is from y 2 to 3: a box at 1.7 to 2.7 reaches into it.
      {"a box in the middle", {0.1f, 2.2f}, 0, {19, 20, 21}},
      // The same box near the left end sits high above the band there.
      {"a box high near the end", {-9.4f, 2.2f}, 0, {}},
      // Lower, it reaches into the stretches of segments 1 and 2 but stays above that of segment 0.
      {"a box low near the end", {-9.4f, -1.6f}, 0, {1, 2}},
      // Turned 45 degrees, the box's lowest corner (y 3.5 - 0.71) dips into segment 20's stretch only.
      {"a diamond over the middle", {0.25f, 3.5f}, 45, {20}},
  };
  for (const auto& c : cases) {
    GameObject* go = GameObject::Create(c.what);
    go->GetTransform()->SetPosition({c.at.x, c.at.y, 0});
    go->GetTransform()->SetLocalEulerAngles({0, 0, c.angle});
    auto* collider = go->AddComponent<engine::BoxCollider2D>();
    go->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    Step(2);
    EXPECT_EQ(detector->SegmentsOf(collider), c.segments) << c.what;
    engine::DestroyImmediate(go);
    Step();
  }
  // A U upside down over the middle: its legs reach into the band over segments 18-19 and 21-22,
  // the hollow between them (over segment 20) touches nothing.
  GameObject* go = GameObject::Create("arch");
  auto* arch = go->AddComponent<engine::PolygonCollider2D>();
  arch->SetPoints({{-0.7f, 3.6f}, {1.2f, 3.6f}, {1.2f, 2.5f}, {0.8f, 2.5f}, {0.8f, 3.3f}, {-0.3f, 3.3f}, {-0.3f, 2.5f}, {-0.7f, 2.5f}});
  go->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
  Step(2);
  EXPECT_EQ(detector->SegmentsOf(arch), (std::vector<int>{18, 19, 21, 22}));
}

TEST_F(WaterTest, FallingBodiesPushTheSurfaceDownThroughTheDetectors) {
  MakeMainCamera();
  Water* w = MakeWater([](Water& x) {
    x._EdgeCount = 40;
    x._Size = {20, 6};
  });
  MakeBox("Stone", {0.25f, 6});
  float lowest = 0;
  for (int i = 0; i < 90; ++i) {
    Step();
    lowest = std::min(lowest, w->_Velocities[20]);
  }
  EXPECT_LT(lowest, -0.1f);
}

}  // namespace
}  // namespace game::test
