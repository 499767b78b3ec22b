// A column the hammer smashes: when a body tagged "AnNiu" enters its trigger `boxCollider2D`, it
// sounds "hammer_crach_column", switches the trigger off and throws its pieces: every body of
// `rigidbody2Ds` becomes dynamic and gets the impulse of the same index in `vector2s`.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace game {

class ZhuangSuiShiZhuScript : public engine::Behaviour {
  ENGINE_COMPONENT(ZhuangSuiShiZhuScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ZhuangSuiShiZhuScript>& t);

  void Awake() override;

  std::vector<engine::Ref<engine::Rigidbody2D>> rigidbody2Ds;
  engine::Ref<engine::BoxCollider2D> boxCollider2D;
  std::vector<engine::Vector2> vector2s;

 private:
  void OnEnter(engine::GameObject* owner, engine::Collider2D* other);
};

}  // namespace game
