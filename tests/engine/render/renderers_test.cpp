/*
 * Checks lines, trails, meshes and particles by building a small scene, stepping the engine a
 * fixed number of frames and reading back pixels, mesh data, particle lists or frame statistics. A
 * changed setting is judged in the picture only after another Step, so the pixel tests go in
 * rounds of set, step, read. Those tests rest on the main camera made in SetUp; the null target
 * tests make their own and go by triangle counts and draw order, as no picture exists there. Both
 * groups share the same long strip mesh. The expected numbers follow from 60 frames a second and a
 * view about 28.7 units wide at distance 14.
 */
#include <gtest/gtest.h>

#include <array>

#include "RenderTestSupport.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine::test {
namespace {

class RenderersTest : public OffscreenTest {
 protected:
  // The base SetUp comes first because the camera is a scene object and needs a running engine.
  // Tests that call Camera::Main() rely on this camera, and a test that calls Restart has to make
  // it again.
  void SetUp() override {
    OffscreenTest::SetUp();
    MakeMainCamera();
  }
};

TEST_F(RenderersTest, LineDrawsItsWidthAndColoursInWorldOrLocalSpace) {
  GameObject* go = GameObject::Create("line");
  auto* line = go->AddComponent<LineRenderer>();
  line->SetPositions({{-6, 0, 0}, {6, 0, 0}});
  line->SetStartWidth(1);
  line->SetEndWidth(1);
  line->SetStartColor(Color::Red());
  line->SetEndColor(Color::Blue());
  Step();
  // The samples lie 0.1 unit inside the ends of a 12-unit line, so the gradient has moved less
  // than 1% from the pure end colour, well within the 0.06 tolerance.
  EXPECT_TRUE(Near(PixelAtWorld({-5.9f, 0, 0}), Color::Red(), 0.06f));
  EXPECT_TRUE(Near(PixelAtWorld({5.9f, 0, 0}), Color::Blue(), 0.06f));
  // A width of 1 reaches 0.5 to each side of the centre line: y 0.4 is inside and shows the
  // halfway mix of red and blue, y 0.7 is background.
  EXPECT_TRUE(Near(PixelAtWorld({0, 0.4f, 0}), {0.5f, 0, 0.5f}, 0.06f));
  EXPECT_TRUE(Near(PixelAtWorld({0, 0.7f, 0}), Color::Black()));

  // Local space follows the object.
  line->SetUseWorldSpace(false);
  // The points are now offsets from the object, so the line at local y 0 is drawn at world y 3 and
  // leaves its old place empty.
  go->GetTransform()->SetPosition({0, 3, 0});
  Step();
  EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), Color::Black()));
  EXPECT_FALSE(Near(PixelAtWorld({0, 3, 0}), Color::Black()));

  // Bad indexes are logged, not fatal.
  line->SetPosition(7, {0, 0, 0});
  EXPECT_TRUE(log_->Contains("position index 7 out of range"));
}

TEST_F(RenderersTest, LoopClosesTheLine) {
  auto* line = GameObject::Create("square")->AddComponent<LineRenderer>();
  line->SetPositions({{-3, -3, 0}, {3, -3, 0}, {3, 3, 0}, {-3, 3, 0}});
  line->SetStartWidth(0.5f);
  line->SetEndWidth(0.5f);
  Step();
  EXPECT_TRUE(Near(PixelAtWorld({-3, 0, 0}), Color::Black())) << "open: no left side";
  // Looping adds the segment from the last point (-3, 3) back to the first (-3, -3), which is the
  // left side sampled before and after.
  line->SetLoop(true);
  Step();
  EXPECT_TRUE(Near(PixelAtWorld({-3, 0, 0}), Color::White()));
}

TEST_F(RenderersTest, TrailFollowsAndFadesAfterItsTime) {
  GameObject* go = GameObject::Create("comet");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->SetTime(0.5f);
  trail->SetStartWidth(0.6f);
  trail->SetEndWidth(0.6f);
  // One point per frame, from x -5 to x 0 in steps of 0.25. The sample at x -3 is passed at i = 8,
  // 12 frames before the end, so it is still younger than the trail's 0.5 s.
  for (int i = 0; i <= 20; ++i) {
    go->GetTransform()->SetPosition({-5 + i * 0.25f, 0, 0});
    Step();
  }
  // The last 0.5 s (30 frames) are kept; the whole path was 21 frames, so all of it shows.
  EXPECT_TRUE(Near(PixelAtWorld({-3, 0, 0}), Color::White()));
  // 40 frames are about 0.67 s, longer than the trail time, so no point laid down during the
  // movement can remain.
  Step(40);  // standing still: the old points expire
  EXPECT_TRUE(Near(PixelAtWorld({-3, 0, 0}), Color::Black()));
  EXPECT_LE(trail->PositionCount(), 1);
  trail->SetTime(0);
  Step();
  EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(RenderersTest, MeshWithVertexColoursAndBadIndexesIsDrawnSafely) {
  GameObject* go = GameObject::Create("water");
  auto mesh = std::make_shared<Mesh>();
  mesh->SetName("WaterMesh");
  mesh->SetVertices({{-4, -2, 0}, {-4, 2, 0}, {4, -2, 0}, {4, 2, 0}});
  mesh->SetColors({Color::Blue(), Color::White(), Color::Blue(), Color::White()});
  // The third triangle names vertex 99 of a mesh with four. It has to be dropped on its own: the
  // triangle count of 2 below shows that the two good ones are still drawn.
  mesh->SetTriangles({0, 1, 3, 3, 2, 0, 0, 1, 99});
  go->AddComponent<MeshFilter>()->SetMesh(mesh);
  auto* mr = go->AddComponent<MeshRenderer>();
  Step();
  // The colour runs from blue at y -2 to white at y 2. At y -1.9 it is 0.1 / 4 = 2.5% of the way,
  // so red is about 0.025; at y 1.9 it is about 0.975.
  Color bottom = PixelAtWorld({0, -1.9f, 0});
  EXPECT_GT(bottom.b, 0.9f);
  EXPECT_LT(bottom.r, 0.1f);
  EXPECT_GT(PixelAtWorld({0, 1.9f, 0}).r, 0.9f);
  EXPECT_EQ(Render().LastStats().triangles, 2);
  // Sorting order -5 puts it behind a sprite of order 0.
  MakeBox("front", {0, 0, 0}, {1, 1}, Color::Red());
  // The mesh and the box both lie at z 0, so the sorting order alone decides which one is in
  // front.
  mr->SetSortingOrder(-5);
  Step();
  EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), Color::Red()));
}

// A strip 1,000 units long (two triangles every half unit), blue along its bottom edge at y -2 and
// white along its top at y 2; the triangles come in order or shuffled.
std::shared_ptr<Mesh> LongStrip(bool shuffled) {
  // Node i has its bottom vertex at index 2i and its top vertex at 2i + 1, at x = -500 + i / 2.
  // 2,000 segments need 2,001 nodes, hence 4,002 vertices. Tests address vertices by this layout,
  // so changing it breaks their index arithmetic.
  const int segments = 2000;
  std::vector<Vector3> vertices;
  std::vector<Color> colors;
  for (int i = 0; i <= segments; ++i) {
    const float x = -500 + i * 0.5f;
    vertices.push_back({x, -2, 0});
    vertices.push_back({x, 2, 0});
    colors.push_back(Color::Blue());
    colors.push_back(Color::White());
  }
  std::vector<std::array<int, 6>> quads;
  for (int e = 0; e < segments; ++e) {
    // v is the bottom left corner, v + 1 the top left, v + 3 the top right and v + 2 the bottom
    // right. Segment 3, for example, uses vertices 6 to 9.
    const int v = 2 * e;
    quads.push_back({v, v + 1, v + 3, v + 3, v + 2, v});
  }
  // The shuffle only swaps whole quads, so the surface stays the same while neighbours in the
  // index list are no longer neighbours in space. It uses no random source, so each run gets the
  // same order.
  if (shuffled)
    for (size_t i = 0; i < quads.size(); ++i) std::swap(quads[i], quads[(i * 7919) % quads.size()]);
  std::vector<int> triangles;
  for (const auto& q : quads) triangles.insert(triangles.end(), q.begin(), q.end());
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetColors(std::move(colors));
  mesh->SetTriangles(std::move(triangles));
  return mesh;
}

TEST_F(RenderersTest, ALongMeshDrawsThePartInViewWithoutGaps) {
  for (bool shuffled : {false, true}) {
    // Starts each pass from a fresh engine, so the ordered strip of the first pass cannot fill
    // gaps left by the shuffled one.
    Restart();
    MakeMainCamera();
    GameObject* go = GameObject::Create("long water");
    auto mesh = LongStrip(shuffled);
    go->AddComponent<MeshFilter>()->SetMesh(mesh);
    go->AddComponent<MeshRenderer>();
    // The view is about 29 units across: some 60 of the 2,000 segments.
    for (float cameraX : {0.0f, 400.0f, -497.0f}) {
      Camera::Main()->GetTransform()->SetPosition({cameraX, 0, -14});
      Step();
      // Half the view's width at distance 14 with a 60 degree vertical field of view and a 16:9
      // picture: 14 * 0.577 * 1.778 = 14.37. The outer samples stay 0.05 inside it, where a strip
      // cut too short would show first.
      const float halfWidth = 14.0f * std::tan(30.0f * Mathf::Deg2Rad) * 16.0f / 9.0f;
      for (float dx : {-halfWidth + 0.05f, -3.3f, 0.0f, 7.1f, halfWidth - 0.05f}) {
        const float x = cameraX + dx;
        // With the camera at -497 the two leftmost samples, near -511.3 and -500.3, fall before
        // the start of the strip, where there is only background.
        if (x < -500) continue;
        EXPECT_GT(PixelAtWorld({x, -1.9f, 0}).b, 0.9f) << "camera " << cameraX << ", x " << x << (shuffled ? ", shuffled" : "");
        EXPECT_GT(PixelAtWorld({x, 1.9f, 0}).r, 0.9f) << "camera " << cameraX << ", x " << x << (shuffled ? ", shuffled" : "");
      }
    }
  }
}

TEST_F(RenderersTest, RewritingPartOfAMeshMovesItsBoundsAndWhatIsDrawn) {
  GameObject* go = GameObject::Create("long water");
  auto mesh = LongStrip(false);
  go->AddComponent<MeshFilter>()->SetMesh(mesh);
  go->AddComponent<MeshRenderer>();
  Step();
  EXPECT_FLOAT_EQ(mesh->GetBounds().max.y, 2);
  EXPECT_LT(PixelAtWorld({1, 3, 0}).r, 0.1f) << "background above the strip";
  // Lift the top points of nodes 1000 to 1005 (x 0 to 2.5; vertices 2000 to 2011) to y 3.5.
  std::vector<Vector3> lifted;
  // The integer division gives both vertices of a node the same x: 2000 and 2001 give 0, 2010 and
  // 2011 give 2.5. Odd indexes are top vertices and are raised; even ones keep y -2.
  for (int i = 2000; i < 2012; ++i) lifted.push_back({-500 + (i / 2) * 0.5f, i % 2 ? 3.5f : -2.0f, 0});
  const uint32_t before = mesh->Version();
  mesh->SetVertices(2000, lifted);
  EXPECT_NE(mesh->Version(), before);
  EXPECT_EQ(mesh->Vertices()[2001].y, 3.5f);
  EXPECT_EQ(mesh->Vertices()[2013].y, 2);
  EXPECT_FLOAT_EQ(mesh->GetBounds().max.y, 3.5f);
  EXPECT_FLOAT_EQ(mesh->RangeBounds(2000, 2012).max.y, 3.5f);
  EXPECT_FLOAT_EQ(mesh->RangeBounds(0, 200).max.y, 2) << "far from the change";
  Step();
  // At x 1 the strip now spans y -2 to 3.5, so y 3 is 5 / 5.5 = 91% of the way to white.
  EXPECT_GT(PixelAtWorld({1, 3, 0}).r, 0.8f) << "the lifted part is drawn";
  // Values past the end are dropped, not written out of the array.
  mesh->SetVertices(mesh->Vertices().size() - 1, lifted);
  // The write began at the last vertex, a top one at y 2. Only the first lifted value, with y -2,
  // fits there, so the array keeps its size and its last y changes.
  EXPECT_EQ(mesh->Vertices().size(), 4002u);
  EXPECT_FLOAT_EQ(mesh->Vertices().back().y, -2);
}

TEST_F(RenderersTest, ParticlesEmitByRateAndBurstAndDie) {
  GameObject* go = GameObject::Create("sparks");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->SetRateOverTime(30);
  ps->SetStartLifetime(1);
  ps->SetStartSpeed(0);
  ps->SetDuration(1);
  ps->SetLooping(false);
  ps->SetBursts({ParticleBurst{0, 10, 1, 0.01f}});
  ASSERT_TRUE(ps->IsPlaying()) << "plays on awake";
  Step(30);  // half a second: the burst plus 15 by rate
  EXPECT_EQ(ps->ParticleCount(), 25);
  Step(30);  // the duration ends: emission stops
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_TRUE(ps->IsAlive());
  // The last particles are born just before the 1 s duration ends and live 1 s more, so another 61
  // frames outlast them all. Until then the system is alive although it no longer plays.
  Step(61);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
  EXPECT_TRUE(ps->IsStopped());
}

TEST_F(RenderersTest, ParticleControlsAndLiveAccess) {
  GameObject* go = GameObject::Create("fx");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->SetRateOverTime(0);
  ps->SetStartLifetime(RandomRange(2, 3));
  ps->SetStartSize(RandomRange(0.5f, 1.0f));
  ps->SetStartColor(RandomColor(Color::Red(), Color::Yellow()));
  ps->SetMaxParticles(5);
  ps->Emit(8);
  EXPECT_EQ(ps->ParticleCount(), 5) << "max particles caps emission";
  std::vector<Particle> parts;
  ASSERT_EQ(ps->GetParticles(parts), 5);
  for (auto& p : parts) {
    EXPECT_GE(p.startLifetime, 2.0f);
    EXPECT_LE(p.startLifetime, 3.0f);
    EXPECT_GE(p.startSize, 0.5f);
    EXPECT_LE(p.startSize, 1.0f);
    // Red and yellow both have full red, so this channel is 1 wherever between them the random
    // colour falls.
    EXPECT_EQ(p.startColor.r, 1.0f);
  }
  // Written back: moved and shortened.
  for (auto& p : parts) {
    p.velocity = {1, 0, 0};
    // 0.1 s is six frames. The three frames stepped below move each particle 0.05 units and leave
    // it half of that time, so one that aged during the pause would be gone before Play.
    p.remainingLifetime = 0.1f;
  }
  float x0 = parts[0].position.x;
  // Only the first three of the five entries are taken; the other particles are dropped.
  ps->SetParticles(parts, 3);
  EXPECT_EQ(ps->ParticleCount(), 3);
  Step(3);
  ps->GetParticles(parts);
  EXPECT_NEAR(parts[0].position.x, x0 + 0.05f, 1e-3f);
  ps->Pause();
  Step(10);
  EXPECT_EQ(ps->ParticleCount(), 3) << "paused particles do not age";
  ps->Play();
  Step(10);
  EXPECT_EQ(ps->ParticleCount(), 0);
  ps->Emit(2);
  ps->Clear();
  EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(RenderersTest, ParticleGravityAndWorldSpace) {
  GameObject* go = GameObject::Create("rain");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->SetRateOverTime(0);
  ps->SetStartSpeed(0);
  ps->SetStartLifetime(5);
  ps->SetShape(ParticleShape::Point);
  ps->SetGravityModifier(1);
  ps->SetSimulationSpace(SimulationSpace::World);
  ps->Emit(1);
  go->GetTransform()->SetPosition({3, 0, 0});  // world-space particles stay where they were born
  // One second of gravity gives a speed of 9.81 and a fall of about 4.9 units. The looser limit of
  // -4.5 leaves room for the error of stepping frame by frame.
  Step(60);
  std::vector<Particle> parts;
  ps->GetParticles(parts);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_NEAR(parts[0].position.x, 0, 1e-4f);
  EXPECT_NEAR(parts[0].velocity.y, -9.81f, 0.01f);
  EXPECT_LT(parts[0].position.y, -4.5f);
}

TEST_F(RenderersTest, ConeOfARotatedSystemEmitsAlongItsTurnedAxis) {
  // A cone opens along local +z; turned by (-90, 90, -90) it points up the screen (splashes do this).
  GameObject* go = GameObject::Create("splash");
  // Turned about z, then x, then y: z leaves the +z axis alone, x by -90 swings it up to +y, and y
  // leaves that alone.
  go->GetTransform()->SetLocalEulerAngles({-90, 90, -90});
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->SetRateOverTime(0);
  // With no angle and no radius the cone shrinks to its axis, so the random direction is gone and
  // the velocity can be compared exactly.
  ps->SetShapeAngle(0);
  ps->SetShapeRadius(0);
  ps->SetStartSpeed(4);
  ps->SetSimulationSpace(SimulationSpace::World);
  ps->Emit(1);
  std::vector<Particle> parts;
  ps->GetParticles(parts);
  EXPECT_NEAR(parts[0].velocity.y, 4, 1e-3f);
  EXPECT_NEAR(parts[0].velocity.x, 0, 1e-3f);
}

// SDL's software rasteriser fails on triangles reaching far outside the target; they are clipped first.
TEST_F(RenderersTest, HugeTrianglesReachingFarOffScreenAreClipped) {
  // From half a unit away the view is only about 0.58 units high, so the 100-unit box is more than
  // 170 screens tall.
  Camera::Main()->GetTransform()->SetPosition({0, 0, -0.5f});
  SpriteRenderer* sea = MakeBox("sea", {30, -20, 0}, {200, 100}, Color::Blue());
  Step();
  EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), Color::Blue()));
  // Turned, the box still covers the origin, but its edges are slanted and the clipping has to cut
  // them at an angle.
  sea->GetTransform()->SetLocalEulerAngles({0, 0, 33});
  Step();
  EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), Color::Blue()));
}

class NullTargetTest : public EngineTest {};

TEST_F(NullTargetTest, PreparesWithoutRasterising) {
  EXPECT_FALSE(E().GetModule<RenderModule>()->Rasterizes());
  GameObject* cam = GameObject::Create("cam");
  cam->GetTransform()->SetPosition({0, 0, -14});
  cam->AddComponent<Camera>();
  for (int i = 0; i < 3; ++i) MakeBoxSprite("b", {i * 1.0f, 0, 0}, {1, 1}, Color::White(), i);
  MakeBoxSprite("far away", {100, 0, 0}, {1, 1}, Color::White());
  Step();
  auto* rm = E().GetModule<RenderModule>();
  // The boxes at x 0, 1 and 2 are in view, the one at x 100 is far outside. Two triangles for each
  // of the three gives the 6 below.
  EXPECT_EQ(rm->LastDrawOrder().size(), 3u) << "culled";
  EXPECT_EQ(rm->LastStats().triangles, 6);
  Image img;
  EXPECT_FALSE(rm->ReadFrame(img));
}

// The null target prepares every triangle it is handed: a long mesh hands over the part in view.
TEST_F(NullTargetTest, ALongMeshPreparesLittleMoreThanThePartInView) {
  GameObject* cam = GameObject::Create("cam");
  cam->AddComponent<Camera>();
  GameObject* go = GameObject::Create("long water");
  go->AddComponent<MeshFilter>()->SetMesh(LongStrip(false));
  go->AddComponent<MeshRenderer>();
  auto* rm = E().GetModule<RenderModule>();
  // About 60 segments (120 of the 4,000 triangles) are in view, wherever the camera is.
  for (float cameraX : {0.0f, 400.0f, -497.0f, 499.0f}) {
    cam->GetTransform()->SetPosition({cameraX, 0, -14});
    Step();
    // The lower limit comes from the ends of the strip. At camera 499 the view starts near x 484.6
    // and the strip stops at 500, which leaves about 31 segments or 62 triangles.
    EXPECT_GE(rm->LastStats().triangles, 60) << cameraX;
    EXPECT_LT(rm->LastStats().triangles, 400) << "camera " << cameraX << ": prepared far more than the view";
  }
}

}  // namespace
}  // namespace engine::test
