// A cannibal flower by the water. On screen it idles; while the boat ("Ship") is inside its trigger
// it bites every 1 to 4 s ("yao", "cannibal_flower_bite" 1 or 2, a small hop of its body) and is
// back to waiting 0.6 s later. Leaving the screen stops the cycle.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class ShiRenHuaScript : public engine::Behaviour {
  ENGINE_COMPONENT(ShiRenHuaScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ShiRenHuaScript>& t);

  enum class FlowerState { None = 0, Idle = 1, Active = 2, Yao = 3 };
  static constexpr float kBiteLength = 0.6f;

  void Awake() override;
  void Update() override;
  FlowerState GetState() const { return m_huaState; }
  void SetState(FlowerState s);

  bool m_Active = false;  // not read
  // Seconds until the next bite while the boat is near.
  float activeTime = 0;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  engine::Ref<engine::Rigidbody2D> m_rigidbody2D;
  FlowerState m_huaState = FlowerState::None;

 private:
  void OnVisible() { SetState(FlowerState::Idle); }
  void OnInvisible() { m_huaState = FlowerState::None; }
  void OnEnter(engine::GameObject* owner, engine::Collider2D* other);
  void OnExit(engine::GameObject* owner, engine::Collider2D* other);
  void BackToActive();
};

}  // namespace game
