/*
 * Cycles a shark between idling and blinking while it is visible. Each state schedules the step to
 * the other, and the visibility events start the cycle and break it.
 */
#include "worlds/props/ShaYuScript.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "gameplay/relays/VisibleEvent.h"

namespace game {

using SS = ShaYuScript::SharkState;

void ShaYuScript::Reflect(engine::TypeBuilder<ShaYuScript>& t) {
  t.Field("skeletonAnimation", &ShaYuScript::skeletonAnimation).Field("m_eYuState", &ShaYuScript::m_eYuState);
}

void ShaYuScript::Awake() {
  if (auto* relay = VisibleEvent::Get(GetGameObject())) {
    relay->Event_BecameVisible.Add(this, &ShaYuScript::OnVisible);
    relay->Event_BecameInvisible.Add(this, &ShaYuScript::OnInvisible);
  }
}

void ShaYuScript::SetState(SharkState s) {
  // Keeps a repeated request from restarting the animation and adding another timer.
  if (s == m_eYuState) return;
  engine::SkeletonAnimation* anim = skeletonAnimation.Get();
  if (s == SS::Idle) {
    if (anim) anim->SetAnimation(0, "idle", true);
    // The upper bound is exclusive: 3, 4 or 5 s.
    After(static_cast<float>(engine::Random::Range(3, 6)), [this] { Blink(); });
  } else if (s == SS::ZhaYan) {
    if (anim) anim->SetAnimation(0, "idle2", false);
    After(kBlinkLength, [this] { EndBlink(); });
  }
  m_eYuState = s;
}

void ShaYuScript::Blink() {
  if (m_eYuState == SS::Idle) SetState(SS::ZhaYan);
}

void ShaYuScript::EndBlink() {
  // If the shark left the screen in mid-blink the state is None, and idling waits for the next
  // visible event.
  if (m_eYuState == SS::ZhaYan) SetState(SS::Idle);
}

ENGINE_REGISTER_COMPONENT(ShaYuScript)

}  // namespace game
