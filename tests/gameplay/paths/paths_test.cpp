// Path mover, look-at and fill sprite.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "gameplay/paths/FillSprite.h"
#include "gameplay/paths/MyPathMove.h"
#include "support/EngineTest.h"

namespace game::test {
namespace {

// Base for every test here; FillSpriteTest derives from it as well. It adds stepping by game time
// and a builder for waypoint paths.
class PathsTest : public engine::test::EngineTest {
 protected:
  // Steps whole frames until the game clock has moved on by `seconds`, so the real advance can
  // overshoot by part of a frame. The 1e-6 slack keeps rounding in the summed clock from costing
  // an extra frame when `seconds` is an exact number of frames.
  void StepGame(double seconds) {
    const double end = E().Time().time + seconds - 1e-6;
    while (E().Time().time < end) Step();
  }
  // Builds one parentless object per point, so its local position is also its world position, and
  // the order of `points` is the order of `paths`. Duration and loop settings stay at their
  // defaults; a test changes them before it calls CreatePathTween.
  MyPathMove* Path(std::vector<engine::Vector3> points) {
    engine::GameObject* go = engine::GameObject::Create("Path");
    auto* p = go->AddComponent<MyPathMove>();
    for (size_t i = 0; i < points.size(); ++i) {
      engine::GameObject* w = engine::GameObject::Create("W" + std::to_string(i));
      w->GetTransform()->SetLocalPosition(points[i]);
      p->paths.push_back(engine::Ref<engine::Transform>(w->GetTransform()));
    }
    return p;
  }
};

TEST_F(PathsTest, APathTweenRunsOncePingPongsOrLoopsAsItsLoopsSay) {
  struct Case {
    const char* name;
    engine::LoopType type;
    int loops;
    float xAfter2;  // x after two passes' worth of time
  };
  // With points at x = 0 and x = 4 and one second per pass, Yoyo with 2 loops runs 0 to 4 to 0,
  // while Restart with 2 loops runs 0 to 4, jumps back and runs to 4 again. A single pass is over
  // after one second and must still hold 4 when it is read later.
  const Case cases[] = {
      {"a single pass ends at the last point", engine::LoopType::Yoyo, 1, 4},
      {"two back-and-forth passes come back to the start", engine::LoopType::Yoyo, 2, 0},
      {"two restarting passes end at the last point", engine::LoopType::Restart, 2, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MyPathMove* path = Path({{0, 0, 0}, {4, 0, 0}});
    path->duration = 1;
    path->loopType = c.type;
    path->loopTime = c.loops;
    engine::GameObject* mover = engine::GameObject::Create("Mover");
    // Placed well off the path, so the x = 0 check right after CreatePathTween proves that
    // creating the tween moves the object by itself, before any frame runs.
    mover->GetTransform()->SetLocalPosition({9, 9, 0});
    engine::TweenHandle h = path->CreatePathTween(mover->GetTransform());
    EXPECT_EQ(mover->GetTransform()->LocalPosition().x, 0) << "starts on the path";
    // Half of a one-second pass from 0 to 4 is x = 2. The tolerance of 0.15 is about 0.04 s of
    // travel at 4 units per second, which allows for whole-frame stepping.
    StepGame(0.5);
    EXPECT_NEAR(mover->GetTransform()->LocalPosition().x, 2, 0.15f);
    // Brings the total to 2.1 s, just past two passes, so both the resting place and the ended
    // handle can be checked.
    StepGame(1.6);
    EXPECT_NEAR(mover->GetTransform()->LocalPosition().x, c.xAfter2, 0.05f);
    EXPECT_FALSE(h.IsActive());
  }
}

TEST_F(PathsTest, APathThatDoesNotStartOnItselfLeavesFromWhereTheObjectIs) {
  MyPathMove* path = Path({{0, 0, 0}, {4, 0, 0}});
  path->isStartOnPath = false;
  engine::GameObject* mover = engine::GameObject::Create("Mover");
  mover->GetTransform()->SetLocalPosition({-4, 0, 0});
  path->CreatePathTween(mover->GetTransform());
  // Two frames are a small part of the trip, so x must still be negative. A mover snapped to the
  // first point would already be at 0 or beyond.
  Step(2);
  EXPECT_LT(mover->GetTransform()->LocalPosition().x, 0) << "it heads out from -4, not from the first point";
}

TEST_F(PathsTest, LookAtTurnsTheChosenAxisOntoTheTarget) {
  struct Case {
    LookAxis axis;
    float z;  // expected euler z for a target straight above
  };
  // Positive z turns counter-clockwise: the right axis (1, 0, 0) turned by 90 degrees points along
  // (0, 1, 0), and the left axis needs 270 to get there.
  const Case cases[] = {{LookAxis::up, 0}, {LookAxis::right, 90}, {LookAxis::left, 270}, {LookAxis::down, 180}};
  engine::GameObject* cube = engine::GameObject::Create("Cube");
  cube->GetTransform()->SetPosition({0, 5, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.axis));
    engine::GameObject* go = engine::GameObject::Create("Eye");
    auto* look = go->AddComponent<SphereLookAtCube>();
    look->cube = engine::Ref<engine::Transform>(cube->GetTransform());
    look->m_From = c.axis;
    Step(2);
    const engine::Vector3 e = go->GetTransform()->EulerAngles();
    // Compares angles around the circle: 359.9 against an expected 0 gives dz = 359.9, and the
    // smaller of dz and 360 - dz is the true difference, 0.1.
    const float dz = std::fmod(std::fabs(e.z - c.z) + 360, 360);
    EXPECT_LT(std::min(dz, 360 - dz), 0.5f) << e.z;
    const engine::Vector3 axis = c.axis == LookAxis::up ? engine::Vector3{0, 1, 0}
                                 : c.axis == LookAxis::down ? engine::Vector3{0, -1, 0}
                                 : c.axis == LookAxis::left ? engine::Vector3{-1, 0, 0}
                                                            : engine::Vector3{1, 0, 0};
    // The z angle alone would not show a tilt about x or y. The chosen local axis, taken into
    // world space, must have y = 1, which for a unit vector means straight up.
    const engine::Vector3 pointed = go->GetTransform()->TransformDirection(axis);
    EXPECT_NEAR(pointed.y, 1, 1e-3f);
    engine::Destroy(go);
  }
}

class FillSpriteTest : public PathsTest {
 protected:
  // A 200 x 100 texture makes a 2 x 1 quad, 100 pixels to the unit. The bar sits at (1, 1) rather
  // than the origin, so mixing up world and local coordinates would change the results. Each call
  // replaces `point_`, so place the point after calling Bar and before stepping.
  FillSprite* Bar(int border, int w = 200, int h = 100) {
    engine::GameObject* go = engine::GameObject::Create("Bar");
    go->GetTransform()->SetPosition({1, 1, 0});
    go->AddComponent<engine::MeshFilter>();
    go->AddComponent<engine::MeshRenderer>();
    auto* fill = go->AddComponent<FillSprite>();
    fill->_FixedBorder = border;
    fill->_Tex = std::make_shared<engine::Texture>(w, h);
    point_ = engine::GameObject::Create("Point");
    fill->_Pos = engine::Ref<engine::Transform>(point_->GetTransform());
    return fill;
  }
  engine::GameObject* point_ = nullptr;
};

TEST_F(FillSpriteTest, TheQuadKeepsItsFixedEdgeAndShowsTheCoveredFractionOfTheTexture) {
  struct Case {
    const char* name;
    int border;
    engine::Vector3 point;  // relative to the bar
    float width, height, fraction;
  };
  // The full quad spans x -1 to 1 and y -0.5 to 0.5 around the bar. With the left edge fixed and
  // the point at 0.5 it runs from -1 to 0.5: width 1.5, fraction 1.5 / 2 = 0.75. With the top
  // fixed and the point at 0.25 it runs from 0.25 to 0.5: height 0.25.
  const Case cases[] = {
      {"left edge fixed, point half a unit right of centre", 0, {0.5f, 0, 0}, 1.5f, 1, 0.75f},
      {"right edge fixed", 1, {0.5f, 0, 0}, 0.5f, 1, 0.25f},
      {"top edge fixed", 2, {0, 0.25f, 0}, 2, 0.25f, 0.25f},
      {"bottom edge fixed", 3, {0, 0.25f, 0}, 2, 0.75f, 0.75f},
      {"a point beyond the right edge leaves the full quad", 0, {5, 0, 0}, 2, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillSprite* fill = Bar(c.border);
    point_->GetTransform()->SetPosition(engine::Vector3{1, 1, 0} + c.point);
    Step(2);
    // The checks rely on the vertex order: v[0] lies above v[1], and v[2] lies to the right of
    // v[0].
    const auto& v = fill->GetMesh()->Vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(v[2].x - v[0].x, c.width, 1e-4f);
    EXPECT_NEAR(v[0].y - v[1].y, c.height, 1e-4f);
    EXPECT_NEAR(fill->fraction, c.fraction, 1e-4f);
    // Only one axis is cut and the other keeps its full range of 1, so the product of the two UV
    // spans equals the covered fraction, such as 0.75 * 1.
    const auto& uv = fill->GetMesh()->Uvs();
    EXPECT_NEAR((uv[2].x - uv[0].x) * (uv[0].y - uv[1].y), c.fraction, 1e-4f) << "cut, not stretched";
    engine::Destroy(fill->GetGameObject());
  }
}

TEST_F(FillSpriteTest, ANewTextureRebuildsTheQuadInTheSameMeshAndMaterialEvenAThousandTimes) {
  FillSprite* fill = Bar(0);
  point_->GetTransform()->SetPosition({10, 1, 0});
  Step(2);
  // Raw pointers serve for the identity checks below. A shared_ptr copy of the material held here
  // would raise the use count that the last line expects to be 2.
  const engine::Mesh* mesh = fill->GetMesh().get();
  const engine::Material* material = fill->GetOwnMaterial().get();
  ASSERT_NE(mesh, nullptr);
  for (int i = 0; i < 1000; ++i) {
    // Seven widths (100 to 160) and four borders share no common factor, so the loop goes through
    // all 28 pairs, changing both settings before each frame.
    fill->_Tex = std::make_shared<engine::Texture>(100 + (i % 7) * 10, 100);
    fill->_FixedBorder = i % 4;
    Step();
    ASSERT_EQ(fill->GetMesh().get(), mesh);
    ASSERT_EQ(fill->GetOwnMaterial().get(), material);
  }
  fill->_Tex = std::make_shared<engine::Texture>(300, 100);
  fill->_FixedBorder = 0;
  Step();
  EXPECT_NEAR(fill->m_Width, 3, 1e-4f) << "rebuilt at the new texture's size";
  EXPECT_EQ(fill->GetOwnMaterial()->MainTexture(), fill->_Tex);
  EXPECT_EQ(fill->GetOwnMaterial().use_count(), 2) << "held by the bar and its renderer only";
}

}  // namespace
}  // namespace game::test
