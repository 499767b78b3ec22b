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

class TaiYangShenScript;

class AiJiLeave2 : public AiJiStage {
  ENGINE_COMPONENT(AiJiLeave2, AiJiStage)
 public:
  static void Reflect(engine::TypeBuilder<AiJiLeave2>& t);

  AiJiLeave2();
  void OnFire1();
  void OnFire2();

  engine::Ref<TaiYangShenScript> taiYangShenScript;
  engine::Ref<engine::Rigidbody2D> rigidbody2D_DiaoXiao;
  engine::Ref<engine::Rigidbody2D> rigidbody2D_ShiZhu;
  engine::Ref<engine::TweenPosition> tweenPosition;

 protected:
  void OnEnd() override;

 private:
  void FallSoundSoon();
};

}  // namespace game
