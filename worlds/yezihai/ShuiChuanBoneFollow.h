// Keeps its object on a bone of a skeleton, so a gate's blocking body rises with the gate the
// skeleton's animation lifts. A missing skeleton or bone is logged once and the object stays put.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class ShuiChuanBoneFollow : public engine::Behaviour {
  ENGINE_COMPONENT(ShuiChuanBoneFollow, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ShuiChuanBoneFollow>& t);

  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  std::string boneName;

  void LateUpdate() override;

 private:
  bool warned_ = false;
};

}  // namespace game
