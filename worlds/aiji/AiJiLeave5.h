// Two pillars, yellow and iron: a shell at either topples it away from the boat; either ends the
// stage. The stage stays in the scene.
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
class AiJiLeave5 : public engine::Behaviour {
  ENGINE_COMPONENT(AiJiLeave5, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<AiJiLeave5>& t);

  static constexpr float kPush = 60;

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
  engine::Ref<engine::Rigidbody2D> HuangZhuZi;
  engine::Ref<engine::Rigidbody2D> TieZhuZi;

 private:
  aiji::EndOnce end_;
};

}  // namespace game
