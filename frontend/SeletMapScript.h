// One world button of the ship-select scene: a ship with its collider. A click chooses the world,
// locks the other buttons, settles and bounces the ship, and one second later asks for the travel
// scene "guochang".
#pragma once
#include "core/MgrData.h"
#include "engine/core/Component.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {
class BoxCollider2D;
class Rigidbody2D;
}  // namespace engine

namespace game {

class SelectShipManager;

class SeletMapScript : public engine::Behaviour, public engine::UIEventReceiver {
  ENGINE_COMPONENT(SeletMapScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<SeletMapScript>& t);

  // The UI event system calls it on a click of the button's collider.
  void OnClick() override;

  engine::Ref<engine::Rigidbody2D> ship_rigidbody2D;
  engine::Ref<engine::BoxCollider2D> m_boxCollider2D;
  engine::Ref<engine::GameObject> ship_gameObject;
  engine::Ref<SelectShipManager> selectShipManager;
  MgrData::MapName mapName = MgrData::MapName::game1_feiqishuicheng;
};

}  // namespace game
