/*
 * The dog god's attack is a chain of timers: each round plays the glow, spawns a fireball,
 * launches it after a delay and then starts the next round unless `death` is set.
 */
#include "worlds/aiji/GouShenScript.h"

#include "core/SceneObjectPool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "worlds/aiji/AiJiTools.h"
#include "worlds/aiji/TaiYangShenFire.h"

namespace game {

void GouShenScript::Reflect(engine::TypeBuilder<GouShenScript>& t) {
  t.Field("skeletonAnimiaton_left", &GouShenScript::skeletonAnimiaton_left)
      .Field("FirePos", &GouShenScript::FirePos)
      .Field("gouShenFire", &GouShenScript::gouShenFire)
      .Field("death", &GouShenScript::death);
  t.Method("StartFireLoop", &GouShenScript::StartFireLoop);
}

// One call is enough, as the method reschedules itself; a second call would run another chain
// beside the first.
void GouShenScript::StartFireLoop() {
  if (engine::SkeletonAnimation* anim = skeletonAnimiaton_left.Get()) anim->SetAnimation(0, "faguang", false);
  aiji::PlayOnce("statue_red");
  engine::GameObject* pos = FirePos.Get();
  engine::GameObject* fire = pos ? SceneObjectPool::Instance().Spawn("fire") : nullptr;
  if (!pos) engine::Log::Warningf("GouShenScript \"{}\": FirePos is not set; no fireball", Name());
  // Overwritten even when nothing was spawned, so a failed round holds null and does not launch
  // the previous round's fireball again.
  gouShenFire = fire ? fire->GetComponent<TaiYangShenFire>() : nullptr;
  if (fire) {
    fire->GetTransform()->SetPosition(pos->GetTransform()->Position());
    if (!gouShenFire) engine::Log::Errorf("GouShenScript: the template \"fire\" has no TaiYangShenFire");
  }
  if (TaiYangShenFire* f = gouShenFire.Get()) f->Appear();
  After(kLaunchAfter, [this] {
    if (TaiYangShenFire* f = gouShenFire.Get()) f->Launch();
    After(kNextAfterLaunch, [this] {
      // This is the only place `death` is read. If it is set before the launch, the current
      // fireball still flies and only the next round is dropped.
      if (!death) StartFireLoop();
    });
  });
}

ENGINE_REGISTER_COMPONENT(GouShenScript)

}  // namespace game
