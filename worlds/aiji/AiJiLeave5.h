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

class AiJiLeave5 : public AiJiStage {
  ENGINE_COMPONENT(AiJiLeave5, AiJiStage)
 public:
  static void Reflect(engine::TypeBuilder<AiJiLeave5>& t);

  static constexpr float kPush = 60;

  void OnFire1();
  void OnFire2();

  engine::Ref<engine::Rigidbody2D> HuangZhuZi;
  engine::Ref<engine::Rigidbody2D> TieZhuZi;
};

}  // namespace game
