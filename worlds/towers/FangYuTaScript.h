// The seabed's defence tower. On, it waits (first the designer's waitTime, then 13 … 15 s), then
// attacks for 4 s: it jams the electromagnetic gun, its ring glows and 1.75 s in it stuns the boat;
// half a second after the attack the gun and the boat are released. Killed (a stage solved, or the
// tower knocked over by more than CheckDeath degrees) it stops at once and releases them.
#pragma once
#include "engine/core/Component.h"
#include "worlds/towers/PaoState.h"

namespace engine {
class ParticleSystem;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class DianCiPaoScript;
class DianCiPaoShipScript;

class FangYuTaScript : public engine::Behaviour {
  ENGINE_COMPONENT(FangYuTaScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<FangYuTaScript>& t);
  using PaoState = game::PaoState;

  float GunTime = 0;  // not read
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_FangYuTa;
  engine::Ref<DianCiPaoShipScript> dianCiPaoShipScript;
  engine::Ref<DianCiPaoScript> dianCiPaoScript;
  engine::Ref<engine::ParticleSystem> particleSystem_quan;
  float CheckDeath = 3;
  float waitTime = 4;
  PaoState m_paoState = PaoState::none;

  void SetPaoState(PaoState s);
  void SetPaoStateNumber(int s) { SetPaoState(static_cast<PaoState>(s)); }
  PaoState GetPaoState() const { return m_paoState; }
  void Update() override;

  // The named wait timer's method.
  void FireIfIdle();

 private:
  void Fire();
  void ScheduleHit();
  void HitShip();
  void OnFireTimeout();
  void EndFire();
  void ReleasePlayer();
  void Ring(float rate);
  void Anim(const char* name, bool loop);
};

}  // namespace game
