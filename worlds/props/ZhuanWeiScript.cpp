/*
 * Polls the body's spin each frame and turns it into a remembered direction. Update does the
 * filtering and SetState plays a creak only when the direction differs from the stored one.
 */
#include "worlds/props/ZhuanWeiScript.h"

#include "core/SoundVariant.h"
#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "worlds/props/PropSounds.h"

namespace game {

void ZhuanWeiScript::Reflect(engine::TypeBuilder<ZhuanWeiScript>& t) {
  t.Field("rigidbody2D", &ZhuanWeiScript::rigidbody2D)
      .Field("m_zhuanState", &ZhuanWeiScript::m_zhuanState)
      .Field("angularSpeedSeen", &ZhuanWeiScript::angularSpeedSeen);
}

void ZhuanWeiScript::Update() {
  engine::Rigidbody2D* body = rigidbody2D.Get();
  if (!body) return;
  angularSpeedSeen = body->AngularVelocity();
  // Slow spin keeps the old direction: -5 gives left, -2 changes nothing, -5 again is silent, and
  // 4 gives right with a creak.
  if (std::fabs(angularSpeedSeen) > kMinSpin) SetState(angularSpeedSeen < 0 ? SpinState::left : SpinState::right);
}

void ZhuanWeiScript::SetState(SpinState s) {
  if (s == m_zhuanState) return;
  if (s == SpinState::left) props::Play(SoundVariant("metal_creak_left", 1, 3));
  if (s == SpinState::right) props::Play(SoundVariant("metal_creak_right", 1, 3));
  m_zhuanState = s;
}

ENGINE_REGISTER_COMPONENT(ZhuanWeiScript)

}  // namespace game
