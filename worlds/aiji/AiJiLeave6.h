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

class AiJiLeave6 : public AiJiStage {
  ENGINE_COMPONENT(AiJiLeave6, AiJiStage)
 public:
  static void Reflect(engine::TypeBuilder<AiJiLeave6>& t);

  AiJiLeave6();
  void StartLeave() override;
  void OnFireDiaoXiang();
  void OnFireDiShiZhu();
  // Called by the Anubis statue when it touches the water.
  void OnDiaoXiangInWater();

  engine::Ref<engine::GameObject> DiBuPengZhuang;
  std::vector<engine::Ref<engine::PolygonCollider2D>> TriggerColliders;
  std::vector<engine::Ref<engine::Rigidbody2D>> rigidbody2Ds;

 private:
  void ClearBottomAndEnd();
};

}  // namespace game
