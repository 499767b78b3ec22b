/*
 * Repeats a statue's glow on a timer until `death` is set. StartGlowLoop must be called once to
 * begin and then re-arms itself through After; Die sets the flag and has the statue's sound fade.
 */
#include "worlds/aiji/HeShenScript2.h"

#include "engine/anim/SkeletonAnimation.h"
#include "worlds/aiji/AiJiTools.h"
#include "worlds/aiji/ShenAudioScript.h"

namespace game {

void HeShenScript2::Reflect(engine::TypeBuilder<HeShenScript2>& t) {
  t.Field("shenAudioScript", &HeShenScript2::shenAudioScript)
      .Field("skeletonAnimiaton_left", &HeShenScript2::skeletonAnimiaton_left)
      .Field("death", &HeShenScript2::death);
  t.Method("StartGlowLoop", &HeShenScript2::StartGlowLoop).Method("Die", &HeShenScript2::Die);
}

void HeShenScript2::StartGlowLoop() {
  if (engine::SkeletonAnimation* anim = skeletonAnimiaton_left.Get()) anim->SetAnimation(0, "faguang", false);
  aiji::PlayOnce("statue_red");
  After(kGlowEvery, [this] {
    // A death between two glows is noticed only here, so the clip already playing is not cut
    // short.
    if (!death) StartGlowLoop();
  });
}

void HeShenScript2::Die() {
  death = true;
  if (ShenAudioScript* s = shenAudioScript.Get()) s->FadeOut();
}

ENGINE_REGISTER_COMPONENT(HeShenScript2)

}  // namespace game
