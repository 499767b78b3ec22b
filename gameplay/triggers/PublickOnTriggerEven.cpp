#include "gameplay/triggers/PublickOnTriggerEven.h"

#include "core/App.h"
#include "core/GameTags.h"
#include "core/MgrTool.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PublickOnTriggerEven)

void PublickOnTriggerEven::Reflect(engine::TypeBuilder<PublickOnTriggerEven>& t) {
  t.Field("m_event", &PublickOnTriggerEven::m_event);
}

void PublickOnTriggerEven::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !other->CompareTag(GameTags::ChuFa)) return;
  MgrTool* tool = App::GetMgrTool();
  if (!tool) {
    engine::Log::Error("PublickOnTriggerEven: no MgrTool to time the event");
    return;
  }
  // The manager runs the step: the first one switches this object off, and a second entry's step
  // must still raise the event.
  tool->After(kDelay, this, [this] { Fire(); });
}

void PublickOnTriggerEven::Fire() {
  m_event.Invoke();
  GetGameObject()->SetActive(false);
}

}  // namespace game
