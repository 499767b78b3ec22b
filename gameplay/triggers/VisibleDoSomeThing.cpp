/*
 * Passes the renderer's visible callback on to a scene event, then lets the mode decide whether
 * the object is removed.
 */
#include "gameplay/triggers/VisibleDoSomeThing.h"

#include "engine/core/Engine.h"

namespace game {

ENGINE_REGISTER_COMPONENT(VisibleDoSomeThing)

void VisibleDoSomeThing::Reflect(engine::TypeBuilder<VisibleDoSomeThing>& t) {
  t.Field("stageEvent_Visible", &VisibleDoSomeThing::stageEvent_Visible)
      .Field("count", &VisibleDoSomeThing::count)
      .Field("tyep", &VisibleDoSomeThing::tyep);
}

void VisibleDoSomeThing::OnBecameVisible() {
  stageEvent_Visible.Invoke();
  // Requested after the event, so listeners run before the removal.
  if (tyep == VisibleMode::Once) engine::Destroy(GetGameObject());
}

}  // namespace game
