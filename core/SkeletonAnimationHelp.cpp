/*
 * Tints the skeleton that the same object's SkeletonAnimation holds at start; without that
 * component or its skeleton it logs a warning and changes nothing.
 */
#include "core/SkeletonAnimationHelp.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"

namespace game {

void SkeletonAnimationHelp::Start() {
  auto* anim = GetComponent<engine::SkeletonAnimation>();
  engine::Skeleton* skeleton = anim ? anim->GetSkeleton() : nullptr;
  if (!skeleton) {
    engine::Log::Warningf("SkeletonAnimationHelp: \"{}\" has no skeleton", Name());
    return;
  }
  skeleton->SetColor({1, 1, 1, 0.5f});
}

ENGINE_REGISTER_COMPONENT(SkeletonAnimationHelp)

}  // namespace game
