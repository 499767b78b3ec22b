// The first Egypt stage: a pillar stands on a ledge above the river; a shell at its statue knocks
// it into the water. The finger hint shows how to aim, and the cannon arms a second after the boat
// has stopped.
#pragma once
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

class AiJiLeave1 : public AiJiStage {
  ENGINE_COMPONENT(AiJiLeave1, AiJiStage)
 public:
  static void Reflect(engine::TypeBuilder<AiJiLeave1>& t);

  static constexpr float kArmAfter = 1;

  AiJiLeave1();
  void OnFire1();
  void OnFire2();
  void EndLeave() override;

 protected:
  void OnArmed() override;

  engine::Ref<engine::Rigidbody2D> rigidbody2D_ShiZhu;
};

}  // namespace game
