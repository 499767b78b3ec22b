// A decorative shark that blinks while on screen: becoming visible it idles ("idle", looping) and
// every 3 to 5 s blinks ("idle2", 1.33 s); leaving the screen stops the cycle (its pending steps
// find the state changed and do nothing). Place it on the shark's skeleton object.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class ShaYuScript : public engine::Behaviour {
  ENGINE_COMPONENT(ShaYuScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ShaYuScript>& t);

  enum class SharkState { None = 0, Idle = 1, ZhaYan = 2 };
  static constexpr float kBlinkLength = 1.33f;

  void Awake() override;
  SharkState GetState() const { return m_eYuState; }
  void SetState(SharkState s);

  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  SharkState m_eYuState = SharkState::None;

 private:
  void OnVisible() { SetState(SharkState::Idle); }
  void OnInvisible() { m_eYuState = SharkState::None; }
  void Blink();
  void EndBlink();
};

}  // namespace game
