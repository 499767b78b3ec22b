// Shapes from designer data: polygon splitting, degenerate input, and rebuilds on scale and pose.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestSupport.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Geometry2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace engine::test {
namespace {

using physics_detail::DecomposePolygon;

// Shoelace sum with the last corner joined to the first. The sign gives the winding: positive is
// counter-clockwise. For the unit square the terms are 0, 1, 1, 0, so the area is 0.5 * 2 = 1.
float Area(const std::vector<b2Vec2>& p) {
  float s = 0;
  for (size_t i = 0; i < p.size(); ++i) s += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
  return 0.5f * s;
}

// Takes the cross product at each three corners in a row and fails on a right turn, so a clockwise
// polygon fails too. The small tolerance lets collinear corners pass. Fewer than three points also
// pass, which is why the test checks the area as well.
bool Convex(const std::vector<b2Vec2>& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    b2Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < -1e-6f) return false;
  }
  return true;
}

TEST(PolygonSplit, AnySimplePolygonBecomesConvexPiecesOfAtMostEightCornersWithTheSameArea) {
  std::vector<b2Vec2> circle;
  // The step is a twentieth of a full turn, so the last point stops one step short of the first
  // and none is doubled.
  for (int i = 0; i < 20; ++i) circle.push_back({std::cos(i * 0.314159f), std::sin(i * 0.314159f)});
  std::vector<b2Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  // A 5 by 1 bar with three unit teeth on it, hence the area of 8.
  std::vector<b2Vec2> comb{{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  struct Case {
    const char* what;
    std::vector<b2Vec2> points;
    float area;
    // An upper limit, so a better split still passes. The circle has no slack: two cuts add four
    // corners, and 20 + 4 = 24 fills three pieces of eight.
    size_t maxPieces;
  };
  const Case cases[] = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
      {"twenty-sided circle", circle, std::fabs(Area(circle)), 3},
      {"clockwise L", clockwiseL, 3, 2},
      {"comb with three teeth", comb, 8, 6},
      {"square with a collinear and a doubled point", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
  };
  for (const auto& c : cases) {
    auto pieces = DecomposePolygon(c.points);
    ASSERT_FALSE(pieces.empty()) << c.what;
    EXPECT_LE(pieces.size(), c.maxPieces) << c.what;
    float total = 0;
    for (auto& p : pieces) {
      EXPECT_LE(p.size(), static_cast<size_t>(b2_maxPolygonVertices)) << c.what;
      EXPECT_TRUE(Convex(p)) << c.what;
      EXPECT_GT(Area(p), 0) << c.what << ": counter-clockwise";
      total += Area(p);
    }
    // A gap between pieces would make the sum too small, an overlap too large.
    EXPECT_NEAR(total, c.area, 1e-4f) << c.what;
  }
  // Input that encloses no usable area must give no pieces at all, rather than a sliver.
  EXPECT_TRUE(DecomposePolygon({{0, 0}, {1, 1}, {2, 2}}).empty()) << "collinear";
  EXPECT_TRUE(DecomposePolygon({{0, 0}, {1, 0}}).empty()) << "two points";
  EXPECT_TRUE(DecomposePolygon({{0, 0}, {0.001f, 0}, {0, 0.001f}}).empty()) << "welded away";
}

class ShapeTest : public PhysicsTest {};

TEST_F(ShapeTest, AConcavePolygonColliderIsSolidOnlyWhereThePolygonIs) {
  GameObject* go = Make("cup", {0, 0});
  auto* poly = go->AddComponent<PolygonCollider2D>();
  poly->SetPoints({{-2, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {-1, 1}, {-1, 2}, {-2, 2}});
  // One convex shape would fill the hollow, so the cup needs at least two.
  EXPECT_GE(poly->ShapeCount(), 2);
  EXPECT_TRUE(poly->OverlapPoint({0, 0.5f}));
  EXPECT_TRUE(poly->OverlapPoint({1.5f, 1.5f}));
  EXPECT_FALSE(poly->OverlapPoint({0, 1.5f})) << "inside the cup's hollow";
  // A ball dropped into the hollow rests on its floor.
  Rigidbody2D* ball = Ball("ball", {0, 4}, 0.4f);
  Step(200);
  // The floor's top is at y = 1 and the radius is 0.4, so the centre rests at 1.4.
  EXPECT_NEAR(ball->Position().y, 1.4f, 0.015f);
  EXPECT_NEAR(ball->Position().x, 0, 0.01f);
}

TEST_F(ShapeTest, ShapesFollowScaleAndTheirPoseAgainstTheBody) {
  Ground();
  Rigidbody2D* rb = Box("crate", {0, 0.5f});
  Step(100);
  float rest = rb->Position().y;
  ASSERT_NEAR(rest, 0.5f, 0.02f);
  rb->GetTransform()->SetLocalScale({2, 2, 1});
  Step(150);
  // The half height grows from 0.5 to 1, so the centre must rise by 0.5 to keep the lower edge on
  // the ground.
  EXPECT_NEAR(rb->Position().y, rest + 0.5f, 0.002f) << "the grown box stands on the ground";
  EXPECT_NEAR(rb->GetComponent<Collider2D>()->Bounds().width, 2, 0.01f);

  // A child collider moved by code moves against its body: the shape is rebuilt there.
  GameObject* nose = GameObject::Create("nose", rb->GetTransform());
  auto* noseBox = nose->AddComponent<CircleCollider2D>();
  noseBox->SetRadius(0.1f);
  nose->GetTransform()->SetLocalPosition({0, 1});  // 2 units up at scale 2
  // Carries the new pose into the physics without a step, so the body does not move in between.
  Physics2D::SyncTransforms();
  Vector2 p = rb->Position();
  EXPECT_TRUE(noseBox->OverlapPoint({p.x, p.y + 2}));
  // This is where the circle would still be had its shape stayed at the local origin.
  EXPECT_FALSE(noseBox->OverlapPoint({p.x, p.y}));
}

TEST_F(ShapeTest, AColliderScaledToNothingHasNoShapeUntilItGrowsAgain) {
  BoxCollider2D* box = Ground({0, 0}, {1, 1});
  auto* capsule = box->GetGameObject()->AddComponent<CapsuleCollider2D>();
  EXPECT_EQ(capsule->ShapeCount(), 3) << "two ends and a middle";
  box->GetTransform()->SetLocalScale({0, 0, 1});
  Physics2D::SyncTransforms();
  EXPECT_EQ(box->ShapeCount(), 0);
  EXPECT_EQ(capsule->ShapeCount(), 0);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  box->GetTransform()->SetLocalScale({1, 1, 1});
  // There is no SyncTransforms call here: the query itself has to see the restored scale.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);
  EXPECT_EQ(capsule->ShapeCount(), 3);
}

}  // namespace
}  // namespace engine::test
