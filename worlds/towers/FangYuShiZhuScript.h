// The rainforest's crow statue, its birds and the stone shell of the same family. On, the statue
// waits (first waitTime, then 6 … 9 s), shouts and spits a pooled "feiniao" bird that flies one of
// its three paths; a bird that meets the boat hits it, bursts and goes back to the pool.
#pragma once
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "worlds/towers/PaoState.h"

namespace engine {
class CircleCollider2D;
class Collision2D;
class Collider2D;
class GameObject;
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class MyPathMove;

class FangYuShiZhuScript : public engine::Behaviour {
  ENGINE_COMPONENT(FangYuShiZhuScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<FangYuShiZhuScript>& t);
  using PaoState = game::PaoState;

  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_ShiZhu;
  float foce = 0;  // not read
  float waitTime = 4;
  engine::Ref<MyPathMove> myPathMove1;
  engine::Ref<MyPathMove> myPathMove2;
  engine::Ref<MyPathMove> myPathMove3;
  engine::Ref<engine::GameObject> startPos1;
  engine::Ref<engine::GameObject> startPos2;
  engine::Ref<engine::GameObject> startPos3;
  PaoState m_paoState = PaoState::none;

  void SetPaoState(PaoState s);
  void SetPaoStateNumber(int s) { SetPaoState(static_cast<PaoState>(s)); }
  PaoState GetPaoState() const { return m_paoState; }

 private:
  void OnWaitTimeout();
  void Fire();
  void SpitBird();
};

class FeiNiaoScript : public engine::Behaviour {
  ENGINE_COMPONENT(FeiNiaoScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<FeiNiaoScript>& t);

  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  engine::TweenHandle m_tween;
  engine::Ref<engine::CircleCollider2D> circleCollider2D;

  void Launch();
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  void Burst();
};

class ShiZhuPaoDanScript : public engine::Behaviour {
  ENGINE_COMPONENT(ShiZhuPaoDanScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ShiZhuPaoDanScript>& t);

  engine::Ref<engine::GameObject> PaoDanObj;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  engine::Ref<engine::CircleCollider2D> circleCollider2;
  engine::Ref<engine::Rigidbody2D> m_rigidbody2D;

  void Awake() override;
  void Rearm();

 private:
  void OnContact(engine::GameObject* owner, const engine::Collision2D& c);
};

}  // namespace game
