/*
 * Plays a one-shot burst on track 0 of the linked skeleton; Play is also reflected by name, and
 * without a skeleton it only logs.
 */
#include "gameplay/cannons/BoomAnim.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BoomAnim)

void BoomAnim::Reflect(engine::TypeBuilder<BoomAnim>& t) {
  t.Field("boomAnim", &BoomAnim::boomAnim);
  t.Method("Play", &BoomAnim::Play);
}

void BoomAnim::Play() {
  engine::SkeletonAnimation* anim = boomAnim.Get();
  if (!anim) {
    engine::Log::Warningf("BoomAnim \"{}\": boomAnim is not set; the burst shows no flash", Name());
    return;
  }
  anim->SetAnimation(0, "explode2", false);
}

}  // namespace game
