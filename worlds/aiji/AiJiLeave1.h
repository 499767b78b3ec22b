// The first Egypt stage: a pillar stands on a ledge above the river; a shell at its statue knocks
// it into the water. The finger hint shows how to aim, and the cannon arms a second after the boat
// has stopped.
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

class AiJiLeave1 : public engine::Behaviour {
  ENGINE_COMPONENT(AiJiLeave1, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<AiJiLeave1>& t);

  static constexpr float kArmAfter = 1;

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
  engine::Ref<engine::Rigidbody2D> rigidbody2D_ShiZhu;
  engine::Ref<engine::GameObject> FingerClick;

 private:
  aiji::EndOnce end_;
};

}  // namespace game
