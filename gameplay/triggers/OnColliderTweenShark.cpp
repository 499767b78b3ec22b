/*
 * Subscribes to the object's trigger relay in Awake and answers a tagged entry through two
 * managers, one for the bounce and one for the sound. Both are looked up per entry and checked
 * separately, so a missing one drops just its own half.
 */
#include "gameplay/triggers/OnColliderTweenShark.h"

#include "core/App.h"
#include "core/GameTags.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "engine/physics/Collider2D.h"
#include "gameplay/relays/Collider2DEvent.h"

namespace game {

ENGINE_REGISTER_COMPONENT(OnColliderTweenShark)

void OnColliderTweenShark::Awake() {
  if (auto* relay = Collider2DEvent::Get(GetGameObject()))
    relay->Event_TriggerEnter2D.Add(this, &OnColliderTweenShark::OnPlayerTrigger);
}

void OnColliderTweenShark::OnPlayerTrigger(engine::GameObject*, engine::Collider2D* other) {
  if (!other || !other->CompareTag(GameTags::Player)) return;
  if (MgrTool* tool = App::GetMgrTool()) tool->PopBounce(GetGameObject(), 0, false);
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio("dino_meet", false, 1, 1, nullptr, false);
}

}  // namespace game
