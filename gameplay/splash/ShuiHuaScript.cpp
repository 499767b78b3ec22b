/*
 * Drives a particle system's emission from the boat's horizontal speed, unless paused, when a
 * delayed call sets a constant rate instead.
 */
#include "gameplay/splash/ShuiHuaScript.h"

#include <cmath>

#include "core/App.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ShuiHuaScript)

void ShuiHuaScript::Reflect(engine::TypeBuilder<ShuiHuaScript>& t) {
  t.Field("m_particleSystem", &ShuiHuaScript::m_particleSystem)
      .Field("ShipRdby2D", &ShuiHuaScript::ShipRdby2D)
      .Field("system", &ShuiHuaScript::system);
  t.Method("SetPaused", &ShuiHuaScript::SetPaused).Method("SetFixedRate", &ShuiHuaScript::SetFixedRate);
}

void ShuiHuaScript::SetPaused(bool paused) {
  system = paused;
  if (!paused) return;
  // Runs even if the wake is un-paused in the meantime; the next frame's speed rule then takes over.
  After(0.1f, [this] { SetFixedRate(); });
}

void ShuiHuaScript::SetFixedRate() {
  if (engine::ParticleSystem* ps = m_particleSystem.Get()) ps->SetRateOverTime(kFixedRate);
}

void ShuiHuaScript::Update() {
  // While paused the rate is left untouched, so the last speed-based value holds until
  // SetFixedRate runs.
  if (system) return;
  engine::ParticleSystem* ps = m_particleSystem.Get();
  engine::Rigidbody2D* body = ShipRdby2D.Get();
  if (!ps || !body) return;
  // The sign is dropped so both directions count alike: -4 emits 4 per second, while 0.8 and
  // exactly 1 emit none.
  const float v = std::fabs(body->Velocity().x);
  ps->SetRateOverTime(v > 1 ? v : 0);
}

}  // namespace game
