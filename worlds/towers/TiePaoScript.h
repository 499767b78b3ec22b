// The water city's iron cannon and its octopus shells. On, it waits, plays its firing animation and
// 0.55 s later launches a pooled "paodan_zhangyu" shell with the impulse `foce`; 1.2 s after that it
// waits again. A shell that touches the boat hits it once, bursts and goes back to the pool.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "worlds/towers/PaoState.h"

namespace engine {
class Collision2D;
class GameObject;
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class TiePaoScript : public engine::Behaviour {
  ENGINE_COMPONENT(TiePaoScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<TiePaoScript>& t);
  using PaoState = game::PaoState;

  engine::Ref<engine::GameObject> gameObjectTargetPos;  // the robot arm's aim point; not read here
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_TiePao;
  engine::Ref<engine::GameObject> GunPos;  // muzzle, optional
  engine::Vector2 foce{-6, 4};
  float waitTime = 4;
  PaoState m_paoState = PaoState::none;

  void SetPaoState(PaoState s);
  void SetPaoStateNumber(int s) { SetPaoState(static_cast<PaoState>(s)); }
  PaoState GetPaoState() const { return m_paoState; }
  // Off for good, with no other effect.
  void Death() { m_paoState = PaoState::death; }

 private:
  void FireSoon();
  void Fire();
  void ShootShell();
  void BackToIdle();
};

class TiePaoPaoDanScript : public engine::Behaviour {
  ENGINE_COMPONENT(TiePaoPaoDanScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<TiePaoPaoDanScript>& t);

  engine::Ref<engine::Rigidbody2D> m_rigidbody2D;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  bool deal = false;

  void Awake() override;
  void Init();

 private:
  void OnContact(engine::GameObject* owner, const engine::Collision2D& c);
};

}  // namespace game
