/*
 * Maps a hinged body's local z angle to a track time on every update, so the animation follows the
 * body back and forth. Start must first find a usable animation and work out timeAll; until then
 * Update does nothing. Subclasses vary only the animation name, the angle span and the share of
 * the animation used.
 */
#include "worlds/yezihai/ShuiChuanScrubber.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

namespace {
constexpr float kEdge = 0.02f;  // kept off both ends of the animation and of the swing
}

void ShuiChuanScrubber::Reflect(engine::TypeBuilder<ShuiChuanScrubber>& t) {
  t.Field("skeletonAnimation", &ShuiChuanScrubber::skeletonAnimation)
      .Field("rigidbody2", &ShuiChuanScrubber::rigidbody2)
      .Field("timeAll", &ShuiChuanScrubber::timeAll);
}

void ShuiChuanScrubber::Start() {
  engine::SkeletonAnimation* anim = skeletonAnimation.Get();
  const float duration = anim ? anim->AnimationDuration(AnimationName()) : 0;
  // A part without its animation would ask for negative track times.
  if (duration <= 2 * kEdge) {
    engine::Log::Warningf("{}: no \"{}\" animation to scrub; the part stays as it is", Name(), AnimationName());
    return;
  }
  // The pointer is set here: a null one gave duration 0 and returned above.
  anim->SetAnimation(0, AnimationName(), false);
  timeAll = (duration - kEdge) * Share();
  ready_ = true;
}

float ShuiChuanScrubber::TrackTimeFor(float degrees) const {
  float z = std::fmod(degrees, 360.0f);
  if (z < 0) z += 360;
  const float span = Span();
  const float v = std::clamp(std::max(z, 0.0f), kEdge, span - kEdge);
  const float a = 0.01f, b = timeAll - 0.01f;
  return a + (b - a) * (v / span);
}

void ShuiChuanScrubber::Update() {
  if (!ready_) return;
  engine::SkeletonAnimation* anim = skeletonAnimation.Get();
  engine::Rigidbody2D* body = rigidbody2.Get();
  if (!anim || !body || !anim->GetAnimationState()) return;
  auto entry = anim->GetAnimationState()->GetCurrent(0);
  if (!entry) return;
  entry->SetTrackTime(TrackTimeFor(body->GetTransform()->LocalEulerAngles().z));
}

ENGINE_REGISTER_COMPONENT(ShuiChuanScrubber)
ENGINE_REGISTER_COMPONENT(ShuiChuanLeave2_LianTiao)
ENGINE_REGISTER_COMPONENT(ShuiChuanLeave3_ChiLun)
ENGINE_REGISTER_COMPONENT(ShuiChuanLeave3_ChuanSongDai)
ENGINE_REGISTER_COMPONENT(ShuiChuanLeave6_ChuanSongDai)

}  // namespace game
