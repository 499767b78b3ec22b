/*
 * Checks the easing functions without an engine or fixture: sampled values against a table, rules
 * shared by a whole range of the enum, and the shape of the elastic curve. Evaluate takes the ease
 * and a time, while Name and Parse turn an ease into text and back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Ease.h"

namespace engine {
namespace {

// Known values of the standard easing equations at t = 0.25, 0.5, 0.75.
TEST(EaseTest, TableMatchesKnownValues) {
  // An Out row mirrors its In row as 1 - In(1 - t): OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
  // The Back rows leave the range 0 to 1 on purpose.
  struct Case { Ease ease; float at25, at50, at75; };
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.5f, 0.75f},
      {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
      {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
      {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
      {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
      {Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
      {Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
      {Ease::InQuart, 0.00390625f, 0.0625f, 0.31640625f},
      {Ease::OutQuart, 0.68359375f, 0.9375f, 0.99609375f},
      {Ease::InQuint, 0.0009765625f, 0.03125f, 0.2373046875f},
      {Ease::OutQuint, 0.7626953125f, 0.96875f, 0.9990234375f},
      {Ease::InSine, 0.0761205f, 0.2928932f, 0.6173166f},
      {Ease::OutSine, 0.3826834f, 0.7071068f, 0.9238795f},
      {Ease::InOutSine, 0.1464466f, 0.5f, 0.8535534f},
      {Ease::InExpo, 0.0055243f, 0.03125f, 0.1767767f},
      {Ease::OutExpo, 0.8232233f, 0.96875f, 0.9944757f},
      {Ease::InCirc, 0.0317542f, 0.1339746f, 0.3385622f},
      {Ease::OutCirc, 0.6614378f, 0.8660254f, 0.9682458f},
      {Ease::InBack, -0.0641366f, -0.0876975f, 0.1825903f},
      {Ease::OutBack, 0.8174097f, 1.0876975f, 1.0641366f},
      {Ease::OutBounce, 0.4726563f, 0.765625f, 0.9726563f},
      {Ease::InBounce, 0.0273438f, 0.234375f, 0.5273438f},
      {Ease::InOutBounce, 0.1171875f, 0.5f, 0.8828125f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Easing::Name(c.ease));
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.25f), c.at25, 1e-4f);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.at50, 1e-4f);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.75f), c.at75, 1e-4f);
  }
}

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndClampsItsInput) {
  // Relies on the enum running without gaps from 0 to InOutBounce; an ease added after that is not
  // visited.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    Ease e = static_cast<Ease>(i);
    SCOPED_TRACE(Easing::Name(e));
    // The tolerance is tight enough to catch an exponential ease without a special case at 0,
    // where 2 to the power -10 is about 0.001.
    EXPECT_NEAR(Easing::Evaluate(e, 0), 0, 1e-5f);
    EXPECT_NEAR(Easing::Evaluate(e, 1), 1, 1e-5f);
    EXPECT_EQ(Easing::Evaluate(e, -3), Easing::Evaluate(e, 0));
    EXPECT_EQ(Easing::Evaluate(e, 7), Easing::Evaluate(e, 1));
    Ease back;
    // The round trip also fails when two eases share a name, since Parse can give back only one of
    // them.
    ASSERT_TRUE(Easing::Parse(Easing::Name(e), back));
    EXPECT_EQ(back, e);
  }
  EXPECT_EQ(Easing::Default, Ease::OutQuad);
  Ease x;
  EXPECT_FALSE(Easing::Parse("Wobbly", x));
}

TEST(EaseTest, ElasticOvershootsAndSettles) {
  float lo = 0, hi = 0;
  // Sampling in hundredths finds the overshoot without fixing where the peak lies.
  for (int i = 1; i < 100; ++i) {
    float v = Easing::Evaluate(Ease::OutElastic, i / 100.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_GT(hi, 1.2f);
  EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.99f), 1, 0.01f);
}

}  // namespace
}  // namespace engine
