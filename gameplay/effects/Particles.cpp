/*
 * Three independent components adjust a particle system: one rewrites its start rotation every
 * frame, one dims its start colour in a routine stepped by fixed updates, and one overwrites the
 * velocities of live particles according to their age. The first two act on settings for particles
 * yet to be emitted, the third on particles already in flight.
 */
#include "gameplay/effects/Particles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ParticleSystemStartRotationHelp)
ENGINE_REGISTER_COMPONENT(ParticleSystemTool)
ENGINE_REGISTER_COMPONENT(TestParticleMovement)

void ParticleSystemStartRotationHelp::Reflect(engine::TypeBuilder<ParticleSystemStartRotationHelp>& t) {
  t.Field("targetObj", &ParticleSystemStartRotationHelp::targetObj);
}

void ParticleSystemStartRotationHelp::Start() { particles_ = GetComponent<engine::ParticleSystem>(); }

void ParticleSystemStartRotationHelp::Update() {
  if (!particles_ || !targetObj) return;
  // The factor is pi / 180: a target z of 90 degrees gives about -1.571 radians.
  particles_->SetStartRotation(engine::RandomRange(-targetObj->LocalEulerAngles().z * 0.017453292f));
}

void ParticleSystemTool::Reflect(engine::TypeBuilder<ParticleSystemTool>& t) {
  t.Field("disapperTime", &ParticleSystemTool::disapperTime).Method("Play", &ParticleSystemTool::Play).Method("FadeOut", &ParticleSystemTool::FadeOut);
}

void ParticleSystemTool::Start() { m_particleSystem = GetComponent<engine::ParticleSystem>(); }

void ParticleSystemTool::Play() {
  if (m_particleSystem) m_particleSystem->Play(true);
}

void ParticleSystemTool::FadeOut() {
  // Looks the system up again, since FadeOut can be called before Start has cached it.
  if (!m_particleSystem) m_particleSystem = GetComponent<engine::ParticleSystem>();
  if (m_particleSystem) StartRoutine(FadeRoutine());
}

engine::Routine ParticleSystemTool::FadeRoutine() {
  // A local Ref keeps the routine on one system even if the member is reassigned; it is tested
  // again after each wait because the system may be destroyed meanwhile.
  engine::Ref<engine::ParticleSystem> ps = m_particleSystem;
  if (!ps) co_return;
  const engine::RandomColor c = ps->StartColor();
  const float stepLength = static_cast<float>(engine::Time::FixedDeltaTime());
  float aMin = c.min.a, aMax = c.max.a;
  // With disapperTime 1 and a fixed step of 0.02 this is 50 steps, each taking 1/50 of the
  // starting alpha. A time of 0 avoids the division and gives one step that removes it all.
  const float steps = disapperTime > 0 ? disapperTime / stepLength : 1;
  const float dMin = aMin / steps, dMax = aMax / steps;
  float elapsed = 0;
  while (elapsed <= disapperTime) {
    co_await engine::WaitForFixedUpdate();
    if (!ps) co_return;
    elapsed += stepLength;
    aMin -= dMin;
    aMax -= dMax;
    engine::RandomColor faded = c;
    // The loop may run a step past the end, so alpha is held at 0 here.
    faded.min.a = aMin < 0 ? 0 : aMin;
    faded.max.a = aMax < 0 ? 0 : aMax;
    ps->SetStartColor(faded);
  }
  ps->Stop(true);
  // The full colour returns after the stop, so the next Play does not begin with the faded alpha.
  ps->SetStartColor(c);
}

void TestParticleMovement::Reflect(engine::TypeBuilder<TestParticleMovement>& t) {
  t.Field("nodes", &TestParticleMovement::nodes).Field("particles", &TestParticleMovement::particles);
}

void TestParticleMovement::Start() {
  if (!particles) particles = GetComponent<engine::ParticleSystem>();
  if (nodes.empty()) engine::Log::Error("请添加至少1个node");
  // Each entry is the step from the previous node, the first one from this object: an object at x
  // = 0 with nodes at 2 and 5 gives 2 and 3. An unset node adds a zero step, which keeps indices
  // in line with nodes.
  directions.assign(nodes.size(), engine::Vector3{});
  engine::Vector3 prev = GetTransform()->Position();
  for (size_t i = 0; i < nodes.size(); ++i) {
    engine::Vector3 p = nodes[i] ? nodes[i]->GetTransform()->Position() : prev;
    directions[i] = p - prev;
    prev = p;
  }
}

void TestParticleMovement::Update() {
  if (!particles || directions.empty()) return;
  const int n = particles->GetParticles(buffer_);
  for (int i = 0; i < n; ++i) {
    engine::Particle& p = buffer_[i];
    const int age = static_cast<int>(p.Age());
    // Young particles keep the velocity they have. After that the whole part of the age picks the
    // segment: with three nodes, age 2.7 uses entry 2, and so does age 5.
    if (age < 1) continue;
    // Older than the chain is long: it keeps heading along the last segment.
    const size_t seg = static_cast<size_t>(age) < directions.size() ? static_cast<size_t>(age) : directions.size() - 1;
    // The factor is drawn anew every frame, so speed jitters by up to 20% around the segment's
    // length.
    p.velocity = directions[seg] * engine::Random::Range(0.8f, 1.2f);
  }
  particles->SetParticles(buffer_, n);
}

}  // namespace game
