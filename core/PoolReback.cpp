/*
 * With Auto set, enabling the object starts a routine that waits `time` and then despawns it; with
 * Auto unset, nothing here returns it.
 */
#include "core/PoolReback.h"

#include "core/SceneObjectPool.h"

namespace game {

void PoolReback::Reflect(engine::TypeBuilder<PoolReback>& t) { t.Field("Auto", &PoolReback::Auto).Field("time", &PoolReback::time); }

void PoolReback::OnEnable() {
  if (Auto) StartRoutine(ReturnLater());
}

engine::Routine PoolReback::ReturnLater() {
  co_await engine::WaitForSeconds(time);
  SceneObjectPool::Instance().Despawn(GetGameObject());
}

ENGINE_REGISTER_COMPONENT(PoolReback)

}  // namespace game
