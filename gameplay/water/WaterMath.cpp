/*
 * Arithmetic for the water surfaces and for bodies floating in them; the caller owns the node
 * arrays, and the wave position is kept in the IdleWaveState it passes in. ActiveWindow yields a
 * half-open node range that bounds the spring, spread and limit loops, so the cost follows the
 * window rather than the water's length. Speeds are in units per step, so no time step enters the
 * spring code. Buoyancy, drag and righting torque are returned as values for the caller to apply.
 */
#include "gameplay/water/WaterMath.h"

#include <cassert>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics/Physics2D.h"

namespace game::WaterMath {

using engine::Mathf::Clamp;

// Drops the sign and ignores sideways gravity.
float GravityMagnitude() {
  return std::fabs(engine::Physics2D::Gravity().y);
}

// Under the default rounding mode ties go to the even number: 2.5 gives 2, 3.5 gives 4.
int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

NodeWindow ActiveWindow(bool hasCamera, float cameraX, float left, float right, int nodeCount, int maxActiveNodes, float x0,
                        float spacing) {
  if (!hasCamera) return {0, nodeCount};
  // An empty window: the loops over it do nothing while the camera is off the water.
  if (cameraX < left || cameraX > right) return {0, 0};
  if (nodeCount < maxActiveNodes || spacing <= 0) return {0, nodeCount};
  float half = spacing * static_cast<float>(maxActiveNodes) / 2.0f;
  // With x0 0, spacing 0.5, 100 active nodes and the camera at 100, half is 25 and the window is
  // 150 to 250. At camera 10 it is cut to 0 to 70, not shifted.
  int first = Clamp(RoundToInt((cameraX - half - x0) / spacing), 0, nodeCount);
  int end = Clamp(RoundToInt((cameraX + half - x0) / spacing), 0, nodeCount);
  return {first, end};
}

bool IdleWavesOn(int nodeCount, int waveCount, float force) {
  return waveCount > 0 && force > 0 && nodeCount >= waveCount * 10;
}

int IdleWaveSpacing(int nodeCount, int waveCount) { return waveCount > 0 ? nodeCount / waveCount : 0; }

// Returns the node the wave has just reached, or -1 while it is still on the same one. With 240
// nodes, 8 waves, speed 150 and dt 0.02, the phase moves 3 nodes a step from 0 and stops at 29;
// nodes in between are skipped.
int AdvanceIdleWave(IdleWaveState& s, int nodeCount, int waveCount, float speed, float dt) {
  int k = IdleWaveSpacing(nodeCount, waveCount);
  float last = static_cast<float>(k - 1);
  s.phase = engine::Mathf::MoveTowards(s.phase, last, dt * speed);
  int index = static_cast<int>(s.phase);
  int pushAt = -1;
  if (index != s.lastIndex) {
    pushAt = index;
    s.lastIndex = index;
  }
  // Wrapping only once the last node was reached makes the wave restart at node 0 next step.
  if (s.phase == last) s.phase = 0;
  return pushAt;
}

void SpringStep(std::span<float> heights, std::span<float> velocities, std::span<float> accelerations, std::span<const float> tops,
                std::span<const float> push, NodeWindow w, float tension, float damping) {
  for (int j = w.first; j < w.end; ++j) {
    // A positive push drives the node down. Damping uses the velocity from before this step.
    float a = -(tension * (heights[j] - tops[j]) + velocities[j] * damping + push[j]);
    // The height moves with last step's velocity; the new velocity shows next step.
    heights[j] += velocities[j];
    velocities[j] += a;
    accelerations[j] = a;
  }
}

// Each pass moves part of every height difference to the neighbour, in both velocity and height.
// Heights 0, 1, 0 with spread 0.1 become 0.1, 0.8, 0.1, so a full window keeps its total.
void SpreadWindowed(std::span<float> heights, std::span<float> velocities, std::vector<float>& left, std::vector<float>& right,
                    NodeWindow w, float spread, int passes) {
  const int n = static_cast<int>(heights.size());
  // Every entry a pass reads was written earlier in that pass, so the buffers need no clearing.
  if (left.size() != static_cast<size_t>(n)) left.assign(static_cast<size_t>(n), 0.0f);
  if (right.size() != static_cast<size_t>(n)) right.assign(static_cast<size_t>(n), 0.0f);
  for (int pass = 0; pass < passes; ++pass) {
    for (int j = w.first; j < w.end; ++j) {
      if (j > 0) {
        left[j] = spread * (heights[j] - heights[j - 1]);
        // The neighbour outside the window is not integrated by SpringStep, so speed added here
        // would pile up and burst out once the window reached it. Its height still follows.
        if (j == w.first) velocities[j - 1] = 0;
        else velocities[j - 1] += left[j];
      }
      if (j < n - 1) {
        right[j] = spread * (heights[j] - heights[j + 1]);
        if (j + 1 == w.end) velocities[j + 1] = 0;
        else velocities[j + 1] += right[j];
      }
    }
    // Heights change only after every difference of the pass was taken from the same surface.
    for (int j = w.first; j < w.end; ++j) {
      if (j > 0) heights[j - 1] += left[j];
      if (j < n - 1) heights[j + 1] += right[j];
    }
  }
}

void PinEdges(std::span<float> heights, std::span<const float> tops) {
  const size_t n = heights.size();
  // Twelve nodes keep the two groups of six from overlapping; with asserts compiled out, shorter
  // water is left untouched.
  assert(n >= 12 && tops.size() >= n);
  if (n < 12 || tops.size() < n) return;
  for (size_t k = 0; k < 6; ++k) {
    // Node 0 lands exactly on its rest height, node 3 keeps half its offset, node 5 five sixths.
    float f = static_cast<float>(k) / 6.0f;
    heights[k] = tops[k] + (heights[k] - tops[k]) * f;
    heights[n - 1 - k] = tops[k] + (heights[n - 1 - k] - tops[k]) * f;
  }
}

namespace {
// `excess` beyond a knee eased into the `room` left before the limit: never reaching it, nearly
// unchanged while small.
float Ease(float excess, float room) { return room > 0 ? room * std::tanh(excess / room) : 0.0f; }
}  // namespace

// Offsets up to 70% of a limit pass unchanged. With rise 0.3 and rest 0, a height of 0.4 exceeds
// the knee at 0.21 by 0.19 and is eased to about 0.297.
void HoldWithinLimits(float& height, float& velocity, float rest, float bed, const SurfaceLimits& limits) {
  velocity = Clamp(velocity, -limits.maxSpeed, limits.maxSpeed);
  const float depth = std::max(0.0f, rest - bed);
  const float up = std::max(0.0f, limits.rise);
  // Keeps troughs off the bed: depth 1 and margin 0.1 cap the dip at 0.9. The margin must not
  // exceed 1, or the clamp's bounds cross.
  const float down = std::clamp(limits.dip, 0.0f, depth * (1.0f - limits.bedMargin));
  constexpr float kKnee = 0.7f;
  const float d = height - rest;
  if (d > up * kKnee) {
    height = rest + up * kKnee + Ease(d - up * kKnee, up * (1 - kKnee));
    // Only outward speed is halved, so the return to rest is not slowed.
    if (velocity > 0) velocity *= 0.5f;
  } else if (d < -down * kKnee) {
    height = rest - down * kKnee - Ease(-d - down * kKnee, down * (1 - kKnee));
    if (velocity < 0) velocity *= 0.5f;
  }
}

void HoldWithinLimits(std::span<float> heights, std::span<float> velocities, std::span<const float> rests,
                      std::span<const float> beds, NodeWindow w, const SurfaceLimits& limits) {
  for (int j = w.first; j < w.end; ++j) HoldWithinLimits(heights[j], velocities[j], rests[j], beds[j], limits);
}

SplashStrength SplashFromVelocity(engine::Vector2 velocity, engine::Vector2 velocityScale, engine::Vector2 maxVelocity) {
  engine::Vector2 v = velocity * 0.1f;
  SplashStrength s;
  float limX = 0.05f * maxVelocity.x;
  float limY = 0.05f * maxVelocity.y;
  s.vx = Clamp(v.x * velocityScale.x, -limX, limX);
  s.vy = Clamp(v.y * velocityScale.y, -limY, limY);
  // Sideways speed counts as positive whichever way the body moves, while vertical speed keeps its
  // sign.
  s.nodeDelta = std::fabs(s.vx) * 0.2f + s.vy * 0.8f;
  s.life = std::fabs(s.vx) * 2.0f + 0.5f + std::fabs(s.vy) * 4.0f;
  return s;
}

float SubmergedShare(const BuoyancyInput& in) {
  // A box without height would divide by zero and feed NaN into the physics.
  if (in.boxHeight <= 0) return 0;
  // Sink depth and sway both lower the effective surface, so the body rides deeper.
  return engine::Mathf::Clamp01((in.surfaceY - in.bottomY - in.sinkDepth - in.sway) / in.boxHeight);
}

engine::Vector2 BuoyancyForce(const BuoyancyInput& in) {
  engine::Vector2 force = in.velocity * (-in.drag * in.mass);
  // Fully submerged at density 0.5, the lift is twice the weight, so the body settles about half
  // under. A density of zero or less leaves only drag.
  if (in.density > 0) force.y += SubmergedShare(in) * in.mass * in.gravityScale * in.gravity / in.density;
  return force;
}

// Swings between 0 and range, starting at the middle; time stays double so the phase keeps its
// precision in long sessions.
float Sway(float range, float speed, double time) {
  return range * 0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * speed * time) + 1.0);
}

// 350 becomes -10, so righting takes the short way round.
float SignedAngle(float degrees) {
  float a = engine::Mathf::Repeat360(degrees);
  return a > 180.0f ? a - 360.0f : a;
}

float BuoyancyTorque(bool fixRotation, float angleDegrees, float mass, float angularVelocity, float angularDrag) {
  float torque = fixRotation ? -SignedAngle(angleDegrees) * mass : 0.0f;
  return torque - angularVelocity * angularDrag;
}

}  // namespace game::WaterMath
