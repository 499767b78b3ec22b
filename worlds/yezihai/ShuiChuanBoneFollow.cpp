/*
 * Copies a bone's world x and y to this object in every LateUpdate, once the skeleton and the bone
 * are both found.
 */
#include "worlds/yezihai/ShuiChuanBoneFollow.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace game {

void ShuiChuanBoneFollow::Reflect(engine::TypeBuilder<ShuiChuanBoneFollow>& t) {
  t.Field("skeletonAnimation", &ShuiChuanBoneFollow::skeletonAnimation).Field("boneName", &ShuiChuanBoneFollow::boneName);
}

void ShuiChuanBoneFollow::LateUpdate() {
  engine::SkeletonAnimation* anim = skeletonAnimation.Get();
  engine::Skeleton* skeleton = anim ? anim->GetSkeleton() : nullptr;
  if (!skeleton || !skeleton->FindBone(boneName)) {
    // The flag is never reset: following starts if the bone turns up later, but losing it again is
    // not logged.
    if (!warned_) engine::Log::Warningf("{}: no bone \"{}\" to follow; it stays where it is", Name(), boneName);
    warned_ = true;
    return;
  }
  const engine::Vector3 bone = anim->BoneWorldPosition(boneName);
  engine::Transform* t = GetTransform();
  // Keeps the object's own z, so following the bone does not change its depth.
  t->SetPosition({bone.x, bone.y, t->Position().z});
}

ENGINE_REGISTER_COMPONENT(ShuiChuanBoneFollow)

}  // namespace game
