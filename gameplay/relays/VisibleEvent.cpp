#include "gameplay/relays/VisibleEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

ENGINE_REGISTER_COMPONENT(VisibleEvent)

VisibleEvent* VisibleEvent::Get(engine::GameObject* go) {
  if (!go) {
    engine::Log::Warning("VisibleEvent.Get: no object given");
    return nullptr;
  }
  if (auto* relay = go->GetComponent<VisibleEvent>()) return relay;
  return go->AddComponent<VisibleEvent>();
}

// Visibility hooks reach disabled components too, so the flag is tested here.
void VisibleEvent::OnBecameVisible() {
  if (Enabled()) Event_BecameVisible.Invoke();
}

void VisibleEvent::OnBecameInvisible() {
  if (Enabled()) Event_BecameInvisible.Invoke();
}

void VisibleEvent::OnApplicationQuit() { SetEnabled(false); }

}  // namespace game
