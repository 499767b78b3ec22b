/*
 * Start sets up the scene's sound and clears the shared object pool; LockButtons, also reflected
 * by name, later switches the button colliders off.
 */
#include "frontend/SelectShipManager.h"

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/SceneObjectPool.h"
#include "engine/physics/BoxCollider2D.h"

namespace game {

void SelectShipManager::Reflect(engine::TypeBuilder<SelectShipManager>& t) {
  t.Field("boxCollider2D_Btn", &SelectShipManager::boxCollider2D_Btn)
      .Method("LockButtons", &SelectShipManager::LockButtons);
}

void SelectShipManager::Start() {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio("amb_select_boat", true, 1, 1, nullptr, false);
  SceneObjectPool::ClearInstance();
}

void SelectShipManager::LockButtons(bool lock) {
  if (lock == locked_) return;
  // Empty entries are skipped, so one missing button doesn't keep the rest from being locked.
  if (lock)
    for (auto& c : boxCollider2D_Btn)
      if (engine::BoxCollider2D* box = c.Get()) box->SetEnabled(false);
  locked_ = lock;
}

ENGINE_REGISTER_COMPONENT(SelectShipManager)

}  // namespace game
