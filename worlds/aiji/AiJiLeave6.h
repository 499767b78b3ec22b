// The Anubis stage: Anubis and a column stand on a ledge over a bottom block; a shell at the statue,
// a shell at the column, or the statue reaching the water clears the way.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "worlds/aiji/AiJiStage.h"

namespace engine {
class PolygonCollider2D;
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
class AiJiLeave6 : public engine::Behaviour {
  ENGINE_COMPONENT(AiJiLeave6, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<AiJiLeave6>& t);

  void StartLeave();
  void OnFireDiaoXiang();
  void OnFireDiShiZhu();
  // Called by the Anubis statue when it touches the water.
  void OnDiaoXiangInWater();
  void EndLeave();
  bool Ended() const { return end_.Ended(); }

  engine::Ref<FollowPlayerHelp> followPlayerHelp;
  engine::Ref<CaptainScript> captainScript;
  engine::Ref<ZhuanTiePaoScript> zhuanTiePaoScript;
  engine::Ref<DaPaoShipScript> ship;
  std::vector<engine::Ref<engine::GameObject>> TagChanges;
  engine::Ref<engine::GameObject> DiBuPengZhuang;
  std::vector<engine::Ref<engine::PolygonCollider2D>> TriggerColliders;
  std::vector<engine::Ref<engine::Rigidbody2D>> rigidbody2Ds;

 private:
  void ClearBottomAndEnd();
  aiji::EndOnce end_;
};

}  // namespace game
