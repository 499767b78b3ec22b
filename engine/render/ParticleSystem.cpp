/*
 * Simulates particles on the CPU and draws them as quads facing the camera. Simulate() scales the
 * frame time and hands it to Step(), which ages and moves the live particles, then emits new ones
 * from the rate and the bursts through EmitOne(). Play, Stop and Pause only set state that the
 * next step reads, so particles outlive a stop unless they are cleared. Positions are kept in the
 * space chosen by space_: world particles are converted once at birth, local ones whenever they
 * are drawn or bounded.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// Advanced by every constructor, so systems made one after another start from different random
// states.
uint32_t g_particleSeed = 0x9E3779B9u;

// Built on first use and then shared by the systems that have no sprite of their own.
const std::shared_ptr<Sprite>& DefaultParticleSprite() {
  static const std::shared_ptr<Sprite> s = [] {
    ShapeSpec spec;
    spec.kind = ShapeKind::Circle;
    spec.size = {1, 1};
    spec.pixelsPerUnit = 32;
    return Sprite::FromShape(spec);
  }();
  return s;
}
}  // namespace

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
  // These strings are the names scene data uses, and some differ from the members, such as
  // "emission" and "shapeBoxSize". The casts pick one overload where a method name has several.
  t.Field("duration", &ParticleSystem::duration_)
      .Field("looping", &ParticleSystem::looping_)
      .Field("playOnAwake", &ParticleSystem::playOnAwake_)
      .Field("startDelay", &ParticleSystem::startDelay_)
      .Field("startLifetime", &ParticleSystem::startLifetime_)
      .Field("startSpeed", &ParticleSystem::startSpeed_)
      .Field("startSize", &ParticleSystem::startSize_)
      .Field("startRotation", &ParticleSystem::startRotation_)
      .Field("startAngularVelocity", &ParticleSystem::startAngularVelocity_)
      .Field("startColor", &ParticleSystem::startColor_)
      .Field("gravityModifier", &ParticleSystem::gravityModifier_)
      .Field("simulationSpace", &ParticleSystem::space_)
      .Field("maxParticles", &ParticleSystem::maxParticles_)
      .Field("simulationSpeed", &ParticleSystem::simulationSpeed_)
      .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime_)
      .Field("emission", &ParticleSystem::emissionEnabled_)
      .Field("rateOverTime", &ParticleSystem::rateOverTime_)
      .Field("bursts", &ParticleSystem::bursts_)
      .Field("shape", &ParticleSystem::shape_)
      .Field("shapeRadius", &ParticleSystem::shapeRadius_)
      .Field("shapeAngle", &ParticleSystem::shapeAngle_)
      .Field("shapeArc", &ParticleSystem::shapeArc_)
      .Field("shapeRadiusThickness", &ParticleSystem::shapeRadiusThickness_)
      .Field("shapeBoxSize", &ParticleSystem::shapeBox_)
      .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime_)
      .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime_)
      .Field("sprite", &ParticleSystem::sprite_)
      .Method("Play", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::PlayAll))
      .Method("Stop", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::StopAll))
      .Method("Clear", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::ClearAll))
      .Method("Emit", static_cast<void (ParticleSystem::*)(int)>(&ParticleSystem::Emit));
}

ParticleSystem::ParticleSystem() : rng_(g_particleSeed += 0x6D2B79F5u) { simulates_ = true; }

float ParticleSystem::Rand() {
  // xorshift32: each system has its own stream, so particles do not disturb the game's draws.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The low 24 bits fit a float exactly, and dividing by their largest value makes both 0 and 1
  // possible results.
  return (rng_ & 0xFFFFFF) / 16777215.0f;
}

// Starts this system alone. One that is still playing carries on without a restart.
void ParticleSystem::OnEnable() {
  if (playOnAwake_) Play(false);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
  if (!withChildren || !GetGameObject()) return {this};
  return GetGameObject()->GetComponentsInChildren<ParticleSystem>(false);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* ps : Family(withChildren)) {
    // Resuming clears just the flag, so the time, delay and burst counts go on from where they
    // were.
    if (ps->paused_) {
      ps->paused_ = false;
      continue;
    }
    if (ps->playing_) continue;
    ps->playing_ = true;
    ps->time_ = 0;
    ps->delayLeft_ = ps->startDelay_;
    ps->emitAccumulator_ = 0;
    ps->burstCyclesDone_.assign(ps->bursts_.size(), 0);
  }
}

// Without clear, live particles keep moving until they expire; lifting the pause as well lets them
// do so.
void ParticleSystem::Stop(bool withChildren, bool clear) {
  for (ParticleSystem* ps : Family(withChildren)) {
    ps->playing_ = false;
    ps->paused_ = false;
    if (clear) ps->particles_.clear();
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* ps : Family(withChildren)) ps->paused_ = true;
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* ps : Family(withChildren)) ps->particles_.clear();
}

// Works whether or not the system is playing. A count of zero or less adds nothing, and EmitOne()
// drops whatever exceeds maxParticles_.
void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
  out = particles_;
  return static_cast<int>(particles_.size());
}

// A negative count takes the whole list and a count that is too large is cut to its size.
// Particles with no lifetime left are dropped at once.
void ParticleSystem::SetParticles(const std::vector<Particle>& p, int count) {
  size_t n = count < 0 ? p.size() : std::min(p.size(), static_cast<size_t>(count));
  particles_.assign(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(n));
  std::erase_if(particles_, [](const Particle& q) { return q.remainingLifetime <= 0; });
}

// Picks a position and direction from the shape in the emitter's space, then draws the other start
// values. Each Rand() call advances the stream, so adding or reordering calls changes the
// particles that follow.
void ParticleSystem::EmitOne() {
  if (static_cast<int>(particles_.size()) >= maxParticles_) return;
  Particle p;
  Vector3 pos, dir{0, 0, 1};
  float arc = Mathf::Clamp(shapeArc_, 0.0f, 360.0f) * Mathf::Deg2Rad;
  // With thickness 0.5 the radius below runs from sqrt(0.5), about 0.71 of the full radius, to the
  // rim.
  float thick = Mathf::Clamp01(shapeRadiusThickness_);
  // Radius drawn so that the area fills evenly; thickness 0 emits from the rim only.
  float r = shapeRadius_ * std::sqrt(1.0f - thick * Rand());
  float a = Rand() * arc;
  switch (shape_) {
    case ParticleShape::Circle:
      pos = {std::cos(a) * r, std::sin(a) * r, 0};
      dir = Vector3{std::cos(a), std::sin(a), 0};
      break;
    case ParticleShape::Cone: {
      pos = {std::cos(a) * r, std::sin(a) * r, 0};
      // Directions spread with the distance from the axis, as a cone's walls do.
      float spread = std::tan(Mathf::Clamp(shapeAngle_, 0.0f, 89.0f) * Mathf::Deg2Rad);
      // k is 0 on the axis and 1 at the rim, so a rim particle leaves at the full angle. A cone
      // with no radius would divide by zero, so it takes a random share instead.
      float k = shapeRadius_ > 1e-6f ? r / shapeRadius_ : Rand();
      dir = Vector3{std::cos(a) * spread * k, std::sin(a) * spread * k, 1}.Normalized();
      break;
    }
    case ParticleShape::Box:
      // Centred on the emitter: a box size of 4 gives offsets from -2 to 2.
      pos = {(Rand() - 0.5f) * shapeBox_.x, (Rand() - 0.5f) * shapeBox_.y, (Rand() - 0.5f) * shapeBox_.z};
      dir = {0, 0, 1};
      break;
    case ParticleShape::Edge:
      // The edge runs from -shapeRadius_ to +shapeRadius_ along x, twice the radius in length.
      pos = {(Rand() * 2 - 1) * shapeRadius_, 0, 0};
      dir = {0, 1, 0};
      break;
    case ParticleShape::Sphere: {
      // A uniform height with a uniform turn spreads directions evenly over the sphere, where two
      // uniform angles would crowd the poles. The max keeps rounding from giving sqrt a negative
      // value.
      float z = Rand() * 2 - 1, t = Rand() * 2 * Mathf::PI, s = std::sqrt(std::max(0.0f, 1 - z * z));
      dir = {s * std::cos(t), s * std::sin(t), z};
      pos = dir * r;
      break;
    }
    case ParticleShape::Point:
    default:
      pos = {};
      dir = {0, 0, 1};
      break;
  }
  float speed = startSpeed_.At(Rand());
  Vector3 vel = dir * speed;
  // World particles are detached from the emitter here, so moving it later leaves them behind;
  // local ones follow it.
  if (space_ == SimulationSpace::World) {
    Transform* t = GetTransform();
    pos = t->TransformPoint(pos);
    vel = t->TransformDirection(vel);
  }
  p.position = pos;
  p.velocity = vel;
  // The floor keeps the lifetime above zero, because the colour and size lookups divide by it.
  p.startLifetime = p.remainingLifetime = std::max(0.001f, startLifetime_.At(Rand()));
  p.startSize = startSize_.At(Rand());
  p.rotation = startRotation_.At(Rand());
  p.angularVelocity = startAngularVelocity_.At(Rand());
  // One draw blends all the channels, so the result lies on the line between the two colours.
  p.startColor = Color::Lerp(startColor_.min, startColor_.max, Rand());
  p.randomSeed = rng_;
  particles_.push_back(p);
}

void ParticleSystem::Step(float dt) {
  if (dt <= 0) return;
  // Age and move the live particles first, so new ones start at their emitter.
  float gy = -9.81f * gravityModifier_;
  Vector3 gravity{0, gy, 0};
  // Local velocities are turned by the transform when drawn, so gravity is turned the opposite way
  // first and still pulls down in the world.
  if (space_ == SimulationSpace::Local && gy != 0) gravity = GetTransform()->InverseTransformDirection(gravity);
  for (auto& p : particles_) {
    p.remainingLifetime -= dt;
    // Velocity changes before position: with modifier 1 and dt = 0.1, a particle at rest reaches
    // -0.981 and moves -0.0981 in its first step.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
  }
  // Removing expired particles before emission frees their places under maxParticles_.
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });

  if (!playing_) return;
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0) return;
    // Only the time left after the delay counts as playing: a delay of 0.05 and a step of 0.08
    // leave 0.03.
    dt = -delayLeft_;
    delayLeft_ = 0;
  }
  float t0 = time_, t1 = time_ + dt;
  if (emissionEnabled_) {
    emitAccumulator_ += rateOverTime_ * dt;
    // The fraction is carried over, so low rates still add up: rate 10 and dt = 0.25 give 2.5,
    // which emits 2 and keeps 0.5, and the next step emits 3.
    int n = static_cast<int>(emitAccumulator_);
    emitAccumulator_ -= static_cast<float>(n);
    Emit(n);
    // The burst list may have changed size during play, and the counters are indexed alongside it.
    if (burstCyclesDone_.size() != bursts_.size()) burstCyclesDone_.assign(bursts_.size(), 0);
    for (size_t i = 0; i < bursts_.size(); ++i) {
      const ParticleBurst& b = bursts_[i];
      // Cycle k is due at time + k * interval and fires in the step whose [t0, t1) holds it. With
      // time 0.5 and interval 0.25, the step from 0.7 to 0.8 fires the second cycle, at 0.75. A
      // cycle already behind t0 is counted without emitting.
      while (burstCyclesDone_[i] < std::max(1, b.cycles)) {
        float at = b.time + burstCyclesDone_[i] * b.interval;
        if (at >= t1) break;
        if (at >= t0 || (t0 == 0 && at <= 0)) Emit(b.count);
        ++burstCyclesDone_[i];
      }
    }
  }
  time_ = t1;
  // Float sums of frame times fall just short of round durations; a hair counts as there.
  if (time_ + 1e-5f >= duration_) {
    if (looping_) {
      // The overshoot carries into the next loop. The max covers a time_ accepted just short of
      // the duration, which would otherwise turn negative.
      time_ = std::max(0.0f, time_ - duration_);
      burstCyclesDone_.assign(bursts_.size(), 0);
    } else {
      time_ = duration_;
      playing_ = false;
    }
  }
}

void ParticleSystem::Simulate(const TimeState& ts) {
  // Pausing skips the whole step, so live particles freeze too.
  if (paused_) return;
  float dt = static_cast<float>(useUnscaledTime_ ? ts.unscaledDeltaTime : ts.deltaTime) * simulationSpeed_;
  Step(dt);
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
  Color c = p.startColor;
  // A gradient without keys leaves the start colour as it is.
  if (!colorOverLifetime_.ColorKeys().empty() || !colorOverLifetime_.AlphaKeys().empty())
    c = c * colorOverLifetime_.Evaluate(Mathf::Clamp01(p.Age() / p.startLifetime));
  return c;
}

float ParticleSystem::CurrentSize(const Particle& p) const {
  float s = p.startSize;
  if (sizeOverLifetime_.Length() > 0) s *= sizeOverLifetime_.Evaluate(Mathf::Clamp01(p.Age() / p.startLifetime));
  return s;
}

// Gives a box meant to hold the quads, without working out each particle's current size. It uses
// the largest start size times the largest curve key, and never less than the start size.
bool ParticleSystem::GetWorldBounds(Bounds& out) const {
  if (particles_.empty()) return false;
  out = Bounds{};
  float maxSize = 0;
  for (auto& p : particles_) {
    out.Encapsulate(p.position);
    maxSize = std::max(maxSize, std::fabs(p.startSize));
  }
  if (sizeOverLifetime_.Length() > 0) {
    float k = 0;
    for (auto& key : sizeOverLifetime_.Keys()) k = std::max(k, std::fabs(key.value));
    maxSize *= std::max(k, 1.0f);
  }
  if (space_ == SimulationSpace::Local) out = out.Transformed(GetTransform()->LocalToWorldMatrix());
  // Expanded after the transform because quad sizes are not scaled by it when drawn. A square's
  // corner lies about 0.71 of its size from the centre at any rotation, which the factor covers.
  out.Expand(maxSize * 1.5f);
  return true;
}

void ParticleSystem::Emit(DrawSink& sink) {
  if (particles_.empty()) return;
  const auto& spr = sprite_ ? sprite_ : DefaultParticleSprite();
  Rect uv = spr->UvRect();
  // In the same order as the corners below, starting at -ax - ay, so each corner gets its own
  // texture coordinate.
  const Vector2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height}, {uv.x, uv.y + uv.height}};
  Vector3 right = sink.CameraRight(), up = sink.CameraUp();
  bool local = space_ == SimulationSpace::Local;
  const Matrix4x4& m = GetTransform()->LocalToWorldMatrix();
  sink.Begin(spr->GetTexture().get(), MaterialFor(0));
  sink.Reserve(particles_.size() * 4, particles_.size() * 6);
  for (auto& p : particles_) {
    const float* k = m.m;
    const Vector3& q = p.position;
    // The matrix product is written out for column-major storage, with the translation in k[12] to
    // k[14].
    Vector3 c = local ? Vector3{k[0] * q.x + k[4] * q.y + k[8] * q.z + k[12], k[1] * q.x + k[5] * q.y + k[9] * q.z + k[13],
                                k[2] * q.x + k[6] * q.y + k[10] * q.z + k[14]}
                      : q;
    float h = CurrentSize(p) * 0.5f;
    // The angle is in radians. At a quarter turn cs is 0 and sn is 1, so the quad's right side
    // points down the screen.
    float cs = std::cos(p.rotation), sn = std::sin(p.rotation);
    // Rotation turns clockwise on screen for positive angles, as particle rotation does.
    Vector3 ax = (right * cs - up * sn) * h, ay = (right * sn + up * cs) * h;
    SDL_Color col = sink.Tinted(CurrentColor(p));
    const Vector3 corners[4] = {c - ax - ay, c + ax - ay, c + ax + ay, c - ax + ay};
    sink.QuadOf(corners, col, uvs);
  }
}

void FieldCodec<RandomRange>::Read(RandomRange& v, const Json& j, LoadContext& ctx) {
  if (j.is_number()) { v = RandomRange(j.get<float>()); return; }
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) ctx.Fail("expected a number or [min, max]");
  v = RandomRange(j[0].get<float>(), j[1].get<float>());
}

void FieldCodec<RandomColor>::Read(RandomColor& v, const Json& j, LoadContext& ctx) {
  // The first element tells a pair of colours from a single one: ["#FF0000", "#00FF00"] is a
  // range, while an array of numbers is read as one colour.
  if (j.is_array() && j.size() == 2 && (j[0].is_string() || j[0].is_array())) {
    FieldCodec<Color>::Read(v.min, j[0], ctx);
    FieldCodec<Color>::Read(v.max, j[1], ctx);
    return;
  }
  Color c;
  FieldCodec<Color>::Read(c, j, ctx);
  v = RandomColor(c);
}

ENGINE_REGISTER_COMPONENT(ParticleSystem)

}  // namespace engine
