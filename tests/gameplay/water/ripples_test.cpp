// Ripple makers: the bow wave that grows with the boat's speed, and the line that ripples the water
// where it crosses it.
#include <gtest/gtest.h>

#include <vector>

#include "WaterFixture.h"
#include "core/SceneObjectPool.h"
#include "gameplay/ripples/MWaterCreatLiang.h"
#include "gameplay/ripples/SurfaceWavaHelp.h"

namespace game::test {

// A water surface that only writes down the ripples asked of it.
class RecordingSurface : public WaterSurface {
  // The recorder is a real component derived from WaterSurface, so the ripple makers can hold it
  // in the same field that takes a Water2D.
  ENGINE_COMPONENT(RecordingSurface, WaterSurface)
 public:
  struct Call {
    engine::Vector3 position;
    float width, strength;
    bool effects;
  };
  void Ripple(engine::Vector3 p, float width, float strength, bool effects) override { calls.push_back({p, width, strength, effects}); }
  // Entries pile up in call order until a test clears them. Tests that run several cases clear the
  // list first, so that the counts belong to one case.
  std::vector<Call> calls;
};
ENGINE_REGISTER_COMPONENT(RecordingSurface)

namespace {

using engine::GameObject;
using engine::Vector3;

// Sets up a recording surface and builds boats with wave makers attached. The makers are active as
// soon as they are added, so their fields must be filled in before the next Step().
class RippleTest : public WaterFixture {
 protected:
  void SetUp() override {
    WaterFixture::SetUp();
    // The pool is a shared instance that could carry sprays over from another test, so it is
    // cleared on both sides of each one.
    SceneObjectPool::ClearInstance();
    surface_ = GameObject::Create("Surface")->AddComponent<RecordingSurface>();
  }
  void TearDown() override {
    SceneObjectPool::ClearInstance();
    WaterFixture::TearDown();
  }
  // A boat on rails: no gravity, moving sideways at `vx`.
  engine::Rigidbody2D* MakeBoat(float vx) {
    engine::Rigidbody2D* boat = MakeBox("Boat", {0, 0});
    boat->SetGravityScale(0);
    boat->SetVelocity({vx, 0});
    return boat;
  }
  SurfaceWavaHelp* MakeWave(engine::Rigidbody2D* boat, Vector3 offset) {
    // A child of the boat: it travels with it, and destroying the boat removes it too.
    GameObject* go = GameObject::Create("Wave", boat->GetTransform());
    go->GetTransform()->SetLocalPosition(offset);
    auto* w = go->AddComponent<SurfaceWavaHelp>();
    w->waterSurface = surface_;
    w->shipRigidbody = boat;
    w->width = 3;
    // Negative, so the wave pushes the surface down. Width and strength are both scaled by the
    // boat's speed before they reach the surface.
    w->hight = -0.6f;
    return w;
  }
  // Not owned here: the component belongs to its Surface object.
  RecordingSurface* surface_ = nullptr;
};

TEST_F(RippleTest, BowWaveGrowsWithSpeedAndIsNothingAtRest) {
  struct Case { float vx; float width, strength; };
  // Both values are multiplied by |vx| * 0.3333. At speed 3 this is nearly 1, giving about 3 and
  // -0.6; at -6 it is nearly 2, giving about 6 and -1.2, so the direction of travel does not
  // matter. At rest a call is still made, with zeros.
  const Case cases[] = {{0, 0, 0}, {3, 3 * 3 * 0.3333f, -0.6f * 3 * 0.3333f}, {-6, 3 * 6 * 0.3333f, -0.6f * 6 * 0.3333f}};
  for (const auto& c : cases) {
    surface_->calls.clear();
    engine::Rigidbody2D* boat = MakeBoat(c.vx);
    MakeWave(boat, {1, -0.5f, 0});
    Step();
    ASSERT_EQ(surface_->calls.size(), 1u) << c.vx;
    const auto& call = surface_->calls.back();
    EXPECT_NEAR(call.width, c.width, 1e-4f) << c.vx;
    EXPECT_NEAR(call.strength, c.strength, 1e-4f) << c.vx;
    EXPECT_FALSE(call.effects);
    EXPECT_NEAR(call.position.x, boat->GetTransform()->Position().x + 1, 1e-4f);
    // The wave goes with its boat; left alive, it would add a second call to the next case.
    engine::DestroyImmediate(boat->GetGameObject());
  }
}

TEST_F(RippleTest, OnlyTheActiveEndMakesTheWaveAndSwitchingMovesItAtOnce) {
  engine::Rigidbody2D* boat = MakeBoat(3);
  SurfaceWavaHelp* left = MakeWave(boat, {-2, 0, 0});
  SurfaceWavaHelp* right = MakeWave(boat, {2, 0, 0});
  left->GetGameObject()->SetActive(false);
  Step();
  ASSERT_EQ(surface_->calls.size(), 1u);
  // A positive side means that the ripple came from the right end, the only active one.
  EXPECT_GT(surface_->calls[0].position.x, boat->GetTransform()->Position().x);
  surface_->calls.clear();
  right->GetGameObject()->SetActive(false);
  left->GetGameObject()->SetActive(true);
  Step();
  // Still a single call in the very step after the switch: neither a gap nor a ripple from both
  // ends.
  ASSERT_EQ(surface_->calls.size(), 1u);
  EXPECT_LT(surface_->calls[0].position.x, boat->GetTransform()->Position().x);
}

TEST_F(RippleTest, BowWaveOnARealWaterPushesTheNodeUnderIt) {
  Water2D* water = MakeWater2D([](Water2D& w) { w.idleWaveForce = 0; });
  engine::Rigidbody2D* boat = MakeBoat(3);
  // y = 5 is the rest height of the default water. Nodes lie 55 / 240 = 0.229 apart from x =
  // -27.5, so x = 3 falls at (3 + 27.5) / 0.229 = 133.
  boat->GetTransform()->SetPosition({3, 5, 0});
  SurfaceWavaHelp* wave = MakeWave(boat, {0, 0, 0});
  wave->waterSurface = water;
  Step();
  // The node under x = 3 got -0.6 of speed, its neighbours within the 3-unit width less.
  EXPECT_NEAR(water->Nodes()[133].velocity, -0.6f, 0.02f);
  EXPECT_LT(water->Nodes()[130].velocity, 0);
  // Node 100 is 33 spacings or about 7.6 units away, well outside the width, and with idle waves
  // off nothing else moves it.
  EXPECT_FLOAT_EQ(water->Nodes()[100].velocity, 0);
}

class RippleLineTest : public RippleTest {
 protected:
  // A trigger strip tagged "Water2D" on layer 30 across y = 0.
  GameObject* MakeSurfaceStrip(const char* tag = "Water2D", int layer = MWaterCreatLiang::kWaterLayer) {
    GameObject* go = GameObject::Create("Strip");
    go->SetTag(tag);
    go->SetLayer(layer);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    // Centred on the origin, so the strip's upper edge lies at y = 0.5.
    box->SetSize({20, 1});
    box->SetIsTrigger(true);
    return go;
  }
  MWaterCreatLiang* MakeLine(Vector3 from, Vector3 to) {
    GameObject* a = GameObject::Create("Start");
    a->GetTransform()->SetPosition(from);
    GameObject* b = GameObject::Create("End");
    b->GetTransform()->SetPosition(to);
    auto* line = GameObject::Create("Line")->AddComponent<MWaterCreatLiang>();
    line->StartPoint = a;
    line->EndPoint = b;
    line->waterSurface = surface_;
    line->width = 0.5f;
    line->hight = 0.2f;
    return line;
  }
};

TEST_F(RippleLineTest, ALineAcrossTheWaterRipplesAndSpraysWhereItCrosses) {
  MakeSurfaceStrip();
  MakeLine({2, 3, 0}, {2, -3, 0});
  Step(3);
  ASSERT_EQ(surface_->calls.size(), 3u) << "one ripple per frame";
  EXPECT_NEAR(surface_->calls[0].position.x, 2, 1e-4f);
  // The line comes from above, and the ripple is placed where it first meets the strip, at its
  // upper edge, not at the strip's centre.
  EXPECT_NEAR(surface_->calls[0].position.y, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(surface_->calls[0].width, 0.5f);
  EXPECT_FLOAT_EQ(surface_->calls[0].strength, 0.2f);
  EXPECT_FALSE(surface_->calls[0].effects);
  GameObject* spray = GameObject::Find("lizi");
  ASSERT_NE(spray, nullptr) << "a pooled spray was placed";
  EXPECT_NEAR(spray->GetTransform()->Position().x, 2, 1e-4f);
}

TEST_F(RippleLineTest, OnlyWaterTaggedCollidersOnLayer30Count) {
  // In each row one condition fails and the rest hold. The line of length 0 lies inside the strip,
  // so only its missing length can rule it out, and the short line ends at y = 1, half a unit
  // above the strip.
  struct Case { const char* what; const char* tag; int layer; Vector3 from, to; size_t ripples; };
  const Case cases[] = {
      {"another tag", "Water", MWaterCreatLiang::kWaterLayer, {2, 3, 0}, {2, -3, 0}, 0},
      {"another layer", "Water2D", 0, {2, 3, 0}, {2, -3, 0}, 0},
      {"a line of length 0", "Water2D", MWaterCreatLiang::kWaterLayer, {2, 0, 0}, {2, 0, 0}, 0},
      {"a line short of the water", "Water2D", MWaterCreatLiang::kWaterLayer, {2, 3, 0}, {2, 1, 0}, 0},
  };
  for (const auto& c : cases) {
    surface_->calls.clear();
    GameObject* strip = MakeSurfaceStrip(c.tag, c.layer);
    MWaterCreatLiang* line = MakeLine(c.from, c.to);
    Step(2);
    EXPECT_EQ(surface_->calls.size(), c.ripples) << c.what;
    // Both objects have to go before the next case, or an old strip or line could take part in it.
    engine::DestroyImmediate(strip);
    engine::DestroyImmediate(line->GetGameObject());
  }
}

}  // namespace
}  // namespace game::test
