// The sea cave's magic-eye tower. On, it bobs up and down (with its walking loop) and waits (first
// waitTime, then 13 … 15 s); its attack blocks the laser gun, opens its eye with a glow and 0.7 s in
// stuns the boat; after 4 s it closes and 0.1 s later releases gun and boat. Killed, it stops at
// once and releases them 0.1 s later.
#pragma once
#include "engine/core/Component.h"
#include "worlds/towers/PaoState.h"

namespace engine {
class GameObject;
class ParticleSystem;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class JiGuangPaoScript;
class JiGuangShipScript;

class MoFaTaScript : public engine::Behaviour {
  ENGINE_COMPONENT(MoFaTaScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MoFaTaScript>& t);
  using PaoState = game::PaoState;

  float GunTime = 0;  // not read
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_MoFaTa;
  engine::Ref<JiGuangShipScript> jiGuangShipScript;
  engine::Ref<JiGuangPaoScript> jiGuangPaoScript;
  engine::Ref<engine::GameObject> YiDong;
  bool YiDong_Up = true;
  bool move = false;
  float waitTime = 4;
  engine::Ref<engine::ParticleSystem> particleSystem_1;
  engine::Ref<engine::ParticleSystem> particleSystem_2;
  engine::Ref<engine::ParticleSystem> particleSystem_3;
  PaoState m_paoState = PaoState::none;
  bool walkSoundOn = false;

  void SetPaoState(PaoState s);
  void SetPaoStateNumber(int s) { SetPaoState(static_cast<PaoState>(s)); }
  PaoState GetPaoState() const { return m_paoState; }
  void Die() { SetPaoState(PaoState::death); }
  void ShutDown();
  void Update() override;
  void FireIfIdle();
  float GlowAlpha() const { return glowAlpha_; }

 private:
  void Fire();
  void StartBeamLoop();
  void HitShip();
  void OnFireTimeout();
  void EndFire();
  void ReleasePlayer();
  void StartGlow();
  void StopGlow();
  void Glow(float to);
  void WriteGlow(float alpha);
  void Anim(const char* name, bool loop);
  void QueueIdle();

  float glowAlpha_ = 0;
};

}  // namespace game
