/*
 * Stateless helpers that act on whatever object the caller passes in. The timed ones all go
 * through After, which ties a step to a weak handle on its owner and queues it on the tool
 * manager; RemoveAfter is itself such a step. A null argument ends in a log line or a quiet
 * return, so a stage with an unset reference carries on.
 */
#include "worlds/frame/StageProtocol.h"

#include "core/App.h"
#include "core/MgrTool.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "gameplay/camera/FollowPlayerHelp.h"
#include "gameplay/ship/Ship.h"

namespace game {

void StageProtocol::After(engine::Component* owner, float seconds, std::function<void()> step) {
  MgrTool* tool = App::GetMgrTool();
  if (!tool) {
    engine::Log::Errorf("\"{}\": no tool manager; a timed stage step is dropped", owner ? owner->Name() : "?");
    return;
  }
  engine::Ref<engine::Component> self(owner);
  // The owner is tested when the delay runs out, not when it is queued. An empty step is skipped
  // as well, since an empty std::function cannot be called.
  tool->DelayCall(seconds, [self, step = std::move(step)] {
    if (self && step) step();
  });
}

void StageProtocol::ShowHint(const engine::Ref<engine::GameObject>& hint) {
  if (engine::GameObject* h = hint.Get()) h->SetActive(true);
}

void StageProtocol::HideHint(const engine::Ref<engine::GameObject>& hint) {
  if (engine::GameObject* h = hint.Get()) h->SetActive(false);
}

void StageProtocol::Retag(const std::vector<engine::Ref<engine::GameObject>>& objects) {
  for (const auto& o : objects)
    if (engine::GameObject* go = o.Get()) go->SetTag(kTargetTag);
}

void StageProtocol::SailingFraming(FollowPlayerHelp* framing) {
  if (!framing) {
    engine::Log::Error("StageProtocol: no camera framing; the camera keeps the stage framing");
    return;
  }
  framing->SetOnMove();
}

void StageProtocol::HandBack(Ship* ship, bool inertia) {
  if (!ship) {
    engine::Log::Error("StageProtocol: no boat to hand back");
    return;
  }
  ship->SetUserControl(true);
  // With inertia false the drive state stays as it was; control is returned in both cases.
  if (inertia) ship->SetCarState(Ship::CarState::Inertia);
}

void StageProtocol::RemoveAfter(engine::Component* stage, float seconds) {
  if (!stage) return;
  engine::Ref<engine::GameObject> go(stage->GetGameObject());
  After(stage, seconds, [go] {
    if (engine::GameObject* g = go.Get()) engine::Destroy(g);
  });
}

}  // namespace game
