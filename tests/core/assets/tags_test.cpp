/*
 * Checks two small helpers against tables: the angle between two points, and the game's tag names
 * with their enumeration. Both have edge cases that other code can depend on, namely the sign of a
 * zero and two different orderings of the tags.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/BTool.h"
#include "core/GameTags.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::Vector2;

TEST(BToolTest, AngleIsDegreesClockwiseFromBelowPlus180) {
  struct Case { Vector2 from, to; float expected; };
  // Straight below lies at both ends of the range, and the sign of a zero dx decides: +0 gives
  // 360, -0 gives 0. Equal x coordinates subtract to +0, so ordinary points give 360. In the last
  // case the target is √3 right and 1 down, 60 degrees short of the full turn, hence 300.
  const Case cases[] = {
      {{0, 0}, {0, 1}, 180},    // straight above
      {{0, 0}, {1, 0}, 270},    // right
      {{0, 0}, {-1, 0}, 90},    // left
      {{0, 0}, {0, 0}, 180},    // the same point
      {{0, 0}, {0, -1}, 360},   // below, dx +0
      {{0, 0}, {-0.0f, -1}, 0}, // below, dx -0
      {{1, 0}, {1, -3}, 360},   // 1 - 1 is +0
      {{0, 0}, {1, 1}, 225},
      {{0, 0}, {-1, 1}, 135},
      {{2, 3}, {2 + std::sqrt(3.0f), 2}, 300},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(BTool::Angle(c.from, c.to), c.expected, 1e-4f) << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
  // The exact single-precision values the aiming code clamps against.
  EXPECT_EQ(BTool::Angle({0, 0}, {0, -1}), 360.0f);
  EXPECT_EQ(BTool::Angle({0, 0}, {-0.0f, -1}), 0.0f);
}

TEST(GameTagsTest, TheTableAndTheEnumerationKeepTheirOrders) {
  ASSERT_EQ(GameTags::All.size(), 19u);
  EXPECT_EQ(GameTags::All.front(), "Player");
  EXPECT_EQ(GameTags::All[6], "TengWan");
  EXPECT_EQ(GameTags::All.back(), "Water2D");
  EXPECT_EQ(GameTags::hitobj2, "hitobj2");
  EXPECT_EQ(GameTags::ShuiChengTiePao, "ShuiChengTiePao");

  struct Case { int value; const char* name; };
  const Case cases[] = {{0, "Player"}, {5, "DiaoXiang"}, {6, "BaoShi"}, {8, "Water"}, {14, "hitobj"}, {16, "ShuiChengTiePao"},
                        {17, "TengWan"}};
  // The table and the enumeration are ordered differently: "TengWan" is entry 6 in the table but
  // value 17 here, where 6 is "BaoShi". An enumeration value must not be used as an index into the
  // table.
  for (const Case& c : cases) EXPECT_EQ(GameTags::NameOf(static_cast<GameTags::GameTag>(c.value)), c.name) << c.value;
  // Every enumeration name is one of the tags, and Water2D is not among them.
  for (int v = 0; v < GameTags::kGameTagCount; ++v) {
    auto n = GameTags::NameOf(static_cast<GameTags::GameTag>(v));
    EXPECT_NE(std::find(GameTags::All.begin(), GameTags::All.end(), n), GameTags::All.end()) << v;
    EXPECT_NE(n, "Water2D");
  }
}

TEST(GameTagsTest, ANumberOutsideTheEnumerationNamesNoTag) {
  engine::Log::SetEcho(false);
  engine::test::LogCapture log;
  // 18 is the first value past the end and -1 lies before the start; each yields an empty name and
  // one warning.
  EXPECT_EQ(GameTags::NameOf(static_cast<GameTags::GameTag>(18)), "");
  EXPECT_EQ(GameTags::NameOf(static_cast<GameTags::GameTag>(-1)), "");
  EXPECT_EQ(log.Count(engine::LogType::Warning), 2u);
}

}  // namespace
}  // namespace game
