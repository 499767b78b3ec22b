// The pure pieces of the spring water: window, idle waves, springs and spread, splash, buoyancy.
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/water/WaterMath.h"

namespace game {
namespace {

using engine::Vector2;
using WaterMath::NodeWindow;

// The tests feed plain numbers and vectors to the WaterMath functions, mostly from tables of
// cases, and compare the results with values worked out by hand. ActiveWindow picks the range of
// nodes to simulate, and SpringStep and SpreadWindowed take such a range and change heights and
// velocities in place. The remaining tests cover what acts on single nodes or bodies: idle pushes,
// pinned edges, splashes, buoyancy and the height limits.
struct WindowCase {
  const char* what;
  bool hasCamera;
  float cameraX;
  int nodes;
  // First node and one past the last, so {0, 0} is empty.
  NodeWindow expected;
};

// 1001 nodes from x = -50 every 0.1, window of 200 nodes: limits at -60 and 60.
TEST(WaterWindow, FollowsTheCameraAndStopsBeyondHalfAWindow) {
  // The limits lie half a window, 100 nodes or 10 units, beyond the ends at -50 and 50.
  const float x0 = -50, spacing = 0.1f, left = -60, right = 60;
  // The window reaches 100 nodes to each side of the one under the camera. Camera 0 is over node
  // 500, giving 400 to 600. Camera -55 would be node -50, giving -150 to 50, which is cut to 0 to
  // 50.
  const WindowCase cases[] = {
      {"no camera simulates everything", false, 1000, 1001, {0, 1001}},
      {"centred camera", true, 0, 1001, {400, 600}},
      {"near the left end the window is cut at node 0", true, -55, 1001, {0, 50}},
      {"near the right end it is cut at n", true, 55, 1001, {950, 1001}},
      {"exactly on the left limit still counts", true, -60, 1001, {0, 0}},
      {"beyond the left limit nothing runs", true, -60.5f, 1001, {0, 0}},
      {"beyond the right limit nothing runs", true, 61, 1001, {0, 0}},
      {"fewer nodes than a window: all of them", true, 0, 150, {0, 150}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WaterMath::ActiveWindow(c.hasCamera, c.cameraX, left, right, c.nodes, 200, x0, spacing), c.expected) << c.what;
  }
}

TEST(WaterIdleWaves, NeedTenNodesPerWaveAndAPositiveForce) {
  struct Case { int nodes, waves; float force; bool on; };
  // 30 / 3 is exactly 10 nodes per wave and passes, 29 nodes fall short, and 300 / 30 is again
  // just enough. No waves or no force also switches them off.
  const Case cases[] = {{30, 3, 1, true}, {29, 3, 1, false}, {30, 0, 1, false}, {30, 3, 0, false}, {300, 30, 0.5f, true}};
  for (const auto& c : cases)
    EXPECT_EQ(WaterMath::IdleWavesOn(c.nodes, c.waves, c.force), c.on) << c.nodes << " nodes, " << c.waves << " waves";
}

TEST(WaterIdleWaves, PhaseWalksOneSpacingAndStartsOverAfterTheLastNode) {
  // 30 nodes, 3 waves: spacing 10. Half a node per step (25 nodes/s at 0.02 s).
  WaterMath::IdleWaveState s;
  std::vector<int> pushes;
  // The state carries the phase from call to call. Each call moves it by 25 * 0.02 = 0.5 node, so
  // from node 1 on a new node is reached every second call and the others return -1. After node 9,
  // the last of the spacing, the walk starts again at 0.
  for (int step = 0; step < 22; ++step) pushes.push_back(WaterMath::AdvanceIdleWave(s, 30, 3, 25, 0.02f));
  const std::vector<int> expected = {0, 1, -1, 2, -1, 3, -1, 4, -1, 5, -1, 6, -1, 7, -1, 8, -1, 9, 0, 1, -1, 2};
  EXPECT_EQ(pushes, expected);
  EXPECT_EQ(WaterMath::IdleWaveSpacing(30, 3), 10);
}

TEST(WaterSprings, MoveWithLastStepsVelocityOnlyInsideTheWindow) {
  // Displacement 1 and velocity 0.5 everywhere. Only node 2 has an extra push, and the window {1,
  // 3} covers nodes 1 and 2.
  std::vector<float> h = {1, 1, 1, 1}, v = {0.5f, 0.5f, 0.5f, 0.5f}, a(4, 0), tops(4, 0), push = {0, 0, 0.25f, 0};
  WaterMath::SpringStep(h, v, a, tops, push, {1, 3}, 0.1f, 0.2f);
  // a = -(0.1 * 1 + 0.5 * 0.2 + push)
  EXPECT_FLOAT_EQ(h[1], 1.5f);
  // The height moved by the old velocity, 1 + 0.5 = 1.5, but the acceleration uses the
  // displacement from before the move: -(0.1 * 1 + 0.5 * 0.2) = -0.2. Using 1.5 would give -0.25.
  EXPECT_FLOAT_EQ(v[1], 0.5f - 0.2f);
  EXPECT_FLOAT_EQ(a[2], -0.45f);
  EXPECT_FLOAT_EQ(v[2], 0.05f);
  EXPECT_FLOAT_EQ(h[0], 1);
  EXPECT_FLOAT_EQ(h[3], 1);
  // Index 3 is the window's end and therefore not part of it.
  EXPECT_FLOAT_EQ(v[3], 0.5f);
}

TEST(WaterSpread, StaysInTheWindowAndClearsTheVelocitiesAtItsEdges) {
  // The two work buffers are handed over empty; the caller does not have to size them.
  std::vector<float> h(20, 0), v(20, 0), l, r;
  h[7] = 1;
  v[4] = 3;   // just left of the window
  v[10] = 3;  // just right of it
  WaterMath::SpreadWindowed(h, v, l, r, {5, 10}, 0.05f, 8);
  // Nodes 4 and 10 lie just outside the window {5, 10}, yet their velocities are cleared. The loop
  // below leaves both out of the height check.
  EXPECT_FLOAT_EQ(v[4], 0);
  EXPECT_FLOAT_EQ(v[10], 0);
  for (int i : {0, 1, 2, 3, 11, 12, 19}) EXPECT_FLOAT_EQ(h[i], 0) << "node " << i;
  EXPECT_GT(h[6], 0);
  EXPECT_GT(h[8], 0);
  // The raised node has given height away to both neighbours.
  EXPECT_LT(h[7], 1);
}

TEST(WaterSpread, AnEmptyWindowChangesNothing) {
  std::vector<float> h = {0, 1, 0, 0}, v = {0, 0, 2, 0}, l, r;
  // An empty window has no edges whose velocities could be cleared; to the left of this one would
  // be index -1. The velocity 2 on node 2 must survive.
  WaterMath::SpreadWindowed(h, v, l, r, {0, 0}, 0.05f, 8);
  EXPECT_EQ(h, (std::vector<float>{0, 1, 0, 0}));
  EXPECT_EQ(v, (std::vector<float>{0, 0, 2, 0}));
}

TEST(WaterEdges, OutermostNodesRestAndTheNextFiveAreDampedLessAndLess) {
  // The fewest nodes a water may have: the six pinned at each end just meet.
  std::vector<float> h(12, 1), tops(12, 0);
  WaterMath::PinEdges(h, tops);
  for (int k = 0; k < 6; ++k) {
    // The end node is held at its rest height and the share of the displacement that is kept grows
    // inwards: 0, 1/6, 2/6 up to 5/6.
    EXPECT_FLOAT_EQ(h[k], k / 6.0f) << "left " << k;
    EXPECT_FLOAT_EQ(h[11 - k], k / 6.0f) << "right " << k;
  }
}

TEST(WaterSplash, VelocityIsScaledLimitedAndSetsTheEffectsLife) {
  struct Case {
    const char* what;
    Vector2 velocity, scale, max;
    float vx, vy, delta, life;
  };
  // The rows agree with velocity * scale / 10, limited to max / 20: -20 gives -2, cut to -1.5. The
  // node's change fits 0.8 * vy + 0.2 * |vx|, so leaving upwards gives 0.4 + 0.1 = 0.5. The life
  // fits 0.5 + 2 * |vx| + 4 * |vy|, here 0.5 + 1 + 2 = 3.5.
  const Case cases[] = {
      {"falling fast is limited", {0, -20}, {1, 1}, {30, 30}, 0, -1.5f, -1.2f, 6.5f},
      {"falling slowly", {0, -10}, {1, 1}, {30, 30}, 0, -1.0f, -0.8f, 4.5f},
      {"sideways counts by its size", {30, 0}, {1, 1}, {30, 30}, 1.5f, 0, 0.3f, 3.5f},
      {"leaving upwards lifts the node", {-5, 5}, {1, 1}, {30, 30}, -0.5f, 0.5f, 0.5f, 3.5f},
      {"scales apply before the limit", {0, -20}, {2, 0.5f}, {30, 30}, 0, -1.0f, -0.8f, 4.5f},
      {"a smaller limit", {0, -20}, {1, 1}, {10, 10}, 0, -0.5f, -0.4f, 2.5f},
  };
  for (const auto& c : cases) {
    auto s = WaterMath::SplashFromVelocity(c.velocity, c.scale, c.max);
    EXPECT_FLOAT_EQ(s.vx, c.vx) << c.what;
    EXPECT_FLOAT_EQ(s.vy, c.vy) << c.what;
    EXPECT_FLOAT_EQ(s.nodeDelta, c.delta) << c.what;
    EXPECT_FLOAT_EQ(s.life, c.life) << c.what;
  }
}

TEST(WaterBuoyancy, LiftFollowsTheSubmergedShareAndDragAlwaysActs) {
  struct Case {
    const char* what;
    float bottom, sink, sway, height, density;
    Vector2 velocity;
    Vector2 force;
  };
  // Surface at 0, mass 2, gravity scale 1, g 10, drag 0.5.
  const Case cases[] = {
      {"deep under: full lift", -3, 0, 0, 1, 1, {0, 0}, {0, 20}},
      {"half under", -0.5f, 0, 0, 1, 1, {0, 0}, {0, 10}},
      {"sink depth takes from the share", -0.5f, 0.25f, 0, 1, 1, {0, 0}, {0, 5}},
      {"sway takes from it too", -0.5f, 0, 0.25f, 1, 1, {0, 0}, {0, 5}},
      {"lighter density lifts more", -0.5f, 0, 0, 1, 0.5f, {0, 0}, {0, 20}},
      {"above the surface: no lift but drag", 0.5f, 0, 0, 1, 1, {1, -2}, {-1, 2}},
      {"drag opposes the velocity", -3, 0, 0, 1, 1, {2, 4}, {-2, 16}},
      {"a box without height gets no lift", -3, 0, 0, 0, 1, {0, 0}, {0, 0}},
      {"no density, no lift", -3, 0, 0, 1, 0, {0, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    WaterMath::BuoyancyInput in;
    in.surfaceY = 0;
    in.bottomY = c.bottom;
    in.sinkDepth = c.sink;
    in.sway = c.sway;
    in.boxHeight = c.height;
    in.mass = 2;
    in.gravityScale = 1;
    in.gravity = 10;
    in.density = c.density;
    in.velocity = c.velocity;
    in.drag = 0.5f;
    // Full lift is mass * gravity / density = 20 at density 1, times the submerged share, which
    // stops at 1. Half under with sink depth 0.25 leaves a share of 0.25 and a force of 5. Drag
    // takes mass * 0.5 = 1 times the velocity, so a rise at 4 leaves 20 - 4 = 16. Zero height or
    // density gives no lift instead of a division by zero.
    Vector2 f = WaterMath::BuoyancyForce(in);
    EXPECT_NEAR(f.x, c.force.x, 1e-5f) << c.what;
    EXPECT_NEAR(f.y, c.force.y, 1e-5f) << c.what;
  }
}

TEST(WaterBuoyancy, TorqueRightsTheBodyBySignedAngleAndDampsSpin) {
  struct Case { float angle; bool fix; float angularVelocity; float torque; };
  // mass 2, angular drag 0.1
  const Case cases[] = {
      {10, true, 0, -20}, {190, true, 0, 340}, {180, true, 0, -360}, {-30, true, 0, 60},
      {370, true, 0, -20}, {10, false, 0, 0}, {10, true, 30, -23}, {0, false, -50, 5},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(WaterMath::BuoyancyTorque(c.fix, c.angle, 2, c.angularVelocity, 0.1f), c.torque, 1e-4f) << c.angle << " degrees";
}

TEST(WaterBuoyancy, SwayRisesFromZeroToItsRange) {
  // Sway starts at half its range. With speed 0.25 a full swing takes 4 seconds, so it peaks at t
  // = 1 and reaches zero at t = 3.
  EXPECT_NEAR(WaterMath::Sway(0.2f, 0.25f, 0), 0.1f, 1e-6f);
  EXPECT_NEAR(WaterMath::Sway(0.2f, 0.25f, 1), 0.2f, 1e-6f);
  EXPECT_NEAR(WaterMath::Sway(0.2f, 0.25f, 3), 0.0f, 1e-6f);
}

TEST(WaterLimits, AThrownNodeIsHeldBetweenItsCrestAndTheBed) {
  WaterMath::SurfaceLimits l;  // crest 0.3, trough 0.6, 0.15 a step, the last 15% of the depth kept
  struct Case {
    const char* what;
    float height, velocity, bed;
    float lowest, highest;  // where the height must end up
    float speed;            // the velocity it must leave with
  };
  // Rest height 0 in every case.
  const Case cases[] = {
      {"a ripple passes untouched", 0.1f, 0.05f, -7, 0.1f, 0.1f, 0.05f},
      {"a kick is cut to the top speed", 0, -6, -7, 0, 0, -0.15f},
      {"a mound is eased below the crest", 3, 0.1f, -7, 0.21f, 0.3f, 0.05f},
      {"a trough is eased above the limit", -18, -0.1f, -7, -0.6f, -0.42f, -0.05f},
      {"over a shallow bed the trough stops short of it", -1, 0, -0.4f, -0.34f, -0.2f, 0},
      {"a node sinking back inwards keeps its speed", 0.25f, -0.1f, -7, 0.21f, 0.3f, -0.1f},
  };
  for (const auto& c : cases) {
    // Working copies, as the function changes both values in place.
    float h = c.height, v = c.velocity;
    WaterMath::HoldWithinLimits(h, v, 0, c.bed, l);
    // A height past a limit ends between 70% and 100% of it: 0.21 to 0.3 for the crest, -0.42 to
    // -0.6 for the trough. Over a bed at -0.4, keeping 15% of the depth allows only -0.34, which
    // is stricter than -0.6.
    EXPECT_GE(h, c.lowest - 1e-6f) << c.what;
    EXPECT_LE(h, c.highest + 1e-6f) << c.what;
    // An outward velocity is halved while the node is eased back, 0.1 to 0.05. The last case moves
    // inwards already, so it keeps its -0.1.
    EXPECT_FLOAT_EQ(v, c.speed) << c.what;
  }
}

}  // namespace
}  // namespace game
