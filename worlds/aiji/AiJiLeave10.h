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

class CaptainScript;
class DaPaoShipScript;
class FollowPlayerHelp;
class ZhuanTiePaoScript;
class AiJiLeave11;
class FollowPlayer;
class GouShenScript;
class HeShenScript2;

class AiJiLeave10 : public engine::Behaviour {
  ENGINE_COMPONENT(AiJiLeave10, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<AiJiLeave10>& t);

  void StartLeave();
  void OnFireHeShen();
  void OnFireGouShen();
  void EndLeave();
  // The stage's wide framing.
  void OnSetCmaera();
  bool Ended() const { return end_.Ended(); }

  engine::Ref<FollowPlayer> followPlayer;
  engine::Ref<CaptainScript> captainScript;
  engine::Ref<ZhuanTiePaoScript> zhuanTiePaoScript;
  engine::Ref<DaPaoShipScript> ship;
  std::vector<engine::Ref<engine::GameObject>> TagChanges;
  engine::Ref<HeShenScript2> heShenScript;
  engine::Ref<GouShenScript> gouShenScript;
  engine::Ref<engine::GameObject> ShuiXiaPengZhuang;
  engine::Ref<AiJiLeave11> aiJiLeave11;
  bool goushen = false;
  bool heshen = false;
  engine::Ref<engine::ParticleSystem> LiZi1;
  engine::Ref<engine::ParticleSystem> LiZi2;

 private:
  aiji::EndOnce end_;
};

}  // namespace game
