/*
 * Looks the animator up once at start and sends both visibility callbacks through one switch,
 * which does nothing when the object has no Animator.
 */
#include "gameplay/triggers/AutoAnimatorEnable.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AutoAnimatorEnable)

void AutoAnimatorEnable::Start() {
  animator_ = GetComponent<engine::Animator>();
  if (!animator_) engine::Log::Warningf("AutoAnimatorEnable \"{}\": no Animator on the object", Name());
  Switch(false);
}

void AutoAnimatorEnable::OnBecameVisible() { Switch(true); }
void AutoAnimatorEnable::OnBecameInvisible() { Switch(false); }

void AutoAnimatorEnable::Switch(bool on) {
  if (engine::Animator* a = animator_.Get()) a->SetEnabled(on);
}

}  // namespace game
