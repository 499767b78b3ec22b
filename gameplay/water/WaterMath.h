// Pure pieces of the spring-surface water: the simulated window, idle waves, springs and spread,
// splash strength and buoyancy. Water and Water2D call these every physics step; tests call them
// directly. Apart from GravityMagnitude, nothing here touches the engine.
#pragma once
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace game::WaterMath {

// A half-open range [first, end) of node indices.
struct NodeWindow {
  int first = 0;
  int end = 0;
  bool operator==(const NodeWindow&) const = default;
};

// The nodes simulated this step for a camera at local x `cameraX` (ignored without a camera).
// `left`/`right` are the window limits (the water's ends plus half a window), `x0` the first node's x
// and `spacing` the node spacing. Beyond the limits nothing is simulated.
NodeWindow ActiveWindow(bool hasCamera, float cameraX, float left, float right, int nodeCount, int maxActiveNodes, float x0,
                        float spacing);

// Travelling idle waves: a phase that walks across one wave spacing and a push whenever it enters
// a new node.
struct IdleWaveState {
  float phase = 0;
  int lastIndex = -1;
};
// Whether idle waves run at all for this many nodes.
bool IdleWavesOn(int nodeCount, int waveCount, float force);
// Node spacing between two waves (only meaningful when IdleWavesOn).
int IdleWaveSpacing(int nodeCount, int waveCount);
// Advances the phase by one step; returns the first node to push (then every spacing-th node,
// waveCount nodes in all), or -1 when the phase stayed on the same node.
int AdvanceIdleWave(IdleWaveState& s, int nodeCount, int waveCount, float speed, float dt);

// Water's springs for nodes [first, end): a = -(tension*(h - top) + v*damping + push); h += v; v += a.
void SpringStep(std::span<float> heights, std::span<float> velocities, std::span<float> accelerations, std::span<const float> tops,
                std::span<const float> push, NodeWindow w, float tension, float damping);
// Water's spread passes over the window. Velocities just outside the window are cleared rather
// than fed, so motion does not leak into the frozen part. `left`/`right` are scratch buffers of n.
void SpreadWindowed(std::span<float> heights, std::span<float> velocities, std::vector<float>& left, std::vector<float>& right,
                    NodeWindow w, float spread, int passes);
// Holds the outermost node at each end at rest and damps the next five less and less. Needs at
// least 12 nodes. Both ends use the rest heights of the left end.
void PinEdges(std::span<float> heights, std::span<const float> tops);

// How far a surface may be thrown, however many bodies hit it at once: no node moves faster than
// `maxSpeed` (units per step; what a kick gives beyond it is lost, as spray would be), and no node
// rises more than `rise` above its rest height or sinks more than `dip` below it, nor into the last
// `bedMargin` share of the depth above the bed. Heights past 70% of a limit are eased towards it
// rather than stopped at it, and lose half the speed that carries them on outward.
struct SurfaceLimits {
  float rise = 0.3f;
  float dip = 0.6f;
  float maxSpeed = 0.15f;
  float bedMargin = 0.15f;
};
// One node: `rest` and `bed` are its rest height and the bottom under it.
void HoldWithinLimits(float& height, float& velocity, float rest, float bed, const SurfaceLimits& limits);
// The nodes of window w.
void HoldWithinLimits(std::span<float> heights, std::span<float> velocities, std::span<const float> rests,
                      std::span<const float> beds, NodeWindow w, const SurfaceLimits& limits);

// The surface reaction to a crossing body.
struct SplashStrength {
  float vx = 0;         // scaled, limited horizontal velocity
  float vy = 0;         // scaled, limited vertical velocity
  float nodeDelta = 0;  // added to the node's velocity
  float life = 0;       // lifetime of the splash effect in seconds
};
SplashStrength SplashFromVelocity(engine::Vector2 velocity, engine::Vector2 velocityScale, engine::Vector2 maxVelocity);

// Buoyancy of a floating box.
struct BuoyancyInput {
  float surfaceY = 0;      // world y of the still surface
  float bottomY = 0;       // world y of the floating box's bottom
  float sinkDepth = 0;     // how deep the box rests below the surface
  float sway = 0;          // extra depth from swaying
  float boxHeight = 1;     // height of the floating box
  float mass = 1;
  float gravityScale = 1;
  float gravity = 9.81f;   // magnitude
  float density = 1;
  engine::Vector2 velocity;
  float drag = 0;
};
// Share of the box under the surface, in [0, 1]. A box without height has no share.
float SubmergedShare(const BuoyancyInput& in);
// Lift plus linear drag, as a continuous force. A non-positive density gives no lift.
engine::Vector2 BuoyancyForce(const BuoyancyInput& in);
// Extra depth of a swaying box: range * 0.5 * (sin(2*pi*speed*t) + 1).
float Sway(float range, float speed, double time);
// An angle in degrees reduced to (-180, 180].
float SignedAngle(float degrees);
// Righting torque (when fixRotation) plus angular drag; angular velocity in degrees per second.
float BuoyancyTorque(bool fixRotation, float angleDegrees, float mass, float angularVelocity, float angularDrag);

// |gravity y| of the current physics world.
float GravityMagnitude();

// Nearest integer, halves to even (node indices are picked this way everywhere).
int RoundToInt(float v);

}  // namespace game::WaterMath
