// A turning part that creaks: every frame, while its body turns faster than 3°/s, the spin
// direction becomes left (turning clockwise, negative) or right; each change of direction plays
// "metal_creak_left" or "metal_creak_right" 1 or 2. A part that keeps turning one way creaks once.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class ZhuanWeiScript : public engine::Behaviour {
  ENGINE_COMPONENT(ZhuanWeiScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ZhuanWeiScript>& t);

  enum class SpinState { none = 0, left = 1, right = 2 };
  static constexpr float kMinSpin = 3;

  void Update() override;
  SpinState GetState() const { return m_zhuanState; }

  engine::Ref<engine::Rigidbody2D> rigidbody2D;
  SpinState m_zhuanState = SpinState::none;
  // The angular velocity seen in the last frame (degrees per second).
  float angularSpeedSeen = 0;

 private:
  void SetState(SpinState s);
};

}  // namespace game
