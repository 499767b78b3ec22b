// The last Egypt stage, framed wide: the river god glows and the dog god throws fireballs; when
// both are down the boat sails on to the treasure chest.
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

class AiJiLeave11;
class FollowPlayer;
class GouShenScript;
class HeShenScript2;

class AiJiLeave10 : public AiJiStage {
  ENGINE_COMPONENT(AiJiLeave10, AiJiStage)
 public:
  static void Reflect(engine::TypeBuilder<AiJiLeave10>& t);

  AiJiLeave10();
  void OnFireHeShen();
  void OnFireGouShen();
  // The stage's wide framing.
  void OnSetCmaera();

  engine::Ref<FollowPlayer> followPlayer;
  engine::Ref<HeShenScript2> heShenScript;
  engine::Ref<GouShenScript> gouShenScript;
  engine::Ref<engine::GameObject> ShuiXiaPengZhuang;
  engine::Ref<AiJiLeave11> aiJiLeave11;
  bool goushen = false;
  bool heshen = false;
  engine::Ref<engine::ParticleSystem> LiZi1;
  engine::Ref<engine::ParticleSystem> LiZi2;

 protected:
  void OnArmed() override;
  void OnEnd() override;
};

}  // namespace game
