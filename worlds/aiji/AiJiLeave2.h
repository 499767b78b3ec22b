// The sun-god stage: the sun god throws rings of fireballs at the boat until a shell knocks the
// pillar under it (or the statue hanging beside it) into the river.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "worlds/aiji/AiJiStage.h"

namespace engine {
class TweenPosition;
}

namespace engine {
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace game {

class CaptainScript;
class DaPaoShipScript;
class FollowPlayerHelp;
class ZhuanTiePaoScript;
class TaiYangShenScript;

class AiJiLeave2 : public engine::Behaviour {
  ENGINE_COMPONENT(AiJiLeave2, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<AiJiLeave2>& t);

  void StartLeave();
  void OnFire1();
  void OnFire2();
  void EndLeave();
  bool Ended() const { return end_.Ended(); }

  engine::Ref<FollowPlayerHelp> followPlayerHelp;
  engine::Ref<CaptainScript> captainScript;
  engine::Ref<ZhuanTiePaoScript> zhuanTiePaoScript;
  engine::Ref<DaPaoShipScript> ship;
  std::vector<engine::Ref<engine::GameObject>> TagChanges;
  engine::Ref<TaiYangShenScript> taiYangShenScript;
  engine::Ref<engine::Rigidbody2D> rigidbody2D_DiaoXiao;
  engine::Ref<engine::Rigidbody2D> rigidbody2D_ShiZhu;
  engine::Ref<engine::TweenPosition> tweenPosition;

 private:
  aiji::EndOnce end_;
};

}  // namespace game
