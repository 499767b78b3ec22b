/*
 * Alternates two animations through timers: SetState plays one and schedules the step that sets
 * the other, giving an 11 s cycle.
 */
#include "worlds/props/KeJiLouTi.h"

#include "engine/anim/SkeletonAnimation.h"

namespace game {

using St = KeJiLouTi::StairState;

void KeJiLouTi::Reflect(engine::TypeBuilder<KeJiLouTi>& t) {
  t.Field("skeletonAnimation", &KeJiLouTi::skeletonAnimation).Field("m_louTiState", &KeJiLouTi::m_louTiState);
}

void KeJiLouTi::SetState(StairState s) {
  // Setting the current state again must not start a second timer beside the pending one.
  if (s == m_louTiState) return;
  engine::SkeletonAnimation* anim = skeletonAnimation.Get();
  if (s == St::Animation1) {
    if (anim) anim->SetAnimation(0, "first", false);
    After(kFirstLength, [this] { ToSecond(); });
  } else if (s == St::Animation2) {
    if (anim) anim->SetAnimation(0, "second", false);
    After(kSecondLength, [this] { ToFirst(); });
  }
  m_louTiState = s;
}

void KeJiLouTi::ToSecond() {
  // A step acts only if its state still holds, so setting None ends the cycle.
  if (m_louTiState == St::Animation1) SetState(St::Animation2);
}

void KeJiLouTi::ToFirst() {
  if (m_louTiState == St::Animation2) SetState(St::Animation1);
}

ENGINE_REGISTER_COMPONENT(KeJiLouTi)

}  // namespace game
