// The river-god stage: the glowing river god stands on two supports; a shell at it knocks the
// supports away and the god sinks (sinking by any other cause ends the stage too).
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "worlds/aiji/AiJiStage.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace game {

class HeShenScript;

class AiJiLeave4 : public AiJiStage {
  ENGINE_COMPONENT(AiJiLeave4, AiJiStage)
 public:
  static void Reflect(engine::TypeBuilder<AiJiLeave4>& t);

  AiJiLeave4();
  // Also called by the river god when its statue has sunk.
  void OnFire1();

  engine::Ref<engine::Rigidbody2D> ZhiCheng1;
  engine::Ref<engine::Rigidbody2D> ZhiCheng2;
  engine::Ref<HeShenScript> heShenScript;
  engine::Ref<engine::ParticleSystem> LiZi1;
  engine::Ref<engine::ParticleSystem> LiZi2;

 protected:
  void OnArmed() override;
  void OnEnd() override;
};

}  // namespace game
