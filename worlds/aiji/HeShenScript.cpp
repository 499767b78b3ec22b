/*
 * Repeats a statue's glow on a timer and tells the stage once if the statue drops too low.
 * StartGlowLoop re-arms itself through After, while Update watches the height. Both stop on the
 * shared `death` flag, which is set by Die or by the sinking itself.
 */
#include "worlds/aiji/HeShenScript.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "worlds/aiji/AiJiLeave4.h"
#include "worlds/aiji/AiJiTools.h"
#include "worlds/aiji/ShenAudioScript.h"

namespace game {

void HeShenScript::Reflect(engine::TypeBuilder<HeShenScript>& t) {
  t.Field("shenAudioScript", &HeShenScript::shenAudioScript)
      .Field("skeletonAnimiaton_left", &HeShenScript::skeletonAnimiaton_left)
      .Field("aiJiLeave4", &HeShenScript::aiJiLeave4)
      .Field("death", &HeShenScript::death);
  t.Method("StartGlowLoop", &HeShenScript::StartGlowLoop).Method("Die", &HeShenScript::Die);
}

void HeShenScript::StartGlowLoop() {
  if (engine::SkeletonAnimation* anim = skeletonAnimiaton_left.Get()) anim->SetAnimation(0, "faguang", false);
  aiji::PlayOnce("statue_red");
  After(kGlowEvery, [this] {
    // Tested when the delay runs out: a death 3 s after a glow lets the pending call pass and do
    // nothing.
    if (!death) StartGlowLoop();
  });
}

void HeShenScript::Die() {
  death = true;
  if (ShenAudioScript* s = shenAudioScript.Get()) s->FadeOut();
}

void HeShenScript::Update() {
  if (death || GetTransform()->Position().y >= kSunkBelowY) return;
  if (AiJiLeave4* stage = aiJiLeave4.Get()) stage->OnFire1();
  // Without this, OnFire1 would run again on the next frame, as the statue stays low.
  death = true;
}

ENGINE_REGISTER_COMPONENT(HeShenScript)

}  // namespace game
