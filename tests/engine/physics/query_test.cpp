// Ray casts and overlap queries.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

namespace engine::test {
namespace {

class QueryTest : public PhysicsTest {
 protected:
  // A collider with no Rigidbody2D, left at its default size of one unit, so its faces lie 0.5
  // from its centre. The z matters only to the tests on depth.
  BoxCollider2D* StaticBox(const std::string& name, Vector2 at, int layer = 0, bool trigger = false, float z = 0) {
    GameObject* go = Make(name, at);
    go->GetTransform()->SetPosition({at.x, at.y, z});
    go->SetLayer(layer);
    auto* c = go->AddComponent<BoxCollider2D>();
    c->SetIsTrigger(trigger);
    return c;
  }
  // Keeps the order of the results, so comparing names checks the sorting as well as the set of
  // hits.
  static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (auto& h : hits) out.push_back(h.GetGameObject()->Name());
    return out;
  }
  static std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->Name());
    return out;
  }
};

TEST_F(QueryTest, RayHitsComeSortedByDistanceAndIncludeTriggers) {
  // Made out of order on purpose.
  StaticBox("far", {7, 0});
  StaticBox("near", {3, 0});
  StaticBox("trigger", {5, 0}, 0, true);
  // The near face of the box at x = 3 is at 2.5. Distances are in world units although the
  // direction has length 2, and the fraction is taken of the length 10, so 2.5 gives 0.25.
  auto hits = Physics2D::RaycastAll({0, 0}, {2, 0}, 10);  // direction need not be unit length
  ASSERT_EQ(Names(hits), (std::vector<std::string>{"near", "trigger", "far"}));
  const float distances[] = {2.5f, 4.5f, 6.5f};
  for (size_t i = 0; i < hits.size(); ++i) {
    EXPECT_NEAR(hits[i].distance, distances[i], 1e-4f);
    EXPECT_NEAR(hits[i].fraction, distances[i] / 10, 1e-5f);
    EXPECT_NEAR(hits[i].point.x, distances[i], 1e-4f);
    EXPECT_NEAR(hits[i].normal.x, -1, 1e-5f);
    EXPECT_EQ(hits[i].GetRigidbody(), nullptr);
  }
  RaycastHit2D first = Physics2D::Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(first);
  EXPECT_EQ(first.GetGameObject()->Name(), "near");
  // The ray ends at x = 4, short of the trigger's face at 4.5.
  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 4)), (std::vector<std::string>{"near"})) << "stops at its length";
  // Sorting runs from the start of the line, so going left the far box comes first. The line ends
  // inside the trigger, before the near box, whose right face is at 3.5.
  EXPECT_EQ(Names(Physics2D::LinecastAll({8, 0}, {4, 0})), (std::vector<std::string>{"far", "trigger"}));
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0})), (std::vector<std::string>{"near", "far"}));
}

TEST_F(QueryTest, ARayStartingInsideAColliderHitsItAtDistanceZero) {
  StaticBox("around", {0, 0});
  StaticBox("ahead", {3, 0});
  // The start lies within the box around the origin, so there is no face to enter through. The hit
  // reports the start itself as its point and the reversed direction as its normal.
  auto hits = Physics2D::RaycastAll({0.2f, 0.1f}, {1, 0}, 10);
  ASSERT_EQ(Names(hits), (std::vector<std::string>{"around", "ahead"}));
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_EQ(hits[0].fraction, 0);
  EXPECT_NEAR(hits[0].point.x, 0.2f, 1e-6f);
  EXPECT_NEAR(hits[0].normal.x, -1, 1e-6f) << "against the ray";
  // Drops only the collider that holds the start; the one ahead is still hit.
  Physics2D::SetQueriesStartInColliders(false);
  EXPECT_EQ(Names(Physics2D::RaycastAll({0.2f, 0.1f}, {1, 0}, 10)), (std::vector<std::string>{"ahead"}));
}

TEST_F(QueryTest, LayerMasksChooseWhatARaySees) {
  StaticBox("default", {2, 0}, 0);
  StaticBox("ignored", {4, 0}, LayerMask::NameToLayer("Ignore Raycast"));
  StaticBox("water", {6, 0}, LayerMask::NameToLayer("Water"));
  StaticBox("eight", {8, 0}, 8);
  struct Case {
    const char* what;
    int mask;
    std::vector<std::string> hits;
  };
  // A mask has one bit for each layer, so 1 << 8 selects layer 8 alone. Hits stay sorted by
  // distance whatever order the names are given in: "ignored" at x = 4 comes before "water" at x =
  // 6.
  const Case cases[] = {
      {"default mask", Physics2D::DefaultRaycastLayers, {"default", "water", "eight"}},
      {"all layers", Physics2D::AllLayers, {"default", "ignored", "water", "eight"}},
      {"layer 8 only", 1 << 8, {"eight"}},
      {"by name", LayerMask::GetMask({"Water", "Ignore Raycast"}), {"ignored", "water"}},
      {"nothing", 0, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 20, c.mask)), c.hits) << c.what;
}

TEST_F(QueryTest, AZeroLengthRayHitsNothing) {
  StaticBox("box", {0, 0});
  // The start is inside the box, so a ray with a direction and a length would hit it at distance
  // zero. These must not.
  EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {0, 0}, 10).empty()) << "no direction";
  EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {1, 0}, 0).empty()) << "no length";
  EXPECT_TRUE(Physics2D::LinecastAll({0.1f, 0}, {0.1f, 0}).empty());
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));
}

TEST_F(QueryTest, QueriesSeeTransformsMovedByCodeAndEdgesAndSkipDisabledOrUnsimulatedColliders) {
  BoxCollider2D* box = StaticBox("box", {0, 0});
  box->GetTransform()->SetPosition({5, 0, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), box) << "no step in between";
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  box->GetTransform()->SetLocalScale({3, 1, 1});
  // At scale 3 the box spans x from 3.5 to 6.5; unscaled it would end at 5.5.
  EXPECT_EQ(Physics2D::OverlapPoint({6.4f, 0}), box) << "a new scale rebuilds the shape";
  GameObject* wall = Make("wall", {10, 0});
  // The points are local to the wall, which puts the edge at x = 10 from y = -1 to 1.
  wall->AddComponent<EdgeCollider2D>()->SetPoints({{0, -1}, {0, 1}});
  EXPECT_EQ(Names(Physics2D::RaycastAll({8, 0}, {1, 0})), (std::vector<std::string>{"wall"}));
  EXPECT_EQ(Names(Physics2D::RaycastAll({12, 0}, {-1, 0})), (std::vector<std::string>{"wall", "box"})) << "edges block both ways";
  box->SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr);
  Rigidbody2D* ghost = Box("ghost", {-5, 0});
  // Takes the body's collider out of queries while the collider itself stays enabled; turning it
  // on again brings the same collider back.
  ghost->SetSimulated(false);
  EXPECT_EQ(Physics2D::OverlapPoint({-5, 0}), nullptr);
  ghost->SetSimulated(true);
  EXPECT_EQ(Physics2D::OverlapPoint({-5, 0}), ghost->GetComponent<Collider2D>());
}

TEST_F(QueryTest, OverlapsFindEveryColliderTheShapeTouches) {
  StaticBox("front", {0, 0}, 0, false, -1);
  StaticBox("back", {0.5f, 0}, 0, false, 2);
  StaticBox("side", {3, 0});
  StaticBox("ignored", {0, 0.2f}, LayerMask::NameToLayer("Ignore Raycast"));
  // The order follows z, not creation or distance. With all layers, "ignored" at z = 0 falls
  // between "front" at -1 and "back" at 2.
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.2f, 0})), (std::vector<std::string>{"front", "back"})) << "lowest z first";
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.2f, 0}, Physics2D::AllLayers)), (std::vector<std::string>{"front", "ignored", "back"}));
  // The circle spans x from 0.95 to 2.55, which reaches "back" ending at 1 and "side" starting at
  // 2.5, but not "front" ending at 0.5.
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1.75f, 0}, 0.8f)), (std::vector<std::string>{"side", "back"}));
  // From 1.6 to 2 the circle lies wholly in the gap between 1 and 2.5.
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1.8f, 0}, 0.2f)), (std::vector<std::string>{}));
  // The box covers x from 0 to 3. It also meets "ignored", which the default mask leaves out.
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({1.5f, 0}, {3, 0.5f}, 0)), (std::vector<std::string>{"front", "side", "back"}));
  // Turned on end, the same box no longer reaches either side.
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({1.75f, 0}, {3, 0.2f}, 90)), (std::vector<std::string>{}));
  EXPECT_EQ(Physics2D::OverlapCircle({3, 0}, 0.1f)->Name(), "side");
}

TEST_F(QueryTest, ARayThroughTheScreenMeetsEachColliderInItsOwnPlane) {
  StaticBox("top", {0.4f, 0}, 0, false, -2);
  StaticBox("bottom", {0, 0}, 0, false, 3);
  StaticBox("elsewhere", {5, 0}, 0, false, 0);
  // Looking down +z from z = -10 through (0.2, 0): both boxes under the point, nearest first.
  auto hits = Physics2D::GetRayIntersectionAll({0.2f, 0, -10}, {0, 0, 1});
  ASSERT_EQ(Names(hits), (std::vector<std::string>{"top", "bottom"}));
  // Distance runs along the ray from z = -10, so the planes at z = -2 and z = 3 are 8 and 13 away.
  EXPECT_NEAR(hits[0].distance, 8, 1e-4f);
  EXPECT_NEAR(hits[1].distance, 13, 1e-4f);
  // A slanted ray is at x = 0.2 + 0.5 * (z + 10) in each plane: past "top" (4.2 at z = -2) and
  // "bottom" (6.7 at z = 3), onto "elsewhere" (5.2 at z = 0).
  EXPECT_EQ(Names(Physics2D::GetRayIntersectionAll({0.2f, 0, -10}, {0.5f, 0, 1})), (std::vector<std::string>{"elsewhere"}));
  EXPECT_EQ(Physics2D::GetRayIntersection({5, 0, -10}, {0, 0, 1}).GetGameObject()->Name(), "elsewhere");
}

}  // namespace
}  // namespace engine::test
