// A pillar that sounds ("stone_fall_in_sone") on its first contact with a statue ("DiaoXiang"). With
// `reDeal` set in the scene it re-arms: once it moves faster than 6 up or down after that hit it
// may sound again on its next statue contact, and re-arms itself 1.5 s later.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collision2D;
class Rigidbody2D;
}  // namespace engine

namespace game {

class ZhuZiScript : public engine::Behaviour {
  ENGINE_COMPONENT(ZhuZiScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ZhuZiScript>& t);

  static constexpr float kFastFall = 6;
  static constexpr float kReArmAfter = 1.5f;

  void Awake() override;
  void Update() override;

  bool deal = false;
  bool reDeal = false;
  engine::Ref<engine::Rigidbody2D> m_rigidbody2D;

 private:
  void OnHit(engine::GameObject* owner, const engine::Collision2D& c);
  void ReArm() { reDeal = true; }
};

}  // namespace game
