// Particle systems: emission by rate and bursts over a (looping) duration, start values with random
// ranges, an emitter shape, gravity, simulation in local or world space, colour and size over
// lifetime, and live access to the particles. Drawn as camera-facing quads of `sprite` (a soft circle
// when none is set). Stepped once a frame after animation, on game time unless `useUnscaledTime`.
//
// In documents a range is a number or [min, max]; a colour range a colour or [colour, colour];
// bursts are [{"time": 0, "count": 20, "cycles": 1, "interval": 0.01}].
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// A value drawn uniformly from [min, max] (equal ends: a constant).
struct RandomRange {
  float min = 0, max = 0;
  RandomRange() = default;
  RandomRange(float v) : min(v), max(v) {}
  RandomRange(float a, float b) : min(a), max(b) {}
  float At(float t) const { return min + (max - min) * t; }
};
// A colour drawn between two colours.
struct RandomColor {
  Color min = Color::White(), max = Color::White();
  RandomColor() = default;
  RandomColor(Color c) : min(c), max(c) {}
  RandomColor(Color a, Color b) : min(a), max(b) {}
};
struct ParticleBurst {
  float time = 0;
  int count = 10;
  int cycles = 1;
  float interval = 0.01f;
  static void ReflectFields(RecordBuilder<ParticleBurst>& b) {
    b.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count).Field("cycles", &ParticleBurst::cycles).Field("interval", &ParticleBurst::interval);
  }
};

enum class ParticleShape { Circle = 0, Cone = 1, Box = 2, Edge = 3, Sphere = 4, Point = 5 };
enum class SimulationSpace { Local = 0, World = 1 };

struct Particle {
  Vector3 position;       // in the system's simulation space
  Vector3 velocity;       // units per second
  float startLifetime = 1;
  float remainingLifetime = 1;
  float startSize = 1;
  Color startColor = Color::White();
  float rotation = 0;         // radians, about the view axis
  float angularVelocity = 0;  // radians per second
  uint32_t randomSeed = 0;
  float Age() const { return startLifetime - remainingLifetime; }
};

class ParticleSystem : public Renderer {
  ENGINE_COMPONENT(ParticleSystem, Renderer)
 public:
  static void Reflect(TypeBuilder<ParticleSystem>& t);
  ParticleSystem();

  // Starts (or resumes) emitting; with children also the particle systems below this object.
  void Play(bool withChildren = true);
  // Stops emitting; live particles run out (or vanish with clear).
  void Stop(bool withChildren = true, bool clear = false);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Emits n particles now, playing or not.
  void Emit(int count);

  // Emitting (and not paused).
  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsPaused() const { return paused_; }
  bool IsStopped() const { return !playing_ && particles_.empty(); }
  // Emitting or holding live particles.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float PlaybackTime() const { return time_; }

  // Live particles: copies them out and returns the count; SetParticles replaces them with the first `count`.
  int GetParticles(std::vector<Particle>& out) const;
  void SetParticles(const std::vector<Particle>& particles, int count = -1);

  // Main settings.
  float Duration() const { return duration_; }
  void SetDuration(float d) { duration_ = std::max(0.05f, d); }
  bool Looping() const { return looping_; }
  void SetLooping(bool l) { looping_ = l; }
  RandomRange StartLifetime() const { return startLifetime_; }
  void SetStartLifetime(RandomRange r) { startLifetime_ = r; }
  RandomRange StartSpeed() const { return startSpeed_; }
  void SetStartSpeed(RandomRange r) { startSpeed_ = r; }
  RandomRange StartSize() const { return startSize_; }
  void SetStartSize(RandomRange r) { startSize_ = r; }
  // Radians.
  RandomRange StartRotation() const { return startRotation_; }
  void SetStartRotation(RandomRange r) { startRotation_ = r; }
  RandomColor StartColor() const { return startColor_; }
  void SetStartColor(RandomColor c) { startColor_ = c; }
  float GravityModifier() const { return gravityModifier_; }
  void SetGravityModifier(float g) { gravityModifier_ = g; }
  SimulationSpace Space() const { return space_; }
  void SetSimulationSpace(SimulationSpace s) { space_ = s; }
  int MaxParticles() const { return maxParticles_; }
  void SetMaxParticles(int n) { maxParticles_ = std::max(0, n); }
  float SimulationSpeed() const { return simulationSpeed_; }
  void SetSimulationSpeed(float s) { simulationSpeed_ = s; }

  // Emission.
  bool EmissionEnabled() const { return emissionEnabled_; }
  void SetEmissionEnabled(bool e) { emissionEnabled_ = e; }
  float RateOverTime() const { return rateOverTime_; }
  void SetRateOverTime(float r) { rateOverTime_ = std::max(0.0f, r); }
  const std::vector<ParticleBurst>& Bursts() const { return bursts_; }
  void SetBursts(std::vector<ParticleBurst> b) { bursts_ = std::move(b); }

  // Shape (in the object's local space: a cone opens along +z, a circle lies in the xy plane).
  ParticleShape Shape() const { return shape_; }
  void SetShape(ParticleShape s) { shape_ = s; }
  float ShapeRadius() const { return shapeRadius_; }
  void SetShapeRadius(float r) { shapeRadius_ = r; }
  float ShapeAngle() const { return shapeAngle_; }
  void SetShapeAngle(float deg) { shapeAngle_ = deg; }
  Vector3 ShapeBoxSize() const { return shapeBox_; }
  void SetShapeBoxSize(Vector3 s) { shapeBox_ = s; }

  // Over lifetime (used when they have keys): multipliers of colour and size.
  void SetColorOverLifetime(Gradient g) { colorOverLifetime_ = std::move(g); }
  void SetSizeOverLifetime(AnimationCurve c) { sizeOverLifetime_ = std::move(c); }

  const std::shared_ptr<Sprite>& ParticleSprite() const { return sprite_; }
  void SetParticleSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }

  bool GetWorldBounds(Bounds& out) const override;
  void Emit(DrawSink& sink) override;

 protected:
  void Simulate(const TimeState& time) override;
  void OnEnable() override;

 private:
  // Designer-event forms (no arguments): with children.
  void PlayAll() { Play(true); }
  void StopAll() { Stop(true); }
  void ClearAll() { Clear(true); }
  float Rand();
  void EmitOne();
  void Step(float dt);
  Color CurrentColor(const Particle& p) const;
  float CurrentSize(const Particle& p) const;
  std::vector<ParticleSystem*> Family(bool withChildren);

  float duration_ = 5;
  bool looping_ = true;
  bool playOnAwake_ = true;
  float startDelay_ = 0;
  RandomRange startLifetime_{5};
  RandomRange startSpeed_{5};
  RandomRange startSize_{1};
  RandomRange startRotation_{0};
  RandomRange startAngularVelocity_{0};
  RandomColor startColor_;
  float gravityModifier_ = 0;
  SimulationSpace space_ = SimulationSpace::Local;
  int maxParticles_ = 1000;
  float simulationSpeed_ = 1;
  bool useUnscaledTime_ = false;
  bool emissionEnabled_ = true;
  float rateOverTime_ = 10;
  std::vector<ParticleBurst> bursts_;
  ParticleShape shape_ = ParticleShape::Cone;
  float shapeRadius_ = 1;
  float shapeAngle_ = 25;
  float shapeArc_ = 360;
  float shapeRadiusThickness_ = 1;
  Vector3 shapeBox_{1, 1, 1};
  Gradient colorOverLifetime_;
  AnimationCurve sizeOverLifetime_;
  std::shared_ptr<Sprite> sprite_;

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0;
  float delayLeft_ = 0;
  float emitAccumulator_ = 0;
  std::vector<int> burstCyclesDone_;
  uint32_t rng_;
};

template <>
struct FieldCodec<RandomRange> {
  static void Read(RandomRange& v, const Json& j, LoadContext& ctx);
  static void Copy(RandomRange& d, const RandomRange& s, CloneContext&) { d = s; }
};
template <>
struct FieldCodec<RandomColor> {
  static void Read(RandomColor& v, const Json& j, LoadContext& ctx);
  static void Copy(RandomColor& d, const RandomColor& s, CloneContext&) { d = s; }
};

}  // namespace engine
