/*
 * Runs the sun god's attack as two routines that start each other. Fire enters at LaunchRoutine,
 * which throws the fireballs listed in taiYangShenFires and then starts SummonRoutine; that one
 * refills the list from FirePos and starts LaunchRoutine again. The cycle ends only at
 * LaunchRoutine's test of `death`, so a ring already begun is still thrown.
 */
#include "worlds/aiji/TaiYangShenScript.h"

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/SceneObjectPool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "worlds/aiji/AiJiTools.h"
#include "worlds/aiji/TaiYangShenFire.h"

namespace game {

void TaiYangShenScript::Reflect(engine::TypeBuilder<TaiYangShenScript>& t) {
  t.Field("FirePos", &TaiYangShenScript::FirePos)
      .Field("taiYangShenFires", &TaiYangShenScript::taiYangShenFires)
      .Field("death", &TaiYangShenScript::death)
      .Field("skeletonAnimiaton_new", &TaiYangShenScript::skeletonAnimiaton_new)
      .Field("particleSystem1", &TaiYangShenScript::particleSystem1)
      .Field("particleSystem2", &TaiYangShenScript::particleSystem2);
  t.Method("Fire", &TaiYangShenScript::Fire);
  t.RoutineMethod("LaunchRoutine", &TaiYangShenScript::LaunchRoutine)
      .RoutineMethod("SummonRoutine", &TaiYangShenScript::SummonRoutine);
}

// Each call starts another cycle on the same list, so one call is enough.
void TaiYangShenScript::Fire() { StartRoutine(LaunchRoutine()); }

engine::Routine TaiYangShenScript::LaunchRoutine() {
  // A copy: the summon step replaces the list while this walk may still be waiting.
  std::vector<engine::Ref<TaiYangShenFire>> ring = taiYangShenFires;
  for (const auto& slot : ring) {
    TaiYangShenFire* fire = slot.Get();
    // A fireball already back in the pool is not this ring's any more.
    if (!fire || !fire->GetGameObject()->ActiveInHierarchy()) continue;
    fire->Launch();
    // Skipped slots do not wait. Five live fireballs leave at 0, 0.2, 0.4, 0.6 and 0.8 s; the walk
    // ends at 1 s, the loop sound stops at 2 s and the next ring starts at 3 s.
    co_await engine::WaitForSeconds(kLaunchEach);
  }
  co_await engine::WaitForSeconds(1);
  // Comes before the test of `death`, so the sound begun by SummonRoutine also stops after the
  // last ring.
  if (MgrAudio* audio = App::GetMgrAudio()) audio->StopAudio("fire_loop", 0, false);
  co_await engine::WaitForSeconds(1);
  if (!death) StartRoutine(SummonRoutine());
}

engine::Routine TaiYangShenScript::SummonRoutine() {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio("fire_loop", true, 1, 1, nullptr, false);
  if (engine::SkeletonAnimation* anim = skeletonAnimiaton_new.Get()) anim->SetAnimation(0, "faguang", false);
  aiji::PlayOnce("statue_red");
  if (engine::ParticleSystem* p = particleSystem1.Get()) p->Play();
  if (engine::ParticleSystem* p = particleSystem2.Get()) p->Play();
  // Slot i belongs to FirePos[i]. Clearing first means a point that yields no fireball leaves a
  // null, which the launch skips, rather than one from the last ring.
  taiYangShenFires.assign(FirePos.size(), nullptr);
  aiji::PlayOnce("fire_appear");
  for (size_t i = 0; i < FirePos.size(); ++i) {
    // Skips the wait as well, so the remaining points pass at once. A death after three of eight
    // summons still leads to the launch of those three.
    if (death) continue;
    engine::GameObject* pos = FirePos[i].Get();
    engine::GameObject* go = pos ? SceneObjectPool::Instance().Spawn("pandan_fire") : nullptr;
    if (go) {
      go->GetTransform()->SetPosition(pos->GetTransform()->Position());
      go->GetTransform()->SetRotation(pos->GetTransform()->Rotation());
      taiYangShenFires[i] = go->GetComponent<TaiYangShenFire>();
      if (TaiYangShenFire* f = taiYangShenFires[i].Get()) f->Appear();
      else engine::Log::Error("TaiYangShenScript: the template \"pandan_fire\" has no TaiYangShenFire");
    }
    // Four points fill at 0, 0.5, 1 and 1.5 s, and the launch starts at 4 s.
    co_await engine::WaitForSeconds(kSummonEach);
  }
  co_await engine::WaitForSeconds(2);
  StartRoutine(LaunchRoutine());
}

ENGINE_REGISTER_COMPONENT(TaiYangShenScript)

}  // namespace game
